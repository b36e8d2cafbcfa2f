#include "platform/files/HostPathMapper.h"

#ifndef _WIN32

#include "core/text/Windows1252.h"

#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <utility>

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

// The entry of `directory` that `name` (UTF-8) means: itself when it exists,
// otherwise the first (in byte order) entry equal to it after case folding.
std::optional<std::string> findEntry(const std::string& directory, const std::string& name) {
    if (entryExists(directory + '/' + name)) {
        return name;
    }
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    std::optional<std::string> best;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        // filename() is a temporary: keep a copy of its text, not a reference into it.
        const std::string entry = it->path().filename().native();
        const QString candidate =
            QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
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
    std::string root; // empty: relative to the current directory
    if (rest.starts_with("\\\\")) {
        root = winePrefix_ + "/dosdevices/unc";
        rest.remove_prefix(2);
    } else if (!rest.empty() && rest.front() == '/') {
        root = "/";
    } else if (rest.size() >= 2 && isAsciiLetter(rest[0]) && rest[1] == ':') {
        root = winePrefix_ + "/dosdevices/" + static_cast<char>(rest[0] | 0x20) + ':';
        rest.remove_prefix(2);
    } else if (!rest.empty() && rest.front() == '\\') {
        root = winePrefix_ + "/dosdevices/c:";
    }

    std::string path = root;
    bool resolving = true; // false once a component was not found
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !isSeparator(rest[end])) {
            ++end;
        }
        const std::string component = Windows1252ToUtf8(rest.substr(0, end));
        rest.remove_prefix(end < rest.size() ? end + 1 : end);
        if (component.empty()) {
            continue;
        }
        std::string name = component;
        if (resolving && component != "." && component != "..") {
            if (auto found = findEntry(path.empty() ? "." : path, component)) {
                name = std::move(*found);
            } else {
                resolving = false;
            }
        }
        if (!path.empty() && path.back() != '/') {
            path += '/';
        }
        path += name;
    }
    return path;
}

QString HostPathMapper::toQtPath(const std::string& windowsPath) const {
    return QString::fromStdString(toHostPath(windowsPath));
}

} // namespace sippora

#else // _WIN32

#include <utility>

namespace sippora {

HostPathMapper::HostPathMapper(std::string winePrefix) : winePrefix_(std::move(winePrefix)) {}

std::string HostPathMapper::toHostPath(const std::string& windowsPath) const {
    return windowsPath;
}

QString HostPathMapper::toQtPath(const std::string& windowsPath) const {
    return QString::fromLocal8Bit(windowsPath);
}

} // namespace sippora

#endif
