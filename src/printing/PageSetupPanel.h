#pragma once

#include "printing/PageMargins.h"
#include "printing/Paper.h"

#include <QWidget>

class QAbstractSpinBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

namespace brevoria {

// Paper size (points) and margins (inches) with "Restore default" and
// "Apply". Apply does nothing of its own: an owner that shows the panel
// connects it. The spinners refuse a step that would leave their range.
class PageSetupPanel : public QWidget {
    Q_OBJECT
public:
    explicit PageSetupPanel(QWidget* parent = nullptr);

    // The margin spinners in points (inches x 72, truncated); the same
    // object every time.
    virtual PageMargins& getMargins();
    // The paper sized from the paper spinners; its imageable area is kept.
    virtual Paper& getPaper();

    QSpinBox* spnrPaperWidth = nullptr;
    QSpinBox* spnrPaperHeight = nullptr;
    QDoubleSpinBox* spnrMarginTop = nullptr;
    QDoubleSpinBox* spnrMarginBottom = nullptr;
    QDoubleSpinBox* spnrMarginLeft = nullptr;
    QDoubleSpinBox* spnrMarginRight = nullptr;
    QPushButton* btnRestoreDefault = nullptr;
    QPushButton* btnApply = nullptr;

protected:
    virtual void initLayout();
    virtual void initListeners();

private:
    void restoreDefault();

    Paper p;
    PageMargins margins{18, 18, 18, 18};
};

} // namespace brevoria
