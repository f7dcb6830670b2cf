// Shows the main window on its own, without the program's start-up steps.
#include "app/start.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStyleFactory>

namespace {
Q_LOGGING_CATEGORY(lcstart, "start")
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The toolkit's own cross-platform look, when it is there.
    if (QStyleFactory::keys().contains(QStringLiteral("Fusion"), Qt::CaseInsensitive))
        QApplication::setStyle(QStringLiteral("Fusion"));
    else
        qCCritical(lcstart).noquote() << "style not available: Fusion";
    brevoria::start frame;
    frame.show();
    return app.exec();
}
