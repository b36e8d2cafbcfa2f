#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

namespace sippora {

// The host path (UTF-8) of one of the game's Windows paths (Windows-1252) on
// Windows. A 32-bit program without administrator rights that writes into a
// protected folder ("Program Files", the Windows folder) writes into the
// user's VirtualStore instead (%LOCALAPPDATA%\VirtualStore\Program Files
// (x86)\...), and from then on reads that copy; this 64-bit program is never
// redirected. So where such a copy of the file exists, it is the one the game
// uses, and the one meant here; otherwise the path itself.
std::string gameFileHostPath(std::string_view windowsPath);

// The same with the user's local application data folder (UTF-8) given;
// empty for none.
std::string gameFileHostPath(std::string_view windowsPath, const std::string& localAppData);

} // namespace sippora

#endif
