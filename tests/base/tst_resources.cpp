#include "base/Resources.h"

#include <QtTest>

using namespace brevoria;

// Pictures read by name must come out exactly as Qt reads them itself,
// through both the pixmap and the icon.
class tst_resources : public QObject {
    Q_OBJECT
private slots:
    void readAsQtReadsThem_data();
    void readAsQtReadsThem();
};

void tst_resources::readAsQtReadsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("large") << "text3395.png";
    QTest::newRow("window icon") << "drawing.png";
    QTest::newRow("small") << "logo.png";
    // Nothing to read: null either way.
    QTest::newRow("missing") << "no-such-picture.png";
}

void tst_resources::readAsQtReadsThem() {
    QFETCH(QString, name);
    Resources::load();
    const QImage read = QPixmap(Resources::path(name)).toImage();
    const QIcon readIcon(Resources::path(name));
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
