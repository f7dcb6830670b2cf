/*
 * Ties each of the seven theme colours to its tblTheme column through one static table. Loading,
 * listing, replacing and storing all walk that table, so their orders always agree. Loading reads
 * each column of row 1 as a signed ARGB integer and keeps only its RGB; storing writes the same
 * signed text back.
 */
#include "config/Theme.h"

#include "base/DatabaseError.h"
#include "base/NumberFormatError.h"
#include "base/func.h"
#include "db/_sql.h"
#include "db/conn.h"

#include <array>

namespace brevoria {

namespace {

// A column name and the class-wide colour it loads into and stores from.
struct Slot {
    const char* column;
    QColor* color;
};

// Built once on first use; its order is the order of columns(), colors(), setColors() and store().
const std::array<Slot, 7>& colourSlots() {
    static const std::array<Slot, 7> all{{
        {"pcHeaderBackground", &Theme::pcHeaderBackground},
        {"pcHeaderForeground", &Theme::pcHeaderForeground},
        {"pcFormBackground", &Theme::pcFormBackground},
        {"pcFormForeground", &Theme::pcFormForeground},
        {"pcButtonTopColor", &Theme::pcButtonTopColor},
        {"pcButtonBottomColor", &Theme::pcButtonBottomColor},
        {"pcButtonForeground", &Theme::pcButtonForeground},
    }};
    return all;
}

} // namespace

void Theme::UcitajTheme() {
    for (const Slot& slot : colourSlots()) {
        const QString column = QString::fromLatin1(slot.column);
        const std::optional<QString> text = conn::VratiPoljeBaza(QStringLiteral("tblTheme"), column,
                                                                 QStringLiteral(" WHERE ID = 1"));
        // A NULL colour is as unreadable as a malformed one.
        if (!text)
            throw NumberFormatError(QStringLiteral("null"));
        // The unsigned cast turns the negative text that colorText writes for an opaque colour
        // back into the same ARGB bits.
        const auto argb = static_cast<quint32>(func::StrinToInt(*text));
        // Whatever the stored alpha, theme colours are opaque.
        *slot.color = QColor::fromRgb(qRed(argb), qGreen(argb), qBlue(argb));
    }
}

QStringList Theme::columns() {
    QStringList names;
    for (const Slot& slot : colourSlots())
        names << QString::fromLatin1(slot.column);
    return names;
}

QList<QColor> Theme::colors() {
    QList<QColor> all;
    for (const Slot& slot : colourSlots())
        all << *slot.color;
    return all;
}

void Theme::setColors(const QList<QColor>& colors) {
    // Stops at the shorter list: extra colours are ignored, and slots without a colour keep their
    // value.
    for (qsizetype i = 0; i < qsizetype(colourSlots().size()) && i < colors.size(); ++i)
        *colourSlots()[size_t(i)].color = colors[i];
}

void Theme::store(const QList<QColor>& colors) {
    QStringList values;
    for (const QColor& color : colors)
        values << colorText(color);
    _sql().InesrtUpdateData(QStringLiteral("tblTheme"), columns(), values, QStringLiteral("UPDATE"),
                            QStringLiteral(" WHERE ID = 1"));
}

QString Theme::colorText(const QColor& color) {
    // Opaque colours come out negative because alpha 255 sets the sign bit; opaque white,
    // 0xFFFFFFFF, is stored as -1.
    return QString::number(static_cast<qint32>(color.rgba()));
}

} // namespace brevoria
