#pragma once

#include <QString>
#include <vector>

namespace brevoria {

// Where the class-wide parameters of one editor class live. Every
// EditorParameters<T> enrols its own, so code that must reach the values of
// every editor (the test fixtures that save and restore them) walks all()
// instead of a hand-kept list of classes.
struct EditorValues {
    QString* psActionSQL;
    int* piID;
    bool* bOK;

    // One entry per editor class in the program, in no particular order.
    static const std::vector<EditorValues>& all();
    // Adds one class's values; true, so that a class-wide constant can hold it.
    static bool enrol(const EditorValues& values);
};

} // namespace brevoria
