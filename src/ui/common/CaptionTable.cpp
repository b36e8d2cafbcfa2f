/*
 * Keeps, per window, a list of setters that each put one control's caption in the chosen language.
 * The add overloads wrap a control and its UiText into such a setter, and apply runs all of them
 * in the order they were added. Each setter holds the control pointer and a reference to its
 * UiText, so both must still exist at every apply.
 */
#include "ui/common/CaptionTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace sippora {

QString WithoutAccelerator(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    // Each "&" with a character after it is dropped and that character is kept as it is: "&File"
    // gives "File", "A && B" gives "A & B", and a lone "&" at the end stays.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

QString AccessibleText(const UiText& text, bool isGerman) {
    QString name = WithoutAccelerator(Pick(text, isGerman));
    // For example "&Name:" gives "Name".
    if (name.endsWith(u':')) {
        name.chop(1);
    }
    return name;
}

void CaptionTable::add(QAction* action, const UiText& text) {
    add([action, &text](bool isGerman) { action->setText(Pick(text, isGerman)); });
}

void CaptionTable::add(QMenu* menu, const UiText& text) {
    add([menu, &text](bool isGerman) { menu->setTitle(Pick(text, isGerman)); });
}

void CaptionTable::add(QAbstractButton* button, const UiText& text) {
    add([button, &text](bool isGerman) { button->setText(Pick(text, isGerman)); });
}

void CaptionTable::add(QLabel* label, const UiText& text) {
    add([label, &text](bool isGerman) {
        label->setText(WithoutAccelerator(Pick(text, isGerman)));
    });
}

void CaptionTable::addTab(QTabWidget* tabs, QWidget* page, const UiText& text) {
    add([tabs, page, &text](bool isGerman) {
        // The index is looked up at each apply, so a tab moved since it was registered still gets
        // its own text.
        tabs->setTabText(tabs->indexOf(page), Pick(text, isGerman));
    });
}

void CaptionTable::addAccessibleName(QWidget* control, const UiText& text) {
    add([control, &text](bool isGerman) {
        control->setAccessibleName(AccessibleText(text, isGerman));
    });
}

void CaptionTable::add(std::function<void(bool isGerman)> setter) {
    setters_.push_back(std::move(setter));
}

void CaptionTable::apply(bool isGerman) const {
    for (const auto& set : setters_) {
        set(isGerman);
    }
}

} // namespace sippora
