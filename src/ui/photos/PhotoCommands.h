#pragma once

#include "core/photos/Palette.h"

#include <functional>
#include <string_view>

class QWidget;

namespace sippora {

class GameFiles;
class SoundPlayer;
class UserDialogs;

// The photo subsystem's commands of the main window: loading the game's
// palette once at start-up, and opening the photo window on the album of
// the norn shown on the family page.
class PhotoCommands {
public:
    // Bits per pixel times colour planes of the display that shows `window`.
    using DisplayDepth = std::function<int(QWidget* window)>;

    PhotoCommands(GameFiles& files, SoundPlayer& sound, UserDialogs& dialogs,
                  DisplayDepth displayDepth = ScreenDepth);

    // The last step of the main window's FormShow: fills `palette` from
    // palette.dta in the game's palette directory (relative values taken
    // from the main directory). A file that cannot be opened leaves
    // `palette` as it was and shows "Nr.2"; a short one keeps the entries it
    // held completely and says so. Start-up goes on in both cases.
    void LoadPalette(QWidget* mainWindow, std::string_view mainDirectory, bool isGerman,
                     Palette& palette);

    // FotoBit and Foto1: decodes the album of the current norn and shows it
    // in a modal photo window on photo 1. `currentName` and `currentMoniker`
    // are Windows-1252 bytes. Tells the user instead when the display has
    // fewer than 16 bits per pixel or the norn has no album, and warns
    // before showing an album of which not every photo could be read.
    void FotoBitClick(QWidget* mainWindow, std::string_view currentName,
                      std::string_view currentMoniker, bool isGerman,
                      std::string_view mainDirectory, const Palette& palette);

    // The depth of the screen that shows `window`, or of the primary screen.
    static int ScreenDepth(QWidget* window);

private:
    void playNoAlbumSound(std::string_view mainDirectory);

    GameFiles& files_;
    SoundPlayer& sound_;
    UserDialogs& dialogs_;
    DisplayDepth displayDepth_;
};

} // namespace sippora
