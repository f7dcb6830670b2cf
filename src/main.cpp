#include "core/_var.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::optional<bool> created = brevoria::_var::LoadVarCreate();
    if (!created)
        return 0;
    brevoria::_var::UcitajParametre();
    return 0;
}
