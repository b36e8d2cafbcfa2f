#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace sippora {

namespace siphash {

struct Key {
    std::uint64_t K0 = 0;
    std::uint64_t K1 = 0;
};

// A key from the system's source of randomness.
Key DrawKey();

// The key of this run.
inline const Key& RunKey() {
    static const Key key = DrawKey();
    return key;
}

// SipHash with `Compression` rounds per block and `Finalization` rounds at
// the end, the message read as little-endian words.
template <int Compression, int Finalization>
std::uint64_t Hash(const Key& key, std::string_view text) {
    std::uint64_t v0 = key.K0 ^ 0x736f6d6570736575ULL;
    std::uint64_t v1 = key.K1 ^ 0x646f72616e646f6dULL;
    std::uint64_t v2 = key.K0 ^ 0x6c7967656e657261ULL;
    std::uint64_t v3 = key.K1 ^ 0x7465646279746573ULL;
    const auto rounds = [&](int count) {
        for (int i = 0; i < count; ++i) {
            v0 += v1;
            v1 = std::rotl(v1, 13);
            v1 ^= v0;
            v0 = std::rotl(v0, 32);
            v2 += v3;
            v3 = std::rotl(v3, 16);
            v3 ^= v2;
            v0 += v3;
            v3 = std::rotl(v3, 21);
            v3 ^= v0;
            v2 += v1;
            v1 = std::rotl(v1, 17);
            v1 ^= v2;
            v2 = std::rotl(v2, 32);
        }
    };
    const auto block = [&](std::uint64_t m) {
        v3 ^= m;
        rounds(Compression);
        v0 ^= m;
    };
    const auto littleEndian = [](const char* bytes, std::size_t count) {
        std::uint64_t word = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // An empty view may carry a null pointer, which memcpy may not
            // take even for no bytes.
            if (count != 0)
                std::memcpy(&word, bytes, count);
        } else {
            for (std::size_t i = 0; i < count; ++i)
                word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        }
        return word;
    };

    const std::size_t whole = text.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8)
        block(littleEndian(text.data() + at, 8));
    block(littleEndian(text.data() + whole, text.size() - whole) |
          (std::uint64_t{text.size()} << 56));
    v2 ^= 0xff;
    rounds(Finalization);
    return v0 ^ v1 ^ v2 ^ v3;
}

} // namespace siphash

// SipHash-1-3 of `text` under a 128-bit key drawn once per run.
//
// A register's names and monikers come from a file anyone can write, so a
// hash of them must not be one a file can aim at: with a fixed hash, texts
// chosen to share a slot turn every lookup of a hash table into a walk over
// all of them. Under a secret key a file cannot know which texts collide.
// The value differs from run to run; nothing may keep it.
inline std::uint64_t KeyedTextHash(std::string_view text) {
    return siphash::Hash<1, 3>(siphash::RunKey(), text);
}

} // namespace sippora
