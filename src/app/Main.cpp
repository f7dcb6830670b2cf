/*
 * Runs the program's start-up in a fixed order: resources, then the database (the wizard on a new
 * one, otherwise the stored settings), then the native style, the theme and the maximised main
 * window. A failed database or style step returns null instead of a window.
 */
#include "app/Main.h"

#include "app/start.h"
#include "base/Guard.h"
#include "base/Resources.h"
#include "base/_var.h"
#include "config/Theme.h"
#include "wizard/frmWizard.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStyle>
#include <QStyleFactory>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcMain, "Main")

void loadTheme() {
    Guard::run(lcMain(), [] { Theme().UcitajTheme(); });
}
} // namespace

bool Main::setNativeLook(QString* error) {
    // The style Qt picks for this platform, remembered before anything
    // else changes it.
    static const QString nativeName =
        QApplication::style() ? QApplication::style()->name() : QString();
    // The name is captured on the first call only. Later calls rebuild that same style even after
    // setStyle has replaced the application's style.
    QStyle* style = nativeName.isEmpty() ? nullptr : QStyleFactory::create(nativeName);
    if (!style) {
        if (error)
            *error = QStringLiteral("no native style available: '%1'").arg(nativeName);
        return false;
    }
    QApplication::setStyle(style); // the application takes ownership
    return true;
}

std::unique_ptr<start> Main::startUp(int& exitCode) {
    exitCode = 0;
    Resources::load();
    // nullopt ends start-up with exitCode still 0. True means the database was just created, so
    // the wizard runs instead of the settings load.
    const std::optional<bool> created = _var::LoadVarCreate();
    if (!created)
        return nullptr;
    if (*created)
        frmWizard::openWizard();
    else
        _var::UcitajParametre();

    QString error;
    if (!setNativeLook(&error)) {
        qCCritical(lcMain).noquote() << error;
        exitCode = 1;
        return nullptr;
    }
    loadTheme();

    auto window = std::make_unique<start>();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->setWindowTitle(QStringLiteral("Brevoria"));
    window->show();
    return window;
}

} // namespace brevoria
