#pragma once

#include "core/data/WriteOutcome.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <variant>
#include <vector>

namespace sippora {

using Bytes = std::vector<std::uint8_t>;

// Bytes to put over a file's content in place, starting at Offset. A patch
// never changes a file's length.
struct BytePatch {
    std::size_t Offset = 0;
    Bytes Replacement;
};

// What a patch function makes of a file's content: the bytes to put over it,
// or the outcome that tells why nothing is written (Done when nothing needs
// writing).
using PatchDecision = std::variant<BytePatch, WriteOutcome>;
using PatchFunction = std::function<PatchDecision(std::span<const std::uint8_t>)>;

// What `patch` decides for `content`, as every writer takes it: bytes to
// write, never empty and within the content; otherwise the outcome to give
// without writing anything: the function's own, Done for an empty
// replacement, WriteFailed for one that would reach beyond the content's end
// (a patch never changes a file's length).
PatchDecision DecidePatch(const PatchFunction& patch, std::span<const std::uint8_t> content);

} // namespace sippora
