#include "controls/FormattedTextField.h"

#include "base/func.h"
#include "controls/FocusKeys.h"
#include "controls/UiFont.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

namespace brevoria {

FormattedTextField::FormattedTextField(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(8, 4, 8, 4); // an empty border of 4, 8, 4, 8 in place of the frame
    setFont(UiFont::resized(font(), 13));
    setText(QStringLiteral("0.00"));
}

std::optional<double> FormattedTextField::readNumber(const QString& text) {
    const QLocale locale;
    const QString minus = locale.negativeSign();
    const QString point = locale.decimalPoint();
    int pos = 0;
    bool negative = false;
    if (!minus.isEmpty() && text.startsWith(minus)) {
        negative = true;
        pos = int(minus.size());
    }
    QString plain; // in the C form that toDouble below reads
    const auto digits = [&] {
        int count = 0;
        while (pos < text.size() && text.at(pos).isDigit() && text.at(pos).digitValue() >= 0) {
            plain += QChar(u'0' + text.at(pos).digitValue());
            ++pos;
            ++count;
        }
        return count;
    };
    int count = digits();
    if (text.mid(pos).startsWith(point)) {
        const int mark = pos;
        const QString before = plain;
        pos += int(point.size());
        plain += u'.';
        const int fraction = digits();
        if (fraction == 0) { // a trailing decimal sign is not part of the number
            pos = mark;
            plain = before;
        }
        count += fraction;
    }
    if (count == 0)
        return std::nullopt;
    const double magnitude = QLocale::c().toDouble(plain);
    return negative ? -magnitude : magnitude;
}

QString FormattedTextField::displayText(double value) {
    return func::patternText(value);
}

void FormattedTextField::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    FocusKeys::apply(event, this, true, [this](bool next) { return focusNextPrevChild(next); });
}

void FormattedTextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The text stays as it is; selected, so that typing replaces it.
    m_select.focusIn(this, event);
}

void FormattedTextField::mousePressEvent(QMouseEvent* event) {
    if (!m_select.takesPress(event))
        QLineEdit::mousePressEvent(event);
}

void FormattedTextField::focusOutEvent(QFocusEvent* event) {
    m_select.reset();
    // The field's own context menu does not take the focus to another control.
    if (event->reason() != Qt::PopupFocusReason) {
        if (const std::optional<double> typed = readNumber(text()))
            m_value = *typed;
        setText(displayText(m_value));
    }
    QLineEdit::focusOutEvent(event);
}

} // namespace brevoria
