#include "base/Resources.h"

#include <QtTest>
#include <thread>

using namespace brevoria;

// Pictures decoded ahead on another thread, or read by name on first use,
// must come out exactly as Qt reads them itself, through both the pixmap and
// the icon.
class tst_resources : public QObject {
    Q_OBJECT
private slots:
    void preloadedMatchesRead_data();
    void preloadedMatchesRead();
};

void tst_resources::preloadedMatchesRead_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("large") << "text3395.png";
    QTest::newRow("window icon") << "drawing.png";
    QTest::newRow("small") << "logo.png";
    // Nothing to read: null either way, never a stale picture.
    QTest::newRow("missing") << "no-such-picture.png";
}

void tst_resources::preloadedMatchesRead() {
    QFETCH(QString, name);
    Resources::load();
    const QImage read = QPixmap(Resources::path(name)).toImage();
    const QIcon readIcon(Resources::path(name));
    QCOMPARE(Resources::pixmap(name).toImage(), read);

    std::thread([&] { Resources::preload({name}); }).join();

    QCOMPARE(Resources::pixmap(name).toImage(), read);
    const QIcon icon = Resources::icon(name);
    QCOMPARE(icon.isNull(), readIcon.isNull());
    QCOMPARE(icon.availableSizes(), readIcon.availableSizes());
    for (const QSize& size : readIcon.availableSizes())
        QCOMPARE(icon.pixmap(size).toImage(), readIcon.pixmap(size).toImage());
    if (!readIcon.isNull())
        QCOMPARE(icon.pixmap(QSize(16, 16)).toImage(), readIcon.pixmap(QSize(16, 16)).toImage());
}

QTEST_MAIN(tst_resources)
#include "tst_resources.moc"
