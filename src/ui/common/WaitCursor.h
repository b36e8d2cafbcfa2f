#pragma once

namespace sippora {

// Shows the hourglass over the whole application for as long as it lives,
// so every way out of a long operation (return or exception) restores the
// cursor. Nested instances stack.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();

    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace sippora
