/*
 * Applies the current Theme colours to one window. The header band gets the header background, or
 * the header label gets it when there is no band. The body then gets its background, its direct
 * child labels get the form text colour, and its direct child jtButtons get one shared set of
 * button colours.
 */
#include "dialogs/ThemeRule.h"

#include "config/Theme.h"
#include "controls/ButtonColors.h"
#include "controls/ColorPanel.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace brevoria {

void ThemeRule::SetMyTheme(ColorPanel* headerBand, QLabel* headerLabel, QWidget* body,
                           const QString& exceptedLabelText) {
    if (headerBand) {
        headerBand->setColors(Theme::pcHeaderBackground);
        if (headerLabel)
            WidgetColor::set(headerLabel, QPalette::WindowText, Theme::pcHeaderForeground);
    } else if (headerLabel) {
        WidgetColor::setBackground(headerLabel, Theme::pcHeaderBackground);
        WidgetColor::set(headerLabel, QPalette::WindowText, Theme::pcHeaderForeground);
    }
    if (!body)
        return;

    if (auto* panel = qobject_cast<ColorPanel*>(body))
        panel->setColors(Theme::pcFormBackground);
    else
        WidgetColor::setBackground(body, Theme::pcFormBackground);

    // Flat top colour under the pointer.
    const ButtonColors themed{Theme::pcButtonTopColor, Theme::pcButtonBottomColor,
                              Theme::pcButtonTopColor, Theme::pcButtonTopColor,
                              Theme::pcButtonForeground};
    // Direct children only: labels and buttons inside nested containers keep the colours they had.
    const QList<QWidget*> children = body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (auto* label = qobject_cast<QLabel*>(child)) {
            // The whole label text is compared exactly, so only a label showing precisely
            // exceptedLabelText keeps its colour.
            if (label->text() != exceptedLabelText)
                WidgetColor::set(label, QPalette::WindowText, Theme::pcFormForeground);
        } else if (auto* button = qobject_cast<jtButton*>(child)) {
            // Every themed button receives the same ButtonColors value built above.
            button->setColors(themed);
        }
    }
}

} // namespace brevoria
