/*
 * Serves the main window's photo commands: loading the game's palette and opening the current
 * norn's photo album. Game files are read through GameFiles, with their directories resolved
 * against the main directory. FotoBitClick refuses to run below a 16-bit display. Otherwise it
 * decodes the album with the palette LoadPalette filled, fills a TFotoForm and shows it modally. A
 * missing album gets a sound and a message instead.
 */
#include "ui/photos/PhotoCommands.h"

#include "core/data/GameDirectory.h"
#include "core/data/GameFiles.h"
#include "core/photos/PhotoAlbum.h"
#include "platform/sound/SoundPlayer.h"
#include "ui/common/GameText.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/photos/PhotoImages.h"
#include "ui/photos/TFotoForm.h"

#include <memory>
#include <optional>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

namespace sippora {
namespace {

// Bits per pixel of a highcolor display, the least the photo window accepts.
constexpr int HighcolorDepth = 16;

std::string GameDirectory(GameFiles& files, std::string_view valueName,
                          std::string_view mainDirectory) {
    return ResolveGameDirectory(files.ReadGameDirectory(valueName), mainDirectory);
}

} // namespace

PhotoCommands::PhotoCommands(GameFiles& files, SoundPlayer& sound, UserDialogs& dialogs,
                             DisplayDepth displayDepth)
    : files_(files), sound_(sound), dialogs_(dialogs), displayDepth_(std::move(displayDepth)) {}

int PhotoCommands::ScreenDepth(QWidget* window) {
    QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    // With no window the primary screen is asked. With no screen at all the depth counts as
    // highcolor, so the check passes.
    return screen != nullptr ? screen->depth() : HighcolorDepth;
}

void PhotoCommands::LoadPalette(QWidget* mainWindow, std::string_view mainDirectory, bool isGerman,
                                Palette& palette) {
    const auto bytes =
        files_.ReadFile(GameDirectory(files_, "Palette Directory", mainDirectory) + "palette.dta");
    // A missing palette file only raises a message, and the palette is not touched here.
    if (!bytes) {
        dialogs_.ShowMessage(mainWindow, Pick(Texts::PaletteNotOpened, isGerman));
        return;
    }
    const PaletteLoad load = sippora::LoadPalette(*bytes, palette);
    // An incomplete palette is reported with the number of entries read, and the command goes on.
    if (!load.complete()) {
        dialogs_.ShowMessage(
            mainWindow,
            Pick(Texts::PaletteShort, isGerman).arg(static_cast<qulonglong>(load.EntriesRead)));
    }
}

void PhotoCommands::playNoAlbumSound(std::string_view mainDirectory) {
    // May throw SoundUnavailable, which FotoBitClick catches.
    sound_.PlayAsync(SoundDirectory(files_, mainDirectory) + "blib.wav");
}

void PhotoCommands::FotoBitClick(QWidget* mainWindow, std::string_view currentName,
                                 std::string_view currentMoniker, bool isGerman,
                                 std::string_view mainDirectory, const Palette& palette) {
    // displayDepth_ is the function given to the constructor. Below 16 bits the user gets an alert
    // sound and a message, and no window opens.
    if (displayDepth_(mainWindow) < HighcolorDepth) {
        sound_.AlertSound();
        dialogs_.ShowMessage(mainWindow, Pick(Texts::HighcolorNeeded, isGerman));
        return;
    }
    // The cursor is held in an optional so it can be dropped before the messages and the modal
    // window below.
    std::optional<WaitCursor> wait(std::in_place);
    auto form = std::make_unique<TFotoForm>(mainWindow, isGerman, dialogs_);
    const QString name = FromGameText(currentName);

    // The album's file name joins the main directory, the norn's moniker and ".Photo Album" with
    // no separator added.
    const auto bytes =
        files_.ReadFile(std::string(mainDirectory) + std::string(currentMoniker) + ".Photo Album");
    if (!bytes) {
        // The hourglass stays until the user has read the box.
        try {
            playNoAlbumSound(mainDirectory);
        } catch (const SoundUnavailable&) {
            dialogs_.ShowMessage(mainWindow, Pick(Texts::SoundError, isGerman));
        }
        dialogs_.ShowInformation(mainWindow, Pick(Texts::NoAlbumPrefix, isGerman) + name +
                                                 Pick(Texts::NoAlbumSuffix, isGerman));
        return;
    }
    const PhotoAlbum album = DecodePhotoAlbum(*bytes, palette);
    // The window counts the photos it can show; an album cut short is
    // counted up to the cut.
    form->SetPhotos(PhotoImages(album));
    form->ShowPhoto(0);
    const int count = form->PhotoCount();
    form->setWindowTitle(name + QStringLiteral(" - ") + QString::number(count) +
                         Pick(count < 2 ? Texts::PhotoSingular : Texts::PhotoPlural, isGerman));
    wait.reset();

    // A damaged album is reported in place of a stored count larger than the declared one.
    if (!album.AllRead) {
        dialogs_.ShowMessage(mainWindow, Pick(Texts::AlbumDamaged, isGerman));
    } else if (album.StoredCount > album.DeclaredCount) {
        dialogs_.ShowMessage(
            mainWindow,
            Pick(Texts::AlbumTooLarge, isGerman).arg(album.StoredCount).arg(album.DeclaredCount));
    }
    // Runs modally, and the form is destroyed when this method returns.
    form->exec();
}

} // namespace sippora
