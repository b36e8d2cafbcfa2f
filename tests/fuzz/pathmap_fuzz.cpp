// The mapping of the game's Windows paths into a Wine prefix. Property: a
// path on drive C: never leaves the drive's folder, whatever its "..", "."
// and separators, and a UNC path never leaves its share.
#include "platform/files/HostPathMapper.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace sippora;
namespace fs = std::filesystem;

namespace {

struct Prefix {
    fs::path directory;
    std::string driveFolder; // the canonical drive_c, with a trailing '/'
};

// A prefix as Wine lays it out: dosdevices/c: links to ../drive_c, which holds
// a game folder and a file, so that the lookups have something to find.
const Prefix& prefix() {
    static const Prefix made = [] {
        char pattern[] = "/tmp/sippora-pathmap-fuzz.XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made)
            std::abort();
        Prefix p{made, {}};
        fs::create_directories(p.directory / "drive_c/Program Files/Creatures/My Creatures");
        fs::create_directories(p.directory / "dosdevices");
        fs::create_directory_symlink("../drive_c", p.directory / "dosdevices/c:");
        std::FILE* file = std::fopen((p.directory / "drive_c/Program Files/Creatures/The Register").c_str(), "w");
        if (file)
            std::fclose(file);
        p.driveFolder = fs::canonical(p.directory / "drive_c").string() + '/';
        return p;
    }();
    return made;
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string tail(reinterpret_cast<const char*>(data), size);
    // A Windows path holds no NUL; the file calls would cut it there anyway.
    if (tail.find('\0') != std::string::npos)
        return 0;
    const HostPathMapper mapper(prefix().directory.string());

    const std::string onDrive = mapper.toHostPath("C:\\" + tail);
    const std::string driveRoot = prefix().directory.string() + "/dosdevices/c:";
    if (!startsWith(onDrive, driveRoot))
        std::abort();
    std::error_code error;
    const std::string resolved = fs::weakly_canonical(onDrive, error).string() + '/';
    if (!error && !startsWith(resolved, prefix().driveFolder))
        std::abort();

    const std::string share = prefix().directory.string() + "/dosdevices/unc/server/share";
    const std::string onShare = mapper.toHostPath("\\\\server\\share\\" + tail);
    if (!startsWith(onShare, share))
        std::abort();
    for (const auto& component : fs::path(onShare.substr(share.size())))
        if (component == "..")
            std::abort();
    return 0;
}
