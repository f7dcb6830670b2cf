#include "FlatPicture.h"
#include "base/PictureFile.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using namespace brevoria;

class tst_picturefile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QImageReader::setAllocationLimit(test::kPictureLimitMegabytes); }
    void cleanup() { QImageReader::setAllocationLimit(test::kPictureLimitMegabytes); }
    void largePictureReadsAtTheAskedSize_data();
    void largePictureReadsAtTheAskedSize();
    void wholeAsQtCountsIt_data();
    void wholeAsQtCountsIt();
};

void tst_picturefile::largePictureReadsAtTheAskedSize_data() {
    test::largePictureRows();
}

// A picture Qt refuses to decode whole reads at the size asked, each side
// reduced on its own, and holds the picture's colour all over.
void tst_picturefile::largePictureReadsAtTheAskedSize() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const test::LargePicture picture = test::writeLargePicture(folder.path());
    QVERIFY(!picture.path.isEmpty());
    QVERIFY(QImageReader(picture.path).read().isNull());
    const QImage read = PictureFile::read(picture.path, QSize(200, 283));
    QCOMPARE(read.size(), QSize(200, 283));
    QVERIFY(test::allOfColour(read, read.rect(), picture.colour));
    QVERIFY(!PictureFile::fitsWhole(picture.path));
}

void tst_picturefile::wholeAsQtCountsIt_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("fits"); // within a limit of 1 MB as Qt counts it
    // Qt counts at least 4 bytes a pixel: 512 x 512 pixels take 1 MB.
    const QColor grey(96, 96, 96);
    const QColor orange(200, 60, 0);
    QTest::newRow("grey, 1 MB") << int(QImage::Format_Grayscale8) << QSize(512, 512) << grey
                                << true;
    QTest::newRow("grey, a row more")
        << int(QImage::Format_Grayscale8) << QSize(512, 513) << grey << false;
    QTest::newRow("16-bit grey, a row more")
        << int(QImage::Format_Grayscale16) << QSize(512, 513) << grey << false;
    QTest::newRow("indexed, a column more")
        << int(QImage::Format_Indexed8) << QSize(513, 512) << orange << false;
    QTest::newRow("one bit, 1 MB")
        << int(QImage::Format_Mono) << QSize(512, 512) << QColor(Qt::black) << true;
    QTest::newRow("one bit, a row more")
        << int(QImage::Format_Mono) << QSize(512, 513) << QColor(Qt::black) << false;
    QTest::newRow("colour, a row more")
        << int(QImage::Format_RGB32) << QSize(512, 513) << orange << false;
}

// Whether a picture fits whole is judged as Qt judges it, and a picture read
// at its own size comes whole where it fits, else reduced to within the limit.
void tst_picturefile::wholeAsQtCountsIt() {
    QFETCH(int, format);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    QFETCH(bool, fits);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("logo.png"));
    QVERIFY(test::writeFlatPicture(path, size, QImage::Format(format), colour));
    QImageReader::setAllocationLimit(1);
    QCOMPARE(QImageReader(path).read().isNull(), !fits);
    const QImage read = PictureFile::read(path);
    if (fits) {
        QCOMPARE(read.size(), size);
    } else {
        QVERIFY(read.width() <= size.width() && read.height() <= size.height());
        QVERIFY2(qint64(read.width()) * read.height() * 4 <= 1 << 20,
                 qPrintable(QStringLiteral("%1 x %2").arg(read.width()).arg(read.height())));
        // No smaller than the limit needs.
        QVERIFY(read.width() >= size.width() * 0.98 && read.height() >= size.height() * 0.98);
    }
    QVERIFY(test::allOfColour(read, read.rect(), colour));
    QCOMPARE(PictureFile::fitsWhole(path), fits);
}

QTEST_MAIN(tst_picturefile)
#include "tst_picturefile.moc"
