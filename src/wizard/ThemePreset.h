#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace brevoria {

// A named set of the seven theme colours the wizard's theme page offers.
struct ThemePreset {
    QString name;
    QColor headerBackground;
    QColor headerForeground;
    QColor formBackground;
    QColor formForeground;
    QColor buttonTop;
    QColor buttonBottom;
    QColor buttonForeground;

    // The six presets in list order.
    static const QList<ThemePreset>& all();
    static std::optional<ThemePreset> named(const QString& name);
    // The seven colours in the order of Theme::colors().
    QList<QColor> colors() const;
};

} // namespace brevoria
