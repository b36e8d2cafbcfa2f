#pragma once

#include "platform/sound/SoundPlayer.h"

#include <string>
#include <vector>

namespace sippora::testing {

// A sound player that plays nothing and records what it was asked to play.
class RecordingSound final : public SoundPlayer {
public:
    std::vector<std::string> playedAsync;
    std::vector<std::string> playedSync;
    int alerts = 0;
    // PlaySync raises an error instead of playing.
    bool failSync = false;

    void PlayAsync(const std::string& windowsPath) override { playedAsync.push_back(windowsPath); }
    void PlaySync(const std::string& windowsPath) override;
    void AlertSound() override { ++alerts; }
};

} // namespace sippora::testing
