// The print preview window without a document.
#include "printing/PR.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    brevoria::PR window;
    window.show();
    return app.exec();
}
