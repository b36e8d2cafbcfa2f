#pragma once

#include <memory>

namespace sippora {

class CurrentInstallation;
class GameFiles;
class HelpViewer;
class PicturesPaintedAhead;
class ProgramSettings;
struct ProgramOptions;
class SoundPlayer;
class UserDialogs;

// What the program runs with; made by main() for the real system.
struct StartServices {
    GameFiles& Files;
    UserDialogs& Dialogs;
    SoundPlayer& Sound;
    HelpViewer& Help;
    // The exchangeable installation behind Files and Sound (the live
    // refresh watches its files); tests may run without one.
    CurrentInstallation* Installation = nullptr;
    // What is kept between runs; tests may run without.
    ProgramSettings* Settings = nullptr;
};

// Exit codes of the program.
enum StartExit : int {
    ExitNormally = 0,
    // Another copy runs, the game is not installed, or its register cannot
    // be opened: the message has been shown and no main window opened.
    ExitStartFailed = 1,
};

// The start sequence after the single-instance guard has let this copy run:
// the splash window (which tests that the game is installed and starts the
// start sound), the main window's creation while the splash is on the
// screen, then the event loop until the main window closes. Needs a
// QApplication; returns the program's exit code.
int RunStartSequence(const StartServices& services, const ProgramOptions& options);

// The pictures of the splash and of the main window, painted ahead on a
// worker thread at the sizes that follow from the application's font and
// the primary screen; the start sequence orders them first.
std::unique_ptr<PicturesPaintedAhead> PaintStartPicturesAhead();

} // namespace sippora
