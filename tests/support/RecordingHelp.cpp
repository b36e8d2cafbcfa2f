/*
 * Records help requests instead of showing pages, and fails each Open while pagesMissing is set.
 */
#include "support/RecordingHelp.h"

namespace sippora::testing {

bool RecordingHelp::Open(const QString& topic) {
    opened << topic;
    open = !pagesMissing;
    return !pagesMissing;
}

void RecordingHelp::Close() {
    ++closed;
    open = false;
}

} // namespace sippora::testing
