#pragma once

#include "core/pedigree/PedigreeChart.h"
#include "ui/pedigree/PedigreeBoxItem.h"

#include <QGraphicsScene>
#include <vector>

namespace sippora {

// The drawn pedigree chart: a box item per box of the core's layout and a
// line per link. A parent joins its child with a right-angled line from the
// parent's bottom to the child's top; a link from a further place of a
// repeated norn is a dashed orange curve, so it stands out from the lines
// of descent it crosses.
class PedigreeScene final : public QGraphicsScene {
public:
    using QGraphicsScene::QGraphicsScene;

    // Replaces what the scene shows; contents[i] belongs to chart.Boxes[i].
    void show(const PedigreeChart& chart, std::vector<PedigreeBoxContent> contents);

    // The chart's rectangle with a margin: what is saved, printed and fitted
    // into the view. The scene reaches further, to centre the chart's norn.
    QRectF chartRect() const { return chartRect_; }
    // The box item at position `box` of the chart.
    PedigreeBoxItem* box(std::size_t box) const { return boxes_.at(box); }
    std::size_t boxCount() const { return boxes_.size(); }
    std::size_t repeatedLinks() const { return repeatedLinks_; }

private:
    std::vector<PedigreeBoxItem*> boxes_;
    QRectF chartRect_;
    std::size_t repeatedLinks_ = 0;
};

} // namespace sippora
