/*
 * Builds the page setup form: two whole-number spinners for the paper size, four decimal spinners
 * for the margins, and two buttons, each placed in its own cell of a grid. The controls must exist
 * before initLayout and initListeners run, since both use them. Only Restore default is connected
 * here. getMargins and getPaper read the spinners on every call, write into the panel's own
 * members and return references to them.
 */
#include "printing/PageSetupPanel.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace brevoria {

namespace {
// A step that would leave the range does nothing (Qt would clamp to the end).
template <class Base, class Value> class StrictSpinner : public Base {
public:
    // The range is set before the value; otherwise a start value such as 612 would be clamped to
    // the spin box's default range.
    StrictSpinner(Value value, Value minimum, Value maximum, Value step) {
        this->setRange(minimum, maximum);
        this->setSingleStep(step);
        this->setValue(value);
    }
    void stepBy(int steps) override {
        if (fits(steps))
            Base::stepBy(steps);
    }

protected:
    // Greys out an arrow when its single step would fail fits, so the arrows agree with stepBy.
    QAbstractSpinBox::StepEnabled stepEnabled() const override {
        QAbstractSpinBox::StepEnabled enabled = QAbstractSpinBox::StepNone;
        if (fits(1))
            enabled |= QAbstractSpinBox::StepUpEnabled;
        if (fits(-1))
            enabled |= QAbstractSpinBox::StepDownEnabled;
        return enabled;
    }

private:
    bool fits(int steps) const {
        // With a margin of 0.25, a step of 0.5 and a minimum of 0.15, stepping down gives -0.25,
        // which is refused. Stepping up goes 0.75, 1.25, 1.75, and then stops, because 2.25
        // exceeds 2.0.
        const double next = double(this->value()) + double(steps) * double(this->singleStep());
        // A tolerance for the decimal steps of the margin spinners.
        const double slack = 1e-9;
        return next >= double(this->minimum()) - slack && next <= double(this->maximum()) + slack;
    }
};

using IntSpinner = StrictSpinner<QSpinBox, int>;
using DecimalSpinner = StrictSpinner<QDoubleSpinBox, double>;
} // namespace

PageSetupPanel::PageSetupPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PageSetupPanel"));
    // The paper spinners start from the size of the default-constructed Paper, within 100 to 2000
    // in steps of 5.
    spnrPaperWidth = new IntSpinner(int(p.width), 100, 2000, 5);
    spnrPaperHeight = new IntSpinner(int(p.height), 100, 2000, 5);
    spnrMarginTop = new DecimalSpinner(0.25, 0.15, 2.0, 0.5);
    spnrMarginBottom = new DecimalSpinner(0.25, 0.15, 2.0, 0.5);
    spnrMarginLeft = new DecimalSpinner(0.25, 0.15, 2.0, 0.5);
    spnrMarginRight = new DecimalSpinner(0.25, 0.15, 2.0, 0.5);
    spnrPaperWidth->setObjectName(QStringLiteral("spnrPaperWidth"));
    spnrPaperHeight->setObjectName(QStringLiteral("spnrPaperHeight"));
    spnrMarginTop->setObjectName(QStringLiteral("spnrMarginTop"));
    spnrMarginBottom->setObjectName(QStringLiteral("spnrMarginBottom"));
    spnrMarginLeft->setObjectName(QStringLiteral("spnrMarginLeft"));
    spnrMarginRight->setObjectName(QStringLiteral("spnrMarginRight"));
    btnRestoreDefault = new QPushButton(QStringLiteral("Restore default"));
    btnRestoreDefault->setObjectName(QStringLiteral("btnRestoreDefault"));
    btnApply = new QPushButton(QStringLiteral("Apply"));
    btnApply->setObjectName(QStringLiteral("btnApply"));
    initLayout();
    initListeners();
}

void PageSetupPanel::initLayout() {
    auto* grid = new QGridLayout(this); // takes every control below
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    // Insets top, left, bottom, right become each cell's own margins.
    const auto place = [grid](QWidget* widget, int row, int column, int span, QMargins insets) {
        auto* cell = new QWidget;
        auto* box = new QVBoxLayout(cell);
        box->setContentsMargins(insets);
        box->addWidget(widget);
        grid->addWidget(cell, row, column, 1, span, Qt::AlignTop);
    };
    place(new QLabel(QStringLiteral("By default LETTER paper is used. Margins are 0.25\".")), 0, 0,
          2, QMargins(5, 5, 5, 0));
    place(btnRestoreDefault, 1, 0, 2, QMargins(5, 5, 5, 5));
    const struct {
        const char* text;
        QWidget* spinner;
        int bottom;
    } rows[] = {{"Paper width:", spnrPaperWidth, 0},     {"Paper height:", spnrPaperHeight, 10},
                {"Margin top:", spnrMarginTop, 0},       {"Margin left:", spnrMarginLeft, 0},
                {"Margin bottom:", spnrMarginBottom, 0}, {"Margin right:", spnrMarginRight, 0}};
    int row = 2;
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromLatin1(r.text));
        label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        place(label, row, 0, 1, QMargins(5, 5, 5, r.bottom));
        place(r.spinner, row, 1, 1, QMargins(5, 5, 5, r.bottom));
        ++row;
    }
    place(btnApply, 8, 0, 2, QMargins(5, 15, 5, 5));
    // Row 9 stays empty; the blank label in row 10 takes the stretch, so the form keeps to the
    // top.
    place(new QLabel(QString()), 10, 0, 2, QMargins(5, 5, 5, 0));
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(10, 1);
}

void PageSetupPanel::initListeners() {
    connect(btnRestoreDefault, &QPushButton::clicked, this, [this] { restoreDefault(); });
}

void PageSetupPanel::restoreDefault() {
    p = Paper::letter();
    // 612 x 792 points is letter size, 8.5 x 11 inches at 72 points per inch.
    spnrPaperWidth->setValue(612);
    spnrPaperHeight->setValue(792);
    for (QDoubleSpinBox* spinner :
         {spnrMarginTop, spnrMarginBottom, spnrMarginLeft, spnrMarginRight})
        spinner->setValue(0.25);
}

PageMargins& PageSetupPanel::getMargins() {
    // Inches become points by truncation: 0.25 gives 18, and the minimum 0.15 gives 10.8, so 10.
    margins.top = int(spnrMarginTop->value() * 72);
    margins.bottom = int(spnrMarginBottom->value() * 72);
    margins.left = int(spnrMarginLeft->value() * 72);
    margins.right = int(spnrMarginRight->value() * 72);
    return margins;
}

Paper& PageSetupPanel::getPaper() {
    // Only the width and height are overwritten; the rest of p is left as it was.
    p.width = spnrPaperWidth->value();
    p.height = spnrPaperHeight->value();
    return p;
}

} // namespace brevoria
