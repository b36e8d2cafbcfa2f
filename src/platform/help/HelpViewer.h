#pragma once

#include <QString>

namespace sippora {

// Shows the program's help. Windows take it at construction; tests hand in a
// fake.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // Shows the help at `topic`, a page of the help and an anchor on it
    // ("de.html#Inh": the German table of contents; a bare anchor is on the
    // start page, index.html), in a window of its own that does not block the
    // program. False when the help pages cannot be found; nothing is shown
    // then.
    virtual bool Open(const QString& topic) = 0;

    // Closes the help window if it is open.
    virtual void Close() = 0;
};

} // namespace sippora
