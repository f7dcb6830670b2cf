#pragma once

#include <QString>

namespace brevoria {

// What a setting's control showed once loading was over, and whether the
// stored value was read into it.
struct LoadedSetting {
    QString text;
    bool read = false;

    // A setting is written when it was read or its text was changed since,
    // so that a failed read never overwrites the stored value.
    bool due(const QString& now) const { return read || now != text; }
};

} // namespace brevoria
