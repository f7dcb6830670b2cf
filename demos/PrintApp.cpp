// The printing demonstration window: a sample page, its source, printing and
// a preview window (F2).
#include "printing/PrintApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    brevoria::PrintApp window;
    window.show();
    return app.exec();
}
