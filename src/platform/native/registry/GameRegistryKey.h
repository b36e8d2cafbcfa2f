#pragma once

namespace sippora {

// The game's key under HKEY_LOCAL_MACHINE. The game is a 32-bit program, so
// on 64-bit Windows and in a 64-bit Wine prefix the key lives in the 32-bit
// view, which Wine's registry file shows under Wow6432Node.
inline constexpr char GameKeyPath[] = "Software\\Millennium Interactive\\Creatures\\1.0";
inline constexpr char GameKeyPath32BitView[] =
    "Software\\Wow6432Node\\Millennium Interactive\\Creatures\\1.0";

} // namespace sippora
