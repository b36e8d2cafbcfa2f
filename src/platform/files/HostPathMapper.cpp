#include "platform/files/HostPathMapper.h"

#ifndef _WIN32

#include "core/text/Windows1252.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace sippora {
namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool entryExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// A file name (UTF-8) composed (NFC), as Windows and Linux programs write
// names; a folder copied from a Mac may carry its name decomposed (NFD).
QString composedName(const std::string& name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
        .normalized(QString::NormalizationForm_C);
}

// The entry of `directory` that `name` (UTF-8) means: itself when it exists,
// otherwise the first (in byte order) entry equal to it after composing both
// and case folding.
std::optional<std::string> findEntry(const std::string& directory, const std::string& name) {
    if (entryExists(directory + '/' + name)) {
        return name;
    }
    const QString wanted = composedName(name);
    std::optional<std::string> best;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        // filename() is a temporary: keep a copy of its text, not a reference into it.
        const std::string entry = it->path().filename().native();
        const QString candidate = composedName(entry);
        if (candidate.compare(wanted, Qt::CaseInsensitive) == 0 && (!best || entry < *best)) {
            best = entry;
        }
    }
    return best;
}

} // namespace

HostPathMapper::HostPathMapper(std::string winePrefix) : winePrefix_(std::move(winePrefix)) {}

std::string HostPathMapper::toHostPath(const std::string& windowsPath) const {
    std::string_view rest = windowsPath;
    std::string root;                // empty: relative to the current directory
    std::size_t fixedComponents = 0; // the server and share of a UNC path
    if (rest.starts_with("\\\\")) {
        root = winePrefix_ + "/dosdevices/unc";
        fixedComponents = 2;
        rest.remove_prefix(2);
    } else if (!rest.empty() && rest.front() == '/') {
        root = "/";
    } else if (rest.size() >= 2 && isAsciiLetter(rest[0]) && rest[1] == ':') {
        root = winePrefix_ + "/dosdevices/" + static_cast<char>(rest[0] | 0x20) + ':';
        rest.remove_prefix(2);
    } else if (!rest.empty() && rest.front() == '\\') {
        root = winePrefix_ + "/dosdevices/c:";
    }

    // The components below the root, as found on the disk where they exist.
    // "." stays and ".." goes up, but never above the root: Windows and Wine
    // resolve them in the text and stop at the drive's root, so a path never
    // leaves its drive. Symbolic links met on the way (dosdevices/c: and the
    // prefix's own) are left to the file system.
    std::vector<std::string> components;
    std::size_t found = 0; // components[0, found) exist; no lookup below a missing one
    const auto joined = [&] {
        std::string path = root;
        for (const std::string& component : components) {
            if (!path.empty() && path.back() != '/') {
                path += '/';
            }
            path += component;
        }
        return path;
    };
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !isSeparator(rest[end])) {
            ++end;
        }
        const std::string component = Windows1252ToUtf8(rest.substr(0, end));
        rest.remove_prefix(end < rest.size() ? end + 1 : end);
        if (component.empty() || component == ".") {
            continue;
        }
        if (component == "..") {
            if (components.size() > fixedComponents) {
                components.pop_back();
                found = std::min(found, components.size());
            }
            continue;
        }
        if (found == components.size()) {
            const std::string directory = joined();
            if (auto entry = findEntry(directory.empty() ? "." : directory, component)) {
                components.push_back(std::move(*entry));
                ++found;
                continue;
            }
        }
        components.push_back(component);
    }
    return joined();
}

QString HostPathMapper::toQtPath(const std::string& windowsPath) const {
    return QString::fromStdString(toHostPath(windowsPath));
}

} // namespace sippora

#else // _WIN32

#include "platform/native/files/VirtualStore.h"

#include <utility>

namespace sippora {

HostPathMapper::HostPathMapper(std::string winePrefix) : winePrefix_(std::move(winePrefix)) {}

std::string HostPathMapper::toHostPath(const std::string& windowsPath) const {
    return gameFileHostPath(windowsPath);
}

QString HostPathMapper::toQtPath(const std::string& windowsPath) const {
    return QString::fromStdString(toHostPath(windowsPath));
}

} // namespace sippora

#endif
