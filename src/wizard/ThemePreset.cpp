/*
 * Keeps the six fixed colour presets in one list built on first use, and lets callers take the
 * whole list, look a preset up by its name, or flatten one into its seven colours. Each brace
 * group below fills the name and then the seven colour fields in the order the struct declares
 * them, so reordering the fields would silently swap colours in every preset.
 */
#include "wizard/ThemePreset.h"

namespace brevoria {

const QList<ThemePreset>& ThemePreset::all() {
    // A function-local static is built once, on the first call, and returned by reference, so
    // every caller shares the same list for the rest of the program.
    static const QList<ThemePreset> presets{
        {QStringLiteral("Default"),
         {33, 47, 61},
         {255, 255, 255},
         {52, 73, 94},
         {204, 204, 204},
         {70, 105, 140},
         {52, 73, 94},
         {255, 255, 255}},
        {QStringLiteral("Blue"),
         {0, 92, 184},
         {239, 239, 239},
         {125, 178, 230},
         {2, 72, 137},
         {95, 138, 222},
         {29, 59, 118},
         {255, 255, 255}},
        {QStringLiteral("Green"),
         {0, 82, 0},
         {239, 239, 239},
         {113, 190, 146},
         {0, 102, 102},
         {70, 124, 68},
         {17, 59, 1},
         {255, 255, 255}},
        {QStringLiteral("Orange"),
         {212, 148, 0},
         {239, 239, 239},
         {230, 220, 151},
         {146, 80, 0},
         {242, 183, 0},
         {157, 109, 0},
         {255, 255, 255}},
        // Our own: charcoal with light text.
        {QStringLiteral("Dark"),
         {30, 30, 30},
         {230, 230, 230},
         {45, 45, 48},
         {200, 200, 200},
         {85, 85, 90},
         {40, 40, 43},
         {255, 255, 255}},
        // Our own: deep violet header over a lavender body.
        {QStringLiteral("Purple"),
         {74, 20, 140},
         {239, 239, 239},
         {209, 196, 233},
         {74, 20, 140},
         {149, 117, 205},
         {81, 45, 168},
         {255, 255, 255}},
    };
    return presets;
}

// Compares names exactly and case-sensitively; the first match in list order wins and is returned
// as a copy.
std::optional<ThemePreset> ThemePreset::named(const QString& name) {
    for (const ThemePreset& preset : all())
        if (preset.name == name)
            return preset;
    // An unknown or empty name gives nullopt.
    return std::nullopt;
}

// The field order is header, then form, then button colours.
QList<QColor> ThemePreset::colors() const {
    return {headerBackground, headerForeground, formBackground,  formForeground,
            buttonTop,        buttonBottom,     buttonForeground};
}

} // namespace brevoria
