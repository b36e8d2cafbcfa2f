#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {

using Bytes = std::vector<std::uint8_t>;

// Bytes to put over a file's content in place, starting at Offset. A patch
// never changes a file's length.
struct BytePatch {
    std::size_t Offset = 0;
    Bytes Replacement;
};

enum class PatchOutcome {
    NotOpened,      // missing, no write access, or held by another writer
    NothingWritten, // opened; the patch function asked for no change
    Written,        // the whole new file is in place and reads back as written
    WriteFailed,    // opened, but writing failed: the file is as it was
    WrittenNotConfirmed, // the new file is in place, but the disk did not confirm it
};

// The game's installation as the core sees it: its registry values and its
// files. Paths are Windows paths in Windows-1252 formed by plain
// concatenation (directory value + file name); the implementation turns them
// into host paths when it opens a file. Implemented by the platform layer;
// tests hand in an in-memory installation.
class GameFiles {
public:
    virtual ~GameFiles() = default;

    // True when the game's registry key exists.
    virtual bool GameKeyExists() = 0;

    // The named string value of the game's registry key in Windows-1252;
    // the empty text when the key or the value is missing.
    virtual std::string ReadGameDirectory(std::string_view valueName) = 0;

    // True when a file exists at the path.
    virtual bool FileExists(const std::string& windowsPath) = 0;

    // The whole file, read while other processes may only read it; nothing
    // when it cannot be opened for reading.
    virtual std::optional<Bytes> ReadFile(const std::string& windowsPath) = 0;

    // Opens the existing file for writing while other processes may only read
    // it, hands its whole content to `patch` and writes what that returns in
    // place, within the same open.
    virtual PatchOutcome PatchFile(
        const std::string& windowsPath,
        const std::function<std::optional<BytePatch>(std::span<const std::uint8_t>)>& patch) = 0;
};

} // namespace sippora
