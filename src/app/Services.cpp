#include "app/Services.h"

#include "base/_var.h"
#include "config/Theme.h"

#include <QLoggingCategory>
#include <exception>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcServices, "Services")
} // namespace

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

void Services::openTips(QWidget* owner) {
    if (tips)
        tips(owner);
}

void Services::openWizard() {
    _var::UcitajParametre();
    try {
        Theme().UcitajTheme();
    } catch (const std::exception& e) {
        qCCritical(lcServices).noquote() << QString::fromUtf8(e.what());
    }
    if (wizard)
        wizard();
    _var::UcitajParametre();
}

void Services::reset() {
    documentEditor = nullptr;
    listPreview = nullptr;
    documentPreview = nullptr;
    wizard = nullptr;
    tips = nullptr;
}

} // namespace brevoria
