#include "app/Services.h"

namespace brevoria {

bool Services::editDocument(QWidget* owner, const QString& action, std::optional<int> id,
                            int kind) {
    return documentEditor ? documentEditor(owner, action, id, kind) : false;
}

void Services::previewList(QTableView* grid, const QString& title) {
    if (listPreview)
        listPreview(grid, title);
}

void Services::previewDocument(int id, int kind) {
    if (documentPreview)
        documentPreview(id, kind);
}

void Services::reset() {
    documentEditor = nullptr;
    listPreview = nullptr;
    documentPreview = nullptr;
}

} // namespace brevoria
