/*
 * Names new controls, styles headings and keeps view selections highlighted, each by adjusting the
 * widget's object name, font or palette.
 */
#include "ui/common/WidgetMaking.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QMenu>

namespace sippora {

QAction* NamedAction(QMenu* menu, const char* name) {
    // Added with an empty text; the caption is set later.
    auto* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QLabel* Heading(QWidget* parent, const char* name, const QColor& colour) {
    auto* label = Named(new QLabel(parent), name);
    // Starts from the label's own font so that only the weight changes and the family and size
    // stay.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void KeepSelectionVisible(QAbstractItemView* view) {
    QPalette palette = view->palette();
    // Copies the focused colours into the inactive group, which the view draws with once focus
    // leaves it, so the highlight looks the same either way.
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(palette);
}

} // namespace sippora
