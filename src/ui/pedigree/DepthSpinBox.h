#pragma once

#include <cstdint>
#include <QSpinBox>
#include <QString>

namespace sippora {

// A number of generations from 1 to "all": the box's highest value stands
// for every generation and shows the word for it ("alle", "all").
class DepthSpinBox final : public QSpinBox {
public:
    static constexpr int Deepest = 99;

    explicit DepthSpinBox(QWidget* parent = nullptr);

    // The chosen depth; AllGenerations for "all".
    std::int32_t generations() const;
    void setAllText(const QString& text);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;

private:
    QString allText_;
};

} // namespace sippora
