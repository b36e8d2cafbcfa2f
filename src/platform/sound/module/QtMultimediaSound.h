#pragma once

#include "platform/sound/SoundOutput.h"

#include <QObject>

namespace sippora {

// The sound module: the game's sounds through Qt Multimedia's QSoundEffect.
// Built as a Qt plugin of its own (sippora_sound) so that Qt Multimedia,
// Qt Network and the audio libraries are loaded only with the first sound.
class QtMultimediaSound final : public QObject, public SoundModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SipporaSoundModule_iid)
    Q_INTERFACES(sippora::SoundModule)

public:
    std::unique_ptr<SoundOutput> openOutput() override;
};

} // namespace sippora
