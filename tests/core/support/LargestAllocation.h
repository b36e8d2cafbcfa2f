#pragma once

#include <cstddef>

namespace sippora::testing {

// The largest single block asked of operator new while an object of this
// class lives (one at a time), so that a test can bound what a reader
// reserves for a file against the file's size.
class LargestAllocation {
public:
    LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;
    ~LargestAllocation();

    std::size_t bytes() const;
};

} // namespace sippora::testing
