#include "controls/myTextBox.h"

namespace brevoria {

myTextBox::myTextBox(QWidget* parent) : RoundedField(parent) {
    setTextMargins(5, 2, 5, 2); // an empty border of 2, 5, 2, 5 in place of the frame
}

} // namespace brevoria
