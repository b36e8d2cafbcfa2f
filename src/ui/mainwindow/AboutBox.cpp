/*
 * Builds a fixed-size about dialog from design units scaled to its font. It holds an etched panel
 * with the program picture, name and greeting, and an OK button that accepts. FormCreate fills the
 * texts once the widgets exist and sizes the greeting to them. The box is then centred on the
 * primary screen.
 */
#include "ui/mainwindow/AboutBox.h"

#include "ui/common/DesignScale.h"
#include "ui/common/ProgramPictures.h"
#include "ui/common/Texts.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace sippora {

TAboutBox::TAboutBox(bool isGerman, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("AboutBox");
    setWindowTitle(Pick(Texts::InfoCaption, isGerman));
    // Design units are scaled by the font, so the whole layout grows with larger fonts.
    const DesignScale s(font());
    setFixedSize(s(252), s(201));

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    // A lowered outer and a raised inner bevel: an etched frame.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setGeometry(s.rect(8, 8, 233, 148));

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(s.rect(8, 8, 68, 81));
    // The picture is made after setGeometry, at the label's final size and at the dialog's pixel
    // ratio.
    ProgramIcon->setPixmap(ProgramPicture(ProgramIcon->size(), devicePixelRatioF()));

    Product = new QLabel(Panel1);
    Product->setObjectName("Product");
    Product->move(s(93), s(11));

    Comment = new QLabel(Panel1);
    Comment->setObjectName("Comment");
    Comment->setWordWrap(true);
    Comment->move(s(8), s(109));

    OKButton = new QPushButton(Pick(Texts::Ok, isGerman), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(s.rect(86, 165, 75, 25));
    // Default button, so Enter accepts the dialog.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate(isGerman);

    // Without a primary screen the dialog keeps the position Qt gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
}

void TAboutBox::FormCreate(bool isGerman) {
    Product->setText(Pick(Texts::ProgramName, isGerman));
    Product->adjustSize();
    Comment->setText(Pick(Texts::InfoComment, isGerman));
    // Word-wrapped within the panel; as tall as the text needs.
    const int width = Panel1->contentsRect().width() - 2 * Comment->x();
    Comment->setFixedWidth(width);
    // heightForWidth gives the height the wrapped greeting needs at that width.
    Comment->setFixedHeight(Comment->heightForWidth(width));
}

} // namespace sippora
