#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace brevoria {

// Entry points of the windows that live in other parts of the program: the
// document editor. The part that provides a window fills its
// slot once at program start (a static library drops self-registering
// objects, so the program's start-up does it); an empty slot means that
// window is not part of this build, and calling it does nothing. A modal
// slot builds its window, centres it on the screen and returns once it has
// closed.
class Services {
public:
    // Document editor, modal over the owner: sets its edit mode, the header
    // ID (UPDATE only) and the document kind, shows it and returns its saved
    // flag once it has closed.
    using DocumentEditor =
        std::function<bool(QWidget* owner, const QString& action, std::optional<int> id, int kind)>;

    static inline DocumentEditor documentEditor;

    // Callers go through these; each does nothing (false) while its slot is empty.
    static bool editDocument(QWidget* owner, const QString& action, std::optional<int> id,
                             int kind);

    // Empties every slot.
    static void reset();
};

} // namespace brevoria
