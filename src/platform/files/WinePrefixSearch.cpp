/*
 * Collects Wine prefixes from a fixed list of places. A candidate folder counts only if it holds
 * system.reg. The Collector drops any folder whose canonical path it has already seen, so the
 * first place in the call order wins.
 */
#include "platform/files/WinePrefixSearch.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace sippora {
namespace {

namespace fs = std::filesystem;

bool IsWinePrefix(const fs::path& folder) {
    std::error_code error;
    // The error_code form makes an unreadable or missing folder count as no prefix instead of
    // throwing.
    return fs::is_regular_file(folder / "system.reg", error);
}

// The direct subfolders of `parent`, by name, so the order does not depend
// on the file system.
std::vector<fs::path> SubfoldersOf(const fs::path& parent) {
    std::vector<fs::path> folders;
    std::error_code error;
    // Iteration stops at the first error, so a missing parent gives an empty list.
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        // is_directory follows symbolic links, so a link to a folder is listed too.
        if (it->is_directory(kindError)) {
            folders.push_back(it->path());
        }
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

class Collector {
public:
    void addFolder(const fs::path& folder, const std::string& frontEnd) {
        if (!IsWinePrefix(folder)) {
            return;
        }
        std::error_code error;
        // canonical resolves links, so two routes to one prefix, such as both Steam roots, count
        // once.
        fs::path canonical = fs::canonical(folder, error);
        if (error || !seen_.insert(canonical).second) {
            return;
        }
        // The folder is shown as reached, not canonical; "/home/u/.wine/" has an empty filename
        // and becomes "/home/u/.wine".
        fs::path shown = folder.lexically_normal();
        if (!shown.has_filename()) {
            shown = shown.parent_path(); // written with a final separator
        }
        found_.push_back({std::move(shown), frontEnd});
    }

    // Every subfolder of `parent`, or the folder `inside` each subfolder.
    void addSubfolders(const fs::path& parent, const std::string& frontEnd,
                       const fs::path& inside = {}) {
        for (const fs::path& folder : SubfoldersOf(parent)) {
            addFolder(inside.empty() ? folder : folder / inside, frontEnd);
        }
    }

    std::vector<FoundWinePrefix> take() { return std::move(found_); }

private:
    std::set<fs::path> seen_;
    std::vector<FoundWinePrefix> found_;
};

} // namespace

std::vector<FoundWinePrefix> FindWinePrefixes(const WinePrefixPlaces& places) {
    const fs::path& home = places.Home;
    const fs::path dataHome = places.DataHomeVariable.empty() ? home / ".local" / "share"
                                                              : fs::path(places.DataHomeVariable);
    Collector found;
    if (!places.WinePrefixVariable.empty()) {
        found.addFolder(places.WinePrefixVariable, "Wine");
    }
    found.addFolder(home / ".wine", "Wine");

    const fs::path games = home / "Games";
    found.addSubfolders(games / "Heroic" / "Prefixes", "Heroic");
    // The call above also tries default itself as a prefix; this one tries the folders inside it.
    found.addSubfolders(games / "Heroic" / "Prefixes" / "default", "Heroic");
    // Every subfolder of ~/Games is tried, Heroic included, but only those holding system.reg are
    // kept.
    found.addSubfolders(games, "Lutris");
    found.addSubfolders(dataHome / "bottles" / "bottles", "Bottles");
    found.addSubfolders(home / ".var" / "app" / "com.usebottles.bottles" / "data" / "bottles" /
                            "bottles",
                        "Bottles");
    found.addSubfolders(home / ".PlayOnLinux" / "wineprefix", "PlayOnLinux");
    found.addSubfolders(home / "Library" / "PlayOnMac" / "wineprefix", "PlayOnMac");
    found.addSubfolders(home / ".cxoffice", "CrossOver");
    found.addSubfolders(home / "Library" / "Application Support" / "CrossOver" / "Bottles",
                        "CrossOver");
    found.addSubfolders(dataHome / "wineprefixes", "winetricks");
    for (const fs::path& steam : {home / ".steam" / "steam", dataHome / "Steam"}) {
        // Proton keeps the prefix in a pfx folder inside each game's compatdata folder.
        found.addSubfolders(steam / "steamapps" / "compatdata", "Steam Proton", "pfx");
    }
    return found.take();
}

} // namespace sippora
