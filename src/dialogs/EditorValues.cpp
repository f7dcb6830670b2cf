#include "dialogs/EditorValues.h"

namespace brevoria {

namespace {
// Built on first use: editors enrol during static initialisation, in an
// order no one controls.
std::vector<EditorValues>& enrolled() {
    static std::vector<EditorValues> list;
    return list;
}
} // namespace

const std::vector<EditorValues>& EditorValues::all() {
    return enrolled();
}

bool EditorValues::enrol(const EditorValues& values) {
    enrolled().push_back(values);
    return true;
}

} // namespace brevoria
