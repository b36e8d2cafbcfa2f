#pragma once

#include "core/data/PatchDecision.h"
#include "core/data/WriteOutcome.h"

#include <optional>
#include <string>
#include <string_view>

namespace sippora {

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
    // it, hands its whole content to `patch` and writes what that decides
    // (DecidePatch) in place, within the same open. The outcome: NotOpened;
    // the decision's own outcome when nothing is to be written; else Done
    // (the new content is in place and reads back as written), WriteFailed or
    // WrittenNotConfirmed.
    virtual WriteOutcome PatchFile(const std::string& windowsPath, const PatchFunction& patch) = 0;
};

} // namespace sippora
