#include "app/StartupWarmUp.h"

#include "base/Resources.h"

#include <QFontDatabase>
#include <QStringList>

namespace brevoria {

StartupWarmUp::StartupWarmUp()
    : m_thread([] {
          // Any query fills the whole database (the platform's font list)
          // once; later font look-ups on the main thread start from it.
          QFontDatabase::families();
          // In the order the main window uses them; its heading's icon is
          // read at the first painting.
          Resources::preload({QStringLiteral("text3395.png"), QStringLiteral("drawing.png"),
                              QStringLiteral("logo.png")});
      }) {}

StartupWarmUp::~StartupWarmUp() = default;

} // namespace brevoria
