// The photo album of the norn on the family page: button FotoBit and menu
// item Ansicht > Foto. The palette they decode with is loaded by FormShow.

#include "ui/mainwindow/NornForm.h"

#include <QAction>
#include <QPushButton>

namespace sippora {

void TNornForm::connectPhotos() {
    connect(FotoBit, &QPushButton::clicked, this, &TNornForm::FotoBitClick);
    connect(Foto1, &QAction::triggered, this, &TNornForm::FotoBitClick);
}

void TNornForm::FotoBitClick() {
    photos_.FotoBitClick(this, CurrentName, CurrentMoniker, IsGerman, Data.MainDirectory, Palette);
}

} // namespace sippora
