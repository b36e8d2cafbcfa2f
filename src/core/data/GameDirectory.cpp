#include "core/data/GameDirectory.h"

#include "core/data/GameFiles.h"

namespace sippora {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool HasDriveLetter(std::string_view path) {
    return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

std::string ResolveGameDirectory(std::string_view value, std::string_view mainDirectory) {
    if (HasDriveLetter(value) || (!value.empty() && value.front() == '/')) {
        return std::string(value);
    }
    if (!value.empty() && value.front() == '\\') {
        // "\\server\share" and a drive-rooted "\Sounds" both keep their root;
        // the latter lies on the game's drive, as Windows would find it when
        // the game's drive is the current one.
        const bool unc = value.size() >= 2 && value[1] == '\\';
        if (!unc && HasDriveLetter(mainDirectory)) {
            return std::string(mainDirectory.substr(0, 2)) + std::string(value);
        }
        return std::string(value);
    }
    std::string resolved(mainDirectory);
    if (!resolved.empty() && !IsSeparator(resolved.back()) && !value.empty()) {
        resolved += '\\';
    }
    resolved += value;
    return resolved;
}

std::string SoundDirectory(GameFiles& files, std::string_view mainDirectory) {
    return ResolveGameDirectory(files.ReadGameDirectory("Sound Directory"), mainDirectory);
}

} // namespace sippora
