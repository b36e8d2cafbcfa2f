#pragma once

#include "platform/help/HelpViewer.h"

#include <QStringList>

namespace sippora::testing {

// A help viewer that shows nothing and records the topics opened.
class RecordingHelp final : public HelpViewer {
public:
    QStringList opened;
    int closed = 0;
    bool open = false;
    // Open fails as with the help pages missing.
    bool pagesMissing = false;

    bool Open(const QString& topic) override;
    void Close() override;
};

} // namespace sippora::testing
