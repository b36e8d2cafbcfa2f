#pragma once

#include <string>
#include <string_view>

namespace sippora {

class GameFiles;

// The folder a directory value of the game's registry key names, as a prefix
// that file names are appended to.
//
// The game writes its own defaults for the sound, palette and image folders
// relative to its main directory ("Sounds\"), and Windows would resolve them
// against whatever the process's current directory happens to be. A value
// that is not absolute is therefore taken relative to `mainDirectory`
// (a separator is put between them when the main directory lacks its final
// backslash); an empty value names the main directory itself.
//
// Absolute, and returned unchanged: a drive letter with its colon ("C:\...",
// also the drive-relative "C:..."), a UNC path ("\\server\share\"), or a host
// path starting with "/". A value starting with a single backslash is rooted
// on a drive; it gets the drive of the main directory when that has one.
std::string ResolveGameDirectory(std::string_view value, std::string_view mainDirectory);

// The folder of the game's sounds: "Sound Directory", read from the game's
// key when asked, resolved against the game's main folder.
std::string SoundDirectory(GameFiles& files, std::string_view mainDirectory);

} // namespace sippora
