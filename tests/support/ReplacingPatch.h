#pragma once

#include "core/data/PatchDecision.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace sippora::testing {

// A patch that writes `bytes` at `offset` whatever the file holds, for tests
// of how a writer applies or refuses a patch rather than of what it patches.
inline PatchFunction ReplaceAt(std::size_t offset, const std::string& bytes) {
    return [=](std::span<const std::uint8_t>) {
        return BytePatch{offset, Bytes(bytes.begin(), bytes.end())};
    };
}

} // namespace sippora::testing
