#include "app/StartupWarmUp.h"

#include "base/Resources.h"
#include "controls/UiFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>

namespace brevoria {

StartupWarmUp::StartupWarmUp()
    : m_thread([applicationFont = QGuiApplication::font()] {
          // Any query fills the whole database (the platform's font list)
          // once; later font look-ups on the main thread start from it.
          QFontDatabase::families();
          // Tahoma and SansSerif are seldom installed: the families standing
          // in for them (and for the default font) are looked up once per
          // family and kept for every thread. Font engines are per thread, so
          // the main thread still makes its own, from these lists.
          for (const QFont& font : {UiFont::make(QStringLiteral("Tahoma"), 18),
                                    UiFont::make(QStringLiteral("SansSerif"), 13), applicationFont})
              QFontMetrics(font).height();
          // In the order the main window uses them; its heading's icon is
          // read at the first painting.
          Resources::preload({QStringLiteral("text3395.png"), QStringLiteral("drawing.png"),
                              QStringLiteral("logo.png")});
      }) {}

StartupWarmUp::~StartupWarmUp() = default;

} // namespace brevoria
