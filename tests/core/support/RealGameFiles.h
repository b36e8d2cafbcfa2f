#pragma once

#include "core/data/GameFiles.h"

#include <fstream>
#include <iterator>

namespace sippora::fixtures {

// The real export file the game wrote (SIPPORA_REAL_FIXTURES, the tests'
// folder of real game files), or nothing where it is not beside this
// checkout.
inline Bytes realExport() {
    std::ifstream in(SIPPORA_REAL_FIXTURES "/export-1kcb.exp", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

} // namespace sippora::fixtures
