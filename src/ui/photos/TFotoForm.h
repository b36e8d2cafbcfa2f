#pragma once

#include <QDialog>
#include <QImage>
#include <QList>

class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;

namespace sippora {

class PhotoPicture;
class UserDialogs;

// The photo window: shows the photos of one norn, steps through them by
// hand or as a slide show, and saves the photo shown as a bitmap file.
// Created for each showing by the photo command, which fills ImageList,
// shows photo 1 and runs it modally.
class TFotoForm : public QDialog {
    Q_OBJECT
public:
    // Places the window at the main window's top + 40 and left + 4 and
    // captions the save button in the interface language.
    TFotoForm(QWidget* mainWindow, bool isGerman, UserDialogs& dialogs);

    // The decoded photos, in album order; PhotoCount becomes their number.
    void SetPhotos(QList<QImage> photos);
    const QList<QImage>& ImageList() const { return imageList_; }

    // The photo shown, 0-based; -1 after stepping back in an empty album.
    int PhotoIndex() const { return photoIndex_; }
    int PhotoCount() const { return photoCount_; }

    // Makes `index` the photo shown: draws it when ImageList holds it (the
    // picture stays as it was otherwise) and numbers it index + 1.
    void ShowPhoto(int index);

    // The picture as shown: the photo drawn last.
    const QImage& Picture() const;

public slots:
    void LiSpBtClick();
    void ReSpBtClick();
    void SpeichBitClick();
    void FilmClick();
    void StopClick();
    void TrackBar1Change(int position);
    void Timer1Timer();

private:
    void createControls();
    void placeControls();
    double layoutScale() const;

    bool isGerman_;
    UserDialogs& dialogs_;
    QList<QImage> imageList_;
    int photoIndex_ = 0;
    int photoCount_ = 0;

    QFrame* Bevel1 = nullptr;
    PhotoPicture* Image = nullptr;
    QToolButton* LiSpBt = nullptr;
    QToolButton* ReSpBt = nullptr;
    QPushButton* SpeichBit = nullptr;
    QPushButton* OkBt = nullptr;
    QPushButton* Film = nullptr;
    QPushButton* Stop = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* AnzLabel = nullptr;
    QTimer* Timer1 = nullptr;
};

} // namespace sippora
