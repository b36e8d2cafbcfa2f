/*
 * Checks a patch function's decision against the content before any write; for example, content 10
 * long, Offset 8 and 3 bytes give WriteFailed.
 */
#include "core/data/PatchDecision.h"

namespace sippora {

PatchDecision DecidePatch(const PatchFunction& patch, std::span<const std::uint8_t> content) {
    PatchDecision decision = patch(content);
    const auto* change = std::get_if<BytePatch>(&decision);
    if (change == nullptr)
        return decision;
    if (change->Replacement.empty())
        return WriteOutcome::Done;
    if (change->Offset > content.size() ||
        change->Replacement.size() > content.size() - change->Offset)
        return WriteOutcome::WriteFailed;
    return decision;
}

} // namespace sippora
