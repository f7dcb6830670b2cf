#include "ShotRegistry.h"

#include "TestDatabase.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>
#include <map>

namespace brevoria::shots {

namespace {
std::map<QString, Shot>& registry() {
    static std::map<QString, Shot> shots;
    return shots;
}
QDir g_out;
test::TestDatabase* g_db = nullptr;
} // namespace

Registration::Registration(const QString& name, Shot shot) {
    registry().emplace(name, std::move(shot));
}

void save(QWidget* widget, const QString& name, QSize size) {
    if (size.isValid())
        widget->resize(size);
    // A window already shown stays shown: showing it again would restyle
    // it and the picture would no longer show the state its name says.
    if (!widget->isVisible()) {
        widget->setAttribute(Qt::WA_DontShowOnScreen, true);
        widget->show();
    }
    QApplication::processEvents();
    const QString file = g_out.filePath(name + QStringLiteral(".png"));
    widget->grab().save(file);
    QTextStream(stdout) << file << Qt::endl;
}

test::TestDatabase& database() {
    return *g_db;
}

int runAll(const QDir& out, const QString& filter) {
    g_out = out;
    for (const auto& [name, shot] : registry()) {
        if (!filter.isEmpty() && !name.contains(filter))
            continue;
        // Every shot gets its own fresh fixture database.
        test::TestDatabase db;
        g_db = &db;
        shot();
        g_db = nullptr;
    }
    return 0;
}

} // namespace brevoria::shots
