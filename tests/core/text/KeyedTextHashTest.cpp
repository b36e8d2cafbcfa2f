#include "core/text/KeyedTextHash.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace sippora {
namespace {

// The reference vectors of SipHash-2-4 (key 00 01 .. 0f, message 00 01 ..),
// which check the rounds and the message layout that SipHash-1-3 shares.
TEST(KeyedTextHash, MatchesSipHashReferenceVectors) {
    siphash::Key key;
    for (int i = 0; i < 8; ++i) {
        key.K0 |= std::uint64_t(i) << (8 * i);
        key.K1 |= std::uint64_t(i + 8) << (8 * i);
    }
    std::string message;
    for (int i = 0; i < 15; ++i)
        message += static_cast<char>(i);
    EXPECT_EQ((siphash::Hash<2, 4>(key, "")), 0x726fdb47dd0e0e31ULL);
    EXPECT_EQ((siphash::Hash<2, 4>(key, message.substr(0, 1))), 0x74f839c593dc67fdULL);
    EXPECT_EQ((siphash::Hash<2, 4>(key, message)), 0xa129ca6149be45e5ULL);
}

// Inverse of MurmurHash3's 64-bit finaliser, the kind of fixed mixing a hash
// table uses: with it, anyone can write texts whose hashes share their low bits.
std::uint64_t unmix(std::uint64_t h) {
    const auto unshift = [](std::uint64_t x) { return x ^ (x >> 33); };
    h = unshift(h);
    h *= 0x9cb4b2f8129337dbULL; // inverse of 0xc4ceb9fe1a85ec53
    h = unshift(h);
    h *= 0x4f74430c22a54005ULL; // inverse of 0xff51afd7ed558ccd
    return unshift(h);
}

// 4,096 eight-byte texts that a fixed finaliser would put in one slot of
// any table of up to 2^20 slots spread over the slots of this run's hash.
TEST(KeyedTextHash, TextsCraftedToCollideUnderAFixedHashSpreadOverTheSlots) {
    constexpr std::uint64_t Slots = 1 << 14;
    std::set<std::uint64_t> slots;
    for (std::uint64_t i = 0; i < 4096; ++i) {
        const std::uint64_t word = unmix((i + 1) << 20) ^ 8;
        std::string text(8, '\0');
        for (int b = 0; b < 8; ++b)
            text[b] = static_cast<char>(word >> (8 * b));
        slots.insert(KeyedTextHash(text) & (Slots - 1));
    }
    // 4,096 random slots out of 16,384 are about 3,600 distinct ones.
    EXPECT_GT(slots.size(), 3000U);
}

} // namespace
} // namespace sippora
