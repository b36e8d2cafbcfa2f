#pragma once

#include <QGraphicsItem>
#include <QString>

namespace sippora {

// What one box of the pedigree chart shows, in the interface's language.
struct PedigreeBoxContent {
    enum class Role { Neither, Mother, Father };

    // Empty for a parent without a record, drawn as "?".
    QString Name;
    QString Generation;
    QString Inbreeding;
    bool Deceased = false;
    // The chart's norn.
    bool Current = false;
    Role Parent = Role::Neither;
    // Known parents or children that the chosen depth leaves out.
    bool MoreAbove = false;
    bool MoreBelow = false;
    // How often the norn stands in the chart: once drawn, the further
    // places joined to it by marked lines.
    int Places = 1;
    QString ToolTip;
};

// One box of the pedigree chart, PedigreeBoxWidth x PedigreeBoxHeight layout
// units with its top left corner at the item's position. Far out of zoom it
// draws only its frame, so that a chart of thousands of boxes pans smoothly.
class PedigreeBoxItem final : public QGraphicsItem {
public:
    // The item's data key that holds the box's position in the chart.
    static constexpr int BoxKey = 0;

    PedigreeBoxItem(int box, PedigreeBoxContent content);

    QRectF boundingRect() const override;
    // The box itself, without the marks above and below: what a click hits.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const PedigreeBoxContent& content() const { return content_; }

private:
    PedigreeBoxContent content_;
};

} // namespace sippora
