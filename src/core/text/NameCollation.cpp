#include "core/text/NameCollation.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace sippora {
namespace {

// Classes of the primary weight; each character of the key is its class byte
// and a value byte, so the separator 0 sorts below every character.
enum Class : std::uint8_t { Symbol = 1, Digit = 2, Letter = 3 };

// Letter values: A = 1 .. Z = 26, Thorn after Z.
constexpr std::uint8_t Thorn = 27;

struct Weight {
    std::uint8_t First = 0;  // the base letter, or 0 for a symbol or digit
    std::uint8_t Second = 0; // a second letter for ß, Æ and Œ
    std::uint8_t Accent = 1; // 1 for a plain character
};

constexpr std::uint8_t L(char c) {
    return static_cast<std::uint8_t>(c - 'A' + 1);
}

// The lower-case form of a Windows-1252 letter, so that an accent weighs the
// same in both cases.
constexpr std::uint8_t LowerCase(std::uint8_t b) {
    if (b >= 'A' && b <= 'Z') {
        return static_cast<std::uint8_t>(b + 0x20);
    }
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) {
        return static_cast<std::uint8_t>(b + 0x20);
    }
    switch (b) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<std::uint8_t>(b + 0x10);
    case 0x9F:
        return 0xFF;
    default:
        return b;
    }
}

// Base letters of the accented letters, indexed by the lower-case byte.
constexpr std::array<std::uint8_t, 256> MakeBaseLetters() {
    std::array<std::uint8_t, 256> base{};
    for (int c = 'a'; c <= 'z'; ++c) {
        base[static_cast<std::size_t>(c)] = L(static_cast<char>(c - 0x20));
    }
    for (int b = 0xE0; b <= 0xE5; ++b) {
        base[static_cast<std::size_t>(b)] = L('A');
    }
    base[0xE7] = L('C');
    for (int b = 0xE8; b <= 0xEB; ++b) {
        base[static_cast<std::size_t>(b)] = L('E');
    }
    for (int b = 0xEC; b <= 0xEF; ++b) {
        base[static_cast<std::size_t>(b)] = L('I');
    }
    base[0xF0] = L('D');
    base[0xF1] = L('N');
    for (int b = 0xF2; b <= 0xF6; ++b) {
        base[static_cast<std::size_t>(b)] = L('O');
    }
    base[0xF8] = L('O');
    for (int b = 0xF9; b <= 0xFC; ++b) {
        base[static_cast<std::size_t>(b)] = L('U');
    }
    base[0xFD] = L('Y');
    base[0xFF] = L('Y');
    base[0xFE] = Thorn;
    base[0x9A] = L('S');
    base[0x9E] = L('Z');
    base[0x83] = L('F');
    return base;
}

constexpr std::array<std::uint8_t, 256> BaseLetters = MakeBaseLetters();

Weight WeightOf(std::uint8_t byte) {
    const std::uint8_t lower = LowerCase(byte);
    switch (lower) {
    case 0xDF: // ß
        return {L('S'), L('S'), lower};
    case 0xE6: // æ
        return {L('A'), L('E'), lower};
    case 0x9C: // œ
        return {L('O'), L('E'), lower};
    default:
        break;
    }
    const std::uint8_t base = BaseLetters[lower];
    if (base == 0) {
        return {};
    }
    const bool plain = lower >= 'a' && lower <= 'z';
    return {base, 0, plain ? std::uint8_t{1} : lower};
}

} // namespace

std::string NameSortKey(std::string_view name) {
    std::string primary;
    std::string accents;
    primary.reserve(name.size() * 2 + 2);
    accents.reserve(name.size() + 1);
    const auto put = [&](std::uint8_t cls, std::uint8_t value, std::uint8_t accent) {
        primary += static_cast<char>(cls);
        primary += static_cast<char>(value);
        accents += static_cast<char>(accent);
    };
    for (char c : name) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte >= '0' && byte <= '9') {
            put(Digit, byte, 1);
            continue;
        }
        const Weight w = WeightOf(byte);
        if (w.First == 0) {
            put(Symbol, byte, 1);
            continue;
        }
        put(Letter, w.First, w.Accent);
        if (w.Second != 0) {
            put(Letter, w.Second, w.Accent);
        }
    }
    primary += '\0';
    return primary + accents;
}

std::vector<std::size_t> AlphabeticalOrder(std::span<const std::string> names) {
    const std::vector<std::string_view> views(names.begin(), names.end());
    return AlphabeticalOrder(views);
}

std::vector<std::size_t> AlphabeticalOrder(std::span<const std::string_view> names) {
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const auto& name : names) {
        keys.push_back(NameSortKey(name));
    }
    std::vector<std::size_t> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

} // namespace sippora
