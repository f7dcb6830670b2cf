// The HTML editing view on its own: Load / Save use the fixed file
// c:\example.html (example.html in the home folder where there is no drive C).
#include "wizard/htmlEditor.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brevoria::htmlEditor frame;
    return app.exec();
}
