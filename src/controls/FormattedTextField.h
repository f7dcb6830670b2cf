#pragma once

#include "controls/SelectOnEntry.h"

#include <QLineEdit>
#include <optional>

namespace brevoria {

// Plain number field: starts with "0.00", selects its whole text when
// entered and follows the focus keys. Leaving it commits the typed number
// and shows it with two decimals; text that does not begin with a number
// brings the last committed number back.
class FormattedTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit FormattedTextField(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {200, 22}; }

    // The number committed at the last focus loss (0 until then).
    double value() const { return m_value; }

    // Reading while editing: the leading number in the locale's decimal
    // sign, no grouping; none when the text does not begin with a number.
    static std::optional<double> readNumber(const QString& text);
    // Shown while not editing: at least one integer digit, two decimals, no grouping.
    static QString displayText(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double m_value = 0;
    SelectOnEntry m_select;
};

} // namespace brevoria
