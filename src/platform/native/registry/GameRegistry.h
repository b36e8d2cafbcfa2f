#pragma once

#include <string>
#include <string_view>

namespace sippora {

// Read-only access to the game's registry key; the Wine registry file on
// Linux, the real registry on Windows. Nothing is cached: every call looks
// again, so a value the game changes meanwhile is seen.
class GameRegistry {
public:
    virtual ~GameRegistry() = default;

    virtual bool GameKeyExists() = 0;

    // The named string value in Windows-1252 (characters outside the code
    // page become '?'); the empty text when the key or value is missing or
    // the value is not a string.
    virtual std::string ReadGameDirectory(std::string_view valueName) = 0;
};

} // namespace sippora
