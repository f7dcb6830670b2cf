// Opens one master-data editor on its own, on the database named in
// "start.start":  editors_demo <frmAddTax|frmAddSignature|frmAddPaymentMethod|
//                               frmAddCustomer|frmAddItems> [INSERT | UPDATE <id>]
// Without a mode the editor opens as the record list never opens it: nothing
// is loaded and OK writes nothing.
#include "DemoSetup.h"
#include "base/DatabaseError.h"
#include "editors/frmAddCustomer.h"
#include "editors/frmAddItems.h"
#include "editors/frmAddPaymentMethod.h"
#include "editors/frmAddSignature.h"
#include "editors/frmAddTax.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTextStream>
#include <functional>
#include <map>
#include <memory>

using namespace brevoria;

namespace {
Q_LOGGING_CATEGORY(lcEditorsDemo, "editors_demo")

template <class Editor>
std::unique_ptr<QDialog> make(QWidget* owner, const QString& action, int id) {
    if (!action.isEmpty())
        Editor::psActionSQL = action;
    Editor::piID = id;
    return std::make_unique<Editor>(owner, true);
}

using Factory = std::function<std::unique_ptr<QDialog>(QWidget*, const QString&, int)>;
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    demo::useFusion(lcEditorsDemo());

    const std::map<QString, Factory> editors = {
        {QStringLiteral("frmAddTax"), &make<frmAddTax>},
        {QStringLiteral("frmAddSignature"), &make<frmAddSignature>},
        {QStringLiteral("frmAddPaymentMethod"), &make<frmAddPaymentMethod>},
        {QStringLiteral("frmAddCustomer"), &make<frmAddCustomer>},
        {QStringLiteral("frmAddItems"), &make<frmAddItems>},
    };
    const QStringList args = app.arguments();
    const auto editor = args.size() > 1 ? editors.find(args.at(1)) : editors.end();
    if (editor == editors.end()) {
        QTextStream err(stderr);
        err << "usage: editors_demo <editor> [INSERT | UPDATE <id>]\neditors:";
        for (const auto& [name, factory] : editors)
            err << ' ' << name;
        err << Qt::endl;
        return 2;
    }
    const QString action = args.size() > 2 ? args.at(2) : QString();
    const int id = args.size() > 3 ? args.at(3).toInt() : 0;

    // The database of start.start, with its settings and theme when it exists.
    demo::useStartDatabase();
    demo::loadStoredLook(lcEditorsDemo(), true);

    QWidget owner;
    std::unique_ptr<QDialog> dialog = editor->second(&owner, action, id);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    dialog->exec();
    return 0;
}
