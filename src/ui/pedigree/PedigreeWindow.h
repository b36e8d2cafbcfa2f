#pragma once

#include "core/data/NornData.h"
#include "core/pedigree/PedigreeLayout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace sippora {

class DepthSpinBox;
class Kinship;
class LayoutPrinter;
class PedigreeScene;
class PedigreeView;
class UserDialogs;

// The pedigree chart window ("Ahnentafel"): the current norn with its
// ancestors above (fathers left, mothers right) and its descendants below,
// as deep as the two depth boxes say, laid out by the core
// (LayOutPedigree) and drawn as boxes and lines. A click on a box asks the
// main window to make that norn current (`nornChosen`); the chart then
// centres on it. Zoom with the wheel, + and -, or the buttons; drag to pan.
// The drawn chart is saved as SVG, PNG or PDF, or printed on one page.
//
// It shows what the main window hands it; positions are those of
// NornTable, counted from 0. While hidden it only notes that its chart is
// out of date and lays it out when shown again.
class PedigreeWindow final : public QDialog {
    Q_OBJECT

public:
    struct Services {
        const NornData& Data;
        // Asked for the inbreeding coefficients when a chart is drawn.
        std::function<const Kinship&()> KinshipOf;
        UserDialogs& Dialogs;
        LayoutPrinter& Printer;
    };

    explicit PedigreeWindow(Services services, QWidget* parent = nullptr);
    ~PedigreeWindow() override;

    void tableChanged();
    void setCurrent(std::uint32_t norn);
    void applyLanguage(bool isGerman);

    const PedigreeChart& chart() const { return chart_; }
    PedigreeScene& scene() const { return *scene_; }
    PedigreeView& view() const { return *view_; }

    // The chart through the save dialog as SVG, PNG or PDF.
    void saveChart();
    void printChart();

signals:
    void nornChosen(std::uint32_t norn);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void boxClicked(int box);
    QString titleText() const;

    Services services_;
    std::unique_ptr<PedigreeLinks> links_;
    PedigreeChart chart_;
    std::uint32_t current_ = 0;
    bool isGerman_ = true;
    bool outOfDate_ = true;

    QLabel* ancestorLabel_ = nullptr;
    DepthSpinBox* ancestorDepth_ = nullptr;
    QLabel* descendantLabel_ = nullptr;
    DepthSpinBox* descendantDepth_ = nullptr;
    QToolButton* zoomOut_ = nullptr;
    QToolButton* zoomIn_ = nullptr;
    QPushButton* fit_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* hint_ = nullptr;
    PedigreeScene* scene_ = nullptr;
    PedigreeView* view_ = nullptr;
};

} // namespace sippora
