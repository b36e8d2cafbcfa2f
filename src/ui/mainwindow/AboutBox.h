#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace sippora {

// The info box: the program's picture and name and a greeting in the
// interface language. Made for one showing and destroyed after it.
class TAboutBox final : public QDialog {
    Q_OBJECT

public:
    TAboutBox(bool isGerman, QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* Product = nullptr;
    QLabel* Comment = nullptr;
    QPushButton* OKButton = nullptr;

private:
    void FormCreate(bool isGerman);
};

} // namespace sippora
