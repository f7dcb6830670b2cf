// The demo's preview window on the sample page, on its own.
#include "printing/PreviewDialog.h"
#include "printing/HtmlView.h"
#include "printing/PrintApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const brevoria::HtmlView page(brevoria::PrintApp::samplePage());
    auto* window = new brevoria::PreviewDialog(nullptr, page); // deletes itself when closed
    window->show();
    return app.exec();
}
