#pragma once

#include "core/data/GameFiles.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sippora {

// Windows paths compared as Windows compares them: A-Z and a-z alike.
struct WindowsPathLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const {
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                            [&fold](char a, char b) { return fold(a) < fold(b); });
    }
};

// An installation in memory for tests: registry values and files by their
// Windows path, letters of either case alike. A path in ReadOnly can be read but
// not patched (as a write-protected file); one in Locked cannot be opened at
// all (held by another writer). Every read and every patch is recorded by
// its path. The contract suite (tests/platform/GameFilesContractTest.cpp)
// holds it to what the real installation does.
class FakeGameFiles : public GameFiles {
public:
    bool KeyExists = true;
    std::map<std::string, std::string, std::less<>> Registry;
    std::map<std::string, Bytes, WindowsPathLess> Files;
    std::set<std::string, WindowsPathLess> ReadOnly;
    std::set<std::string, WindowsPathLess> Locked;
    bool FailWrites = false;
    int PatchCalls = 0;
    // The paths read and patched, in order (a refused one too).
    std::vector<std::string> Reads;
    std::vector<std::string> Patched;
    // Runs at each patch before the file is opened, e.g. to look at the
    // window meanwhile.
    std::function<void(const std::string& windowsPath)> WhilePatching;

    bool GameKeyExists() override { return KeyExists; }

    std::string ReadGameDirectory(std::string_view valueName) override {
        if (!KeyExists)
            return {};
        const auto found = Registry.find(valueName);
        return found == Registry.end() ? std::string() : found->second;
    }

    bool FileExists(const std::string& windowsPath) override { return Files.contains(windowsPath); }

    std::optional<Bytes> ReadFile(const std::string& windowsPath) override {
        Reads.push_back(windowsPath);
        const auto found = Files.find(windowsPath);
        if (found == Files.end() || Locked.contains(windowsPath))
            return std::nullopt;
        return found->second;
    }

    WriteOutcome PatchFile(const std::string& windowsPath, const PatchFunction& patch) override {
        ++PatchCalls;
        Patched.push_back(windowsPath);
        if (WhilePatching)
            WhilePatching(windowsPath);
        const auto found = Files.find(windowsPath);
        if (found == Files.end() || Locked.contains(windowsPath) || ReadOnly.contains(windowsPath))
            return WriteOutcome::NotOpened;
        Bytes& content = found->second;
        const PatchDecision decision = DecidePatch(patch, content);
        if (const auto* outcome = std::get_if<WriteOutcome>(&decision))
            return *outcome;
        if (FailWrites)
            return WriteOutcome::WriteFailed;
        const BytePatch& change = std::get<BytePatch>(decision);
        std::copy(change.Replacement.begin(), change.Replacement.end(),
                  content.begin() + static_cast<std::ptrdiff_t>(change.Offset));
        return WriteOutcome::Done;
    }
};

} // namespace sippora
