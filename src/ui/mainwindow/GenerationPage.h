#pragma once

#include "core/data/NornData.h"
#include "ui/common/CaptionTable.h"
#include "ui/common/ProgramPictures.h"

#include <cstdint>
#include <functional>
#include <QPixmap>
#include <QWidget>
#include <string>

class QLabel;
class QListView;

namespace sippora {

class DesignScale;
class GenerationListModel;
class NameListBox;
class UserDialogs;

// The generation page (GenSheet): one item per generation (ListView1) and
// the names of the chosen generation (GenList). What the items read and
// which names an item lists are the core's (core/family/Generations.h).
class GenerationPage final : public QWidget {
    Q_OBJECT

public:
    struct Services {
        // The norn table and MaxGeneration; read, never changed.
        const NornData& Data;
        std::function<bool()> IsGerman;
        UserDialogs& Dialogs;
    };

    explicit GenerationPage(Services services, QWidget* parent = nullptr);

    // The generation items' picture, at the design scaled by `scale`.
    static PictureOrder PictureAtStart(const DesignScale& scale, qreal devicePixelRatio);

    // Makes the items 1.Gen .. MaxGeneration.Gen with the one picture of the
    // items, and empties GenList.
    void setGenerations();
    // Follows a norn chosen elsewhere: selects the item of `generation` (none
    // when it is outside the items) and lists its names, then selects the
    // entry equal to `name`, else the first containing it.
    void followNorn(std::int32_t generation, const std::string& name);

    void ApplyCaptions(bool isGerman);

signals:
    // A click on a name in GenList.
    void nameClicked(const std::string& name);

private:
    void ListView1Click();
    void GenListClick();

    Services services_;
    GenerationListModel* generations_ = nullptr;
    QListView* ListView1 = nullptr;
    NameListBox* GenList = nullptr;
    // Hidden sources of the items' picture: the picture and its mask.
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;
    // The one picture of the generation items.
    QPixmap ImageList1;
    CaptionTable captions_;
};

} // namespace sippora
