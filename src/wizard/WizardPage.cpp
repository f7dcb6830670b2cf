/*
 * Gives every wizard page one teal ColorPanel covering its whole area, and a helper that places
 * white Tahoma labels on that panel at fixed bounds.
 */
#include "wizard/WizardPage.h"

#include "controls/ColorPanel.h"
#include "controls/PlatformColors.h"
#include "controls/UiFont.h"
#include "controls/WidgetColor.h"
#include "wizard/WizardColors.h"

#include <QLabel>

namespace brevoria {

WizardPage::WizardPage(QWidget* parent) : QWidget(parent) {
    colorPanel1 = new ColorPanel(this);
    colorPanel1->setObjectName(QStringLiteral("colorPanel1"));
    colorPanel1->setColors(WizardColors::pageTeal);
    // The same 600 × 300 as sizeHint(), so the panel fills the page.
    colorPanel1->setGeometry(0, 0, 600, 300);
}

QLabel* WizardPage::label(const QString& text, const char* name, const QRect& bounds, int pixelSize,
                          bool bold, Qt::Alignment alignment) {
    // The label is parented to the panel, not the page, so it draws over the teal and is deleted
    // with it.
    auto* l = new QLabel(text, colorPanel1);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(bounds);
    l->setFont(UiFont::make(QStringLiteral("Tahoma"), pixelSize, bold));
    l->setAlignment(alignment);
    WidgetColor::set(l, QPalette::WindowText, PlatformColors::white);
    return l;
}

} // namespace brevoria
