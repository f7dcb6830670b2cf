// Shows the prototype main window on its own.
#include "app/NewJFrame.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStyleFactory>

namespace {
Q_LOGGING_CATEGORY(lcNewJFrame, "NewJFrame")
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The toolkit's own cross-platform look, when it is there.
    if (QStyleFactory::keys().contains(QStringLiteral("Fusion"), Qt::CaseInsensitive))
        QApplication::setStyle(QStringLiteral("Fusion"));
    else
        qCCritical(lcNewJFrame).noquote() << "style not available: Fusion";
    brevoria::NewJFrame frame;
    frame.show();
    return app.exec();
}
