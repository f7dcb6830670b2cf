/*
 * Loads the theme colours from the database and applies them to a dialog. UcitajTheme walks a
 * table that pairs each tblTheme column with a static colour field and reads row 1 into it.
 * SetMyTheme paints the header band or label, the body, and the body's direct labels and jtButtons
 * from those statics. UcitajTheme must therefore run first for the stored colours to show.
 */
#include "core/Theme.h"

#include "controls/ColorPanel.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "core/DatabaseError.h"
#include "core/conn.h"
#include "core/func.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <array>

namespace brevoria {

namespace {

// Pairs a tblTheme column name with the static colour it fills.
struct Slot {
    const char* column;
    QColor* color;
};

} // namespace

void Theme::UcitajTheme() {
    const std::array<Slot, 7> colours{{
        {"pcHeaderBackground", &pcHeaderBackground},
        {"pcHeaderForeground", &pcHeaderForeground},
        {"pcFormBackground", &pcFormBackground},
        {"pcFormForeground", &pcFormForeground},
        {"pcButtonTopColor", &pcButtonTopColor},
        {"pcButtonBottomColor", &pcButtonBottomColor},
        {"pcButtonForeground", &pcButtonForeground},
    }};
    for (const Slot& slot : colours) {
        const QString column = QString::fromLatin1(slot.column);
        const std::optional<QString> text = conn::VratiPoljeBaza(QStringLiteral("tblTheme"), column,
                                                                 QStringLiteral(" WHERE ID = 1"));
        // A NULL colour is as unreadable as a malformed one.
        if (!text)
            throw NumberFormatError(QStringLiteral("null"));
        // The stored text is a signed ARGB number, and the unsigned cast keeps its bits: -16777216
        // becomes 0xFF000000, opaque black.
        const auto argb = static_cast<quint32>(func::StrinToInt(*text));
        // Whatever the stored alpha, theme colours are opaque.
        *slot.color = QColor::fromRgb(qRed(argb), qGreen(argb), qBlue(argb));
    }
}

void Theme::SetMyTheme(ColorPanel* headerBand, QLabel* headerLabel, QWidget* body,
                       const QString& exceptedLabelText) {
    if (headerBand) {
        // All three stops get the same colour, so the band shows flat.
        headerBand->setColor1(pcHeaderBackground);
        headerBand->setColor2(pcHeaderBackground);
        headerBand->setColor3(pcHeaderBackground);
        if (headerLabel)
            WidgetColor::set(headerLabel, QPalette::WindowText, pcHeaderForeground);
    } else if (headerLabel) {
        WidgetColor::setBackground(headerLabel, pcHeaderBackground);
        WidgetColor::set(headerLabel, QPalette::WindowText, pcHeaderForeground);
    }
    if (!body)
        return;

    if (auto* panel = qobject_cast<ColorPanel*>(body)) {
        panel->setColor1(pcFormBackground);
        panel->setColor2(pcFormBackground);
        panel->setColor3(pcFormBackground);
    } else {
        WidgetColor::setBackground(body, pcFormBackground);
    }

    const QList<QWidget*> children = body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (auto* label = qobject_cast<QLabel*>(child)) {
            if (label->text() != exceptedLabelText)
                WidgetColor::set(label, QPalette::WindowText, pcFormForeground);
        } else if (auto* button = qobject_cast<jtButton*>(child)) {
            // The roll-over gradient takes the top colour at both ends, so hovering shows a flat
            // top-coloured face.
            button->set_ColorBottom(pcButtonBottomColor);
            button->set_RollOverColorTop(pcButtonTopColor);
            button->set_ColorTop(pcButtonTopColor);
            button->set_RollOverColorBottom(pcButtonTopColor);
            button->setForeground(pcButtonForeground);
        }
    }
}

QString Theme::colorText(const QColor& color) {
    // The signed cast gives the form UcitajTheme reads back: opaque white, 0xFFFFFFFF, is written
    // as -1.
    return QString::number(static_cast<qint32>(color.rgba()));
}

} // namespace brevoria
