#pragma once

#include "controls/RoundedField.h"

namespace brevoria {

// Single-line text field with a rounded filled background and the focus keys
// of the program's entry fields.
class myTextBox : public RoundedField {
    Q_OBJECT
public:
    explicit myTextBox(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {200, 24}; }
};

} // namespace brevoria
