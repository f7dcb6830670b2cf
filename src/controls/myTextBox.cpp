#include "controls/myTextBox.h"

#include "controls/FocusKeys.h"
#include "controls/RoundedField.h"
#include "controls/UiFont.h"

#include <QKeyEvent>

namespace brevoria {

myTextBox::myTextBox(QWidget* parent) : QLineEdit(parent) {
    setOpaque(false);
    setFrame(false); // an empty border of 2, 5, 2, 5 in place of the frame
    setTextMargins(5, 2, 5, 2);
    setFont(UiFont::resized(font(), 13));
}

void myTextBox::setOpaque(bool opaque) {
    m_opaque = opaque;
    RoundedField::setOpaque(this, opaque);
    update();
}

void myTextBox::paintEvent(QPaintEvent* event) {
    if (!m_opaque)
        RoundedField::paintBackground(this, startColor, iRound);
    QLineEdit::paintEvent(event);
}

void myTextBox::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    FocusKeys::apply(event, true, [this](bool next) { return focusNextPrevChild(next); });
}

} // namespace brevoria
