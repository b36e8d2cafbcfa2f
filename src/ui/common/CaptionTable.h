#pragma once

#include "ui/common/Texts.h"

#include <functional>
#include <QString>
#include <vector>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;

namespace sippora {

// A caption as a label shows it: labels have no accelerator, and "&&"
// stands for one "&".
QString WithoutAccelerator(const QString& caption);

// The name a screen reader announces for a control: its caption or label
// without the accelerator and the colon.
QString AccessibleText(const UiText& text, bool isGerman);

// Every caption of a window with its text in both languages, registered
// where the control is made and set all together by a language switch. A
// control added with its caption here is re-texted by every switch.
class CaptionTable {
public:
    void add(QAction* action, const UiText& text);
    void add(QMenu* menu, const UiText& text);
    void add(QAbstractButton* button, const UiText& text);
    // Shown without the accelerator.
    void add(QLabel* label, const UiText& text);
    void addTab(QTabWidget* tabs, QWidget* page, const UiText& text);
    // The accessible name from a caption (see AccessibleText).
    void addAccessibleName(QWidget* control, const UiText& text);
    // Anything else that changes with the language.
    void add(std::function<void(bool isGerman)> setter);

    void apply(bool isGerman) const;

private:
    std::vector<std::function<void(bool)>> setters_;
};

} // namespace sippora
