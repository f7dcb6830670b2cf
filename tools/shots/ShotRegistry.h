#pragma once

#include <QDir>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace brevoria::test {
class TestDatabase;
}

namespace brevoria::shots {

// A shot builds its windows and saves them through save(). Each file of the
// tool registers its shots with a static Registration.
using Shot = std::function<void()>;

struct Registration {
    Registration(const QString& name, Shot shot);
};

// Lays the widget out at the given size (its own size when empty), shows it
// unless it is shown already, paints it and writes <name>.png into the
// output folder. The widget stays shown.
void save(QWidget* widget, const QString& name, QSize size = {});

// The shot's own fresh fixture database.
test::TestDatabase& database();

int runAll(const QDir& out, const QString& filter);

} // namespace brevoria::shots
