/*
 * Forwards document editing to the registered slot, answering false while the slot is empty.
 */
#include "app/Services.h"

namespace brevoria {

bool Services::editDocument(QWidget* owner, const QString& action, std::optional<int> id,
                            int kind) {
    return documentEditor ? documentEditor(owner, action, id, kind) : false;
}

void Services::reset() {
    documentEditor = nullptr;
}

} // namespace brevoria
