// The main window's life: creation (the register is read), first showing,
// the refresh (F3), help, the info box and closing.

#include "core/data/FamilyLinking.h"
#include "core/data/GameDirectory.h"
#include "core/data/GameFiles.h"
#include "core/data/RegisterReader.h"
#include "platform/help/HelpViewer.h"
#include "platform/sound/SoundPlayer.h"
#include "ui/app/AboutBox.h"
#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/ProgramPictures.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WindowPlacement.h"
#include "ui/mainwindow/GenerationListModel.h"
#include "ui/mainwindow/NornForm.h"

#include <algorithm>
#include <exception>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace sippora {

FormCreateOutcome TNornForm::FormCreate(QWidget* messageParent) {
    const RegisterReadOutcome read = ReadRegister(services_.Files, Data);
    if (read.Status == RegisterReadStatus::NotOpened) {
        services_.Dialogs.ShowMessage(messageParent, Pick(Texts::RegisterNotOpened, true));
        return FormCreateOutcome::RegisterNotOpened;
    }
    if (read.Status == RegisterReadStatus::Truncated) {
        // The reader kept, marked and linked every entry read completely, so
        // the window goes on with them after the report.
        services_.Dialogs.ShowError(messageParent, FromGameText(read.ErrorText));
    }

    GenList->names().clear();
    generations_->setGenerationCount(0);

    // The generation items' picture, with its transparency as the mask.
    const QSize pictureSize = ListView1->iconSize();
    ImageList1 = GenerationPicture(pictureSize, devicePixelRatioF());
    Image4->setPixmap(ImageList1);
    Image5->setPixmap(QPixmap::fromImage(ImageList1.toImage().createAlphaMask()));
    generations_->setPicture(QIcon(ImageList1));

    Data.MaxGeneration = 1;
    for (const auto& record : Data.NornTable) {
        Data.MaxGeneration = std::max(Data.MaxGeneration, record.Generation);
    }
    generations_->setGenerationCount(Data.MaxGeneration);

    familyIndex_ = FamilyIndex(Data.NornTable);
    BuildFamilyTree();
    return FormCreateOutcome::Created;
}

void TNornForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_ && !event->spontaneous()) {
        FormShow();
    }
}

void TNornForm::FormShow() {
    centreOnScreen();
    // The window manager may add its frame only once the window is mapped;
    // centre once more when the frame is known.
    QTimer::singleShot(0, this, [this, frame = frameGeometry().size()] {
        if (frameGeometry().size() != frame) {
            centreOnScreen();
        }
    });

    IsGerman = true;
    shown_ = true;
    SetActivePage(NornSheet);
    AllNorn->setText(QString::number(Data.NornCount()) + Pick(Texts::NornsCountSuffix, IsGerman));
    AllNorn->adjustSize();
    NornList->names().clear();
    ChildList->names().clear();
    SisterList->names().clear();
    FillNornList();
    if (Data.NornCount() > 0) {
        ShowFamily(1);
    }
    // The help viewer finds the program's help next to the executable
    // itself. The palette comes last, once per run; one that cannot be read
    // is reported and the start goes on.
    photos_.LoadPalette(this, Data.MainDirectory, IsGerman, Palette);
}

void TNornForm::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    move(CentredAboveMiddle(screen->geometry(), frameGeometry().size()));
}

void TNornForm::Aktualisieren1Click() {
    LinkGenerations(Data.NornTable);
    WaitCursor hourglass;
    BuildFamilyTree();
    NornTableChanged();
}

void TNornForm::NornTableChanged() {
    familyIndex_ = FamilyIndex(Data.NornTable);
}

std::string TNornForm::soundDirectory() {
    return ResolveGameDirectory(services_.Files.ReadGameDirectory("Sound Directory"),
                                services_.Files.ReadGameDirectory("Main Directory"));
}

void TNornForm::Hilfe2Click() {
    if (!services_.Help.Open(QStringLiteral("Inh"))) {
        services_.Dialogs.ShowMessage(this, Pick(Texts::HelpNotFound, IsGerman));
    }
}

void TNornForm::InfoBitClick() {
    TAboutBox about(IsGerman, this);
    about.exec();
}

void TNornForm::Schlieen1Click() {
    close();
}

void TNornForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TNornForm::FormClose() {
    try {
        services_.Sound.PlaySync(soundDirectory() + "hrpd.wav");
    } catch (const std::exception&) {
        services_.Dialogs.ShowMessage(this, Pick(Texts::SoundError, IsGerman));
    }
    services_.Help.Close();
}

} // namespace sippora
