/*
 * Drives the main window through its pages for the memory benchmark. It triggers each page's
 * action by its object name and paints synchronously after each step.
 */
#include "ui/app/PageVisit.h"

#include "ui/mainwindow/NornForm.h"
#include "ui/statistics/StatisticsPage.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>

namespace sippora {
namespace {

void PaintNow(TNornForm& form) {
    form.repaint();
    // Runs the pending events, so each page is fully drawn before the next one is opened.
    QCoreApplication::processEvents();
}

void Trigger(TNornForm& form, const char* command) {
    // An action that cannot be found is skipped, but the form is still painted.
    if (auto* action = form.findChild<QAction*>(QString::fromLatin1(command))) {
        action->trigger();
    }
    PaintNow(form);
}

} // namespace

void VisitEveryPage(TNornForm& form) {
    Trigger(form, "Stammbaum1");
    Trigger(form, "Generation1");
    Trigger(form, "Statistik1");
    if (auto* statistics = form.findChild<StatisticsPage*>()) {
        for (int i = 0; i < statistics->Combo->count(); ++i) {
            statistics->Combo->setCurrentIndex(i);
            // Setting the index alone is not relied on here; ComboChange is called explicitly to
            // draw each statistic.
            statistics->ComboChange();
            PaintNow(form);
        }
    }
    Trigger(form, "NornFamilie1");
}

} // namespace sippora
