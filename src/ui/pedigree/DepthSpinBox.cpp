/*
 * A QSpinBox whose top value maps to AllGenerations. Its text conversion and validation are
 * overridden so that the word set by setAllText shows and can be typed in place of that number.
 */
#include "ui/pedigree/DepthSpinBox.h"

#include "core/pedigree/PedigreeLayout.h"

#include <QLineEdit>

namespace sippora {

DepthSpinBox::DepthSpinBox(QWidget* parent) : QSpinBox(parent) {
    // One step above Deepest is the "all" value: 1 to 99 are depths, and 100 means every
    // generation.
    setRange(1, Deepest + 1);
    setAccelerated(true);
}

std::int32_t DepthSpinBox::generations() const {
    return value() == maximum() ? AllGenerations : value();
}

void DepthSpinBox::setAllText(const QString& text) {
    allText_ = text;
    // Shows the value again in the new words.
    setValue(value());
    // The line edit's text is also set directly, so the new word shows even though the value stays
    // the same.
    lineEdit()->setText(textFromValue(value()));
}

QString DepthSpinBox::textFromValue(int value) const {
    return value == maximum() ? allText_ : QSpinBox::textFromValue(value);
}

int DepthSpinBox::valueFromText(const QString& text) const {
    return text.compare(allText_, Qt::CaseInsensitive) == 0 ? maximum()
                                                            : QSpinBox::valueFromText(text);
}

QValidator::State DepthSpinBox::validate(QString& text, int& position) const {
    // Any non-empty prefix of the word, in any case, is intermediate and the whole word is
    // acceptable: with "alle", "al" waits for more and "ALLE" is accepted.
    if (!text.isEmpty() && allText_.startsWith(text, Qt::CaseInsensitive))
        return text.size() == allText_.size() ? QValidator::Acceptable : QValidator::Intermediate;
    return QSpinBox::validate(text, position);
}

} // namespace sippora
