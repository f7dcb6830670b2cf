// Shows the prototype main window on its own.
#include "app/NewJFrame.h"
#include "DemoSetup.h"

#include <QApplication>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcNewJFrame, "NewJFrame")
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brevoria::demo::useFusion(lcNewJFrame());
    brevoria::NewJFrame frame;
    frame.show();
    return app.exec();
}
