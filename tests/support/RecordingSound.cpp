/*
 * Records each synchronous play, the failing one too, and throws std::runtime_error while failSync
 * is set.
 */
#include "support/RecordingSound.h"

#include <stdexcept>

namespace sippora::testing {

void RecordingSound::PlaySync(const std::string& windowsPath) {
    playedSync.push_back(windowsPath);
    if (failSync) {
        throw std::runtime_error("the sound device failed");
    }
}

} // namespace sippora::testing
