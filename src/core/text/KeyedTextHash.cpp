/*
 * Draws this run's hash key, building each 64-bit half from two 32-bit draws of the random device.
 */
#include "core/text/KeyedTextHash.h"

#include <random>

namespace sippora::siphash {

Key DrawKey() {
    std::random_device entropy;
    const auto word = [&] { return std::uint64_t{entropy()} << 32 | std::uint64_t{entropy()}; };
    return Key{word(), word()};
}

} // namespace sippora::siphash
