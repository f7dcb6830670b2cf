#pragma once

// What the stand-alone windows set up before they open.
#include "base/PropertiesFile.h"
#include "base/_var.h"
#include "config/Theme.h"

#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStyleFactory>
#include <exception>

namespace brevoria::demo {

// The toolkit's own cross-platform look, when it is there.
inline void useFusion(const QLoggingCategory& category) {
    if (QStyleFactory::keys().contains(QStringLiteral("Fusion"), Qt::CaseInsensitive))
        QApplication::setStyle(QStringLiteral("Fusion"));
    else
        qCCritical(category).noquote() << "style not available: Fusion";
}

// The database named in "start.start", when it names one.
inline void useStartDatabase() {
    if (const auto entries = PropertiesFile::read(_var::startFile());
        entries && entries->contains(QStringLiteral("db")))
        _var::psDatabase = entries->value(QStringLiteral("db"));
}

// The theme (and, when asked, the settings) of that database, when it exists.
inline void loadStoredLook(const QLoggingCategory& category, bool settings) {
    if (!_var::psDatabase || !QFileInfo(*_var::psDatabase).isFile())
        return;
    if (settings)
        _var::UcitajParametre();
    try {
        Theme().UcitajTheme();
    } catch (const std::exception& e) {
        qCCritical(category).noquote() << e.what();
    }
}

} // namespace brevoria::demo
