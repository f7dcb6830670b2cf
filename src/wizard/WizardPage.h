#pragma once

#include <QSize>
#include <QWidget>

class QLabel;

namespace brevoria {

class ColorPanel;

// The common shape of a wizard page: one flat ColorPanel, 600 × 300, on
// which the page's controls sit at absolute bounds. Fixed colours.
class WizardPage : public QWidget {
    Q_OBJECT
public:
    QSize sizeHint() const override { return {600, 300}; }

protected:
    explicit WizardPage(QWidget* parent = nullptr);

    // A white "Tahoma" label at absolute bounds on colorPanel1.
    QLabel* label(const QString& text, const char* name, const QRect& bounds, int pixelSize,
                  bool bold, Qt::Alignment alignment);

    ColorPanel* colorPanel1 = nullptr;
};

} // namespace brevoria
