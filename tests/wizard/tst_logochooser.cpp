/*
 * Tests the wizard's logo step: parsing of the typed sizes, the cropped preview picture, how
 * typing and the file chooser change the preview, and what Saveparameters writes to the Settings
 * table. The pure functions parseSize and visible are checked on their own. The page tests each
 * build a test::TestDatabase first. Its rows point Logo at logo.png in the database folder and set
 * LogoW to 50 and LogoH to 40, which is why an untouched page shows a 50 x 40 preview. init and
 * cleanup make and drop a fresh test::ClassWideValues around each test.
 */
#include "ClassWideValues.h"
#include "FileChooserAnswer.h"
#include "FlatPicture.h"
#include "LogCapture.h"
#include "ModalScript.h"
#include "TestDatabase.h"
#include "controls/jtButton.h"
#include "db/conn.h"
#include "wizard/LogoChooser.h"
#include "wizard/LogoPreview.h"
#include "wizard/pnlStep4.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>
#include <optional>

using namespace brevoria;

namespace {

// The fixed seed gives the same picture for the same size on every call. OR-ing in 0xff000000 sets
// alpha to full, so formats with and without alpha still compare equal after conversion.
QImage noise(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    QRandomGenerator random(42);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

// Reads one Settings value by its Parameter name; a missing row gives an empty QString, the same
// as a stored empty text.
QString logoSetting(const char* key) {
    return conn::VratiPoljeBaza(QStringLiteral("Settings"), QStringLiteral("Value"),
                                QStringLiteral("WHERE Parameter = ?"), {QLatin1String(key)})
        .value_or(QString());
}

QSize previewSize(const pnlStep4& page) {
    return page.chooser()->preview()->pixmap().size();
}

// Replaces the text as a user would, with select-all, then Backspace, then one key per character;
// an empty text just leaves the field empty.
void retype(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

class TestLogoChooser : public QObject {
    Q_OBJECT
private slots:
    // Caps image reading at the shared test limit for the whole class, so the large pictures below
    // must load within it.
    void initTestCase() { QImageReader::setAllocationLimit(test::kPictureLimitMegabytes); }
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void parseSize_data();
    void parseSize();
    void fittingPictureIsTheFastScale();
    void shownRegionEqualsThatOfTheFastScale_data();
    void shownRegionEqualsThatOfTheFastScale();
    void previewFollowsTypingKeyByKey();
    void unparsableSizesKeepThePreview_data();
    void unparsableSizesKeepThePreview();
    void missingFileGivesAnEmptyPreview();
    void saveStoresTheThreeTextsAsTyped();
    void missingLogoRowKeepsInitialTexts();
    void chooserTakesTheNativePath();
    void chooserCancelChangesNothing();
    void chosenNonPictureKeepsThePreview();
    void largePictureIsShown_data();
    void largePictureIsShown();

private:
    // Engaged only while a test runs: init constructs it and cleanup destroys it, so its lifetime
    // brackets every single test.
    std::optional<test::ClassWideValues> kept;
};

void TestLogoChooser::parseSize_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("parses");
    QTest::newRow("digits") << "120" << 120 << true;
    QTest::newRow("plus sign") << "+5" << 5 << true;
    QTest::newRow("minus sign") << "-3" << -3 << true;
    QTest::newRow("largest") << "2147483647" << 2147483647 << true;
    // One past the largest int must fail rather than wrap. Blanks, letters, fractions, grouping,
    // empty text and a lone sign fail too, while a leading plus or minus is accepted.
    QTest::newRow("beyond 32 bits") << "2147483648" << 0 << false;
    QTest::newRow("leading blank") << " 12" << 0 << false;
    QTest::newRow("trailing blank") << "12 " << 0 << false;
    QTest::newRow("letters") << "abc" << 0 << false;
    QTest::newRow("fraction") << "1.5" << 0 << false;
    QTest::newRow("grouping") << "1,000" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("sign alone") << "-" << 0 << false;
}

void TestLogoChooser::parseSize() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, parses);
    // The value is compared only when parsing succeeded; the 0 in failing rows is never read.
    const std::optional<int> parsed = LogoPreview::parseSize(text);
    QCOMPARE(parsed.has_value(), parses);
    if (parses)
        QCOMPARE(*parsed, value);
}

void TestLogoChooser::fittingPictureIsTheFastScale() {
    const QImage image = noise(400, 100, QImage::Format_ARGB32);
    // 400 x 100 scaled to 100 x 40 fits inside 380 x 230, so nothing is cropped and the result
    // must match a plain fast scale pixel for pixel.
    const QImage shown = LogoPreview::visible(image, 100, 40, {380, 230});
    QCOMPARE(shown.size(), QSize(100, 40));
    QCOMPARE(shown, image.scaled(100, 40, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void TestLogoChooser::shownRegionEqualsThatOfTheFastScale_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("format");
    QTest::newRow("both larger") << 1000 << 700 << int(QImage::Format_ARGB32);
    QTest::newRow("one pixel over, odd") << 381 << 233 << int(QImage::Format_RGB32);
    QTest::newRow("only wider") << 3000 << 50 << int(QImage::Format_ARGB32);
    QTest::newRow("only taller") << 90 << 2001 << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("shrunk in one axis") << 200 << 5000 << int(QImage::Format_RGB32);
    QTest::newRow("24-bit picture") << 500 << 4000 << int(QImage::Format_RGB888);
    QTest::newRow("beyond the blit's precision") << 500 << 40000 << int(QImage::Format_RGB32);
}

void TestLogoChooser::shownRegionEqualsThatOfTheFastScale() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, format);
    const QSize area(380, 230);
    // The source is always the same 400 x 100 noise; only the target size and the pixel format
    // change between rows.
    const QImage image = noise(400, 100, QImage::Format(format));
    const QImage full = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The label shows the left columns and the middle rows.
    const int top = height > area.height() ? (height - area.height()) / 2 : 0;
    const QImage expected =
        full.copy(0, top, std::min(width, area.width()), std::min(height, area.height()));
    const QImage shown = LogoPreview::visible(image, width, height, area);
    QCOMPARE(shown.size(), expected.size());
    // Both sides are converted to ARGB32 so RGB888, RGB32 and premultiplied rows compare by
    // colour, not by storage format.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
}

void TestLogoChooser::previewFollowsTypingKeyByKey() {
    test::TestDatabase db;
    noise(400, 100, QImage::Format_ARGB32).save(db.dir() + QStringLiteral("/logo.png"));
    pnlStep4 page;
    // The stored 50 x 40 size gives a 50 x 40 preview before any typing.
    QCOMPARE(previewSize(page), QSize(50, 40));
    auto* width = page.findChild<QLineEdit*>(QStringLiteral("tbW"));
    width->selectAll();
    QTest::keyClick(width, Qt::Key_Backspace);
    // Each key reparses the whole field: "1", "12" and "120" give widths 1, 12 and 120 while the
    // height stays 40.
    const QList<int> expected{1, 12, 120};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(width, QStringLiteral("120").at(i).toLatin1());
        QCOMPARE(previewSize(page).width(), expected[i]);
    }
    // Deleting again leaves the last size that parsed.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(width, Qt::Key_Backspace);
    // The backspaces leave "12", then "1", then ""; the empty text does not parse, so the width
    // stays at 1.
    QCOMPARE(previewSize(page), QSize(1, 40));
    // Enter in a size field only rebuilds the preview on its release.
    QTest::keyClick(width, Qt::Key_Return);
    QCOMPARE(width->text(), QString());
}

void TestLogoChooser::unparsableSizesKeepThePreview_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("leading blank") << "tbW"
                                   << " 12";
    QTest::newRow("letters") << "tbH"
                             << "abc";
}

void TestLogoChooser::unparsableSizesKeepThePreview() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    test::TestDatabase db;
    noise(400, 100, QImage::Format_ARGB32).save(db.dir() + QStringLiteral("/logo.png"));
    pnlStep4 page;
    // The bad text replaces 50 or 40 in one field, so the preview keeps its first 50 x 40 size.
    retype(page.findChild<QLineEdit*>(field), text);
    QCOMPARE(previewSize(page), QSize(50, 40));
    page.Saveparameters();
    // Saveparameters stores the field text as typed, so " 12" or "abc" is written unchanged even
    // though it never parsed.
    QCOMPARE(logoSetting(field == QLatin1String("tbW") ? "LogoW" : "LogoH"), text);
}

void TestLogoChooser::missingFileGivesAnEmptyPreview() {
    test::TestDatabase db;
    // A small 40 x 10 picture is enough; this test only cares whether the file exists.
    noise(40, 10, QImage::Format_ARGB32).save(db.dir() + QStringLiteral("/logo.png"));
    pnlStep4 page;
    QCOMPARE(previewSize(page), QSize(50, 40));
    QFile::remove(db.dir() + QStringLiteral("/logo.png"));
    // The rebuild after the file is gone clears the pixmap instead of keeping the old picture.
    retype(page.findChild<QLineEdit*>(QStringLiteral("tbW")), QStringLiteral("60"));
    QVERIFY(page.chooser()->preview()->pixmap().isNull());
}

void TestLogoChooser::saveStoresTheThreeTextsAsTyped() {
    test::TestDatabase db;
    pnlStep4 page;
    retype(page.findChild<QLineEdit*>(QStringLiteral("tbW")), QStringLiteral("abc"));
    retype(page.findChild<QLineEdit*>(QStringLiteral("tbH")), QString());
    page.Saveparameters();
    // Logo is stored with native separators, so on Windows the slash becomes a backslash; LogoW
    // keeps its letters and LogoH is stored as an empty text.
    QCOMPARE(logoSetting("Logo"), QDir::toNativeSeparators(db.dir() + QStringLiteral("/logo.png")));
    QCOMPARE(logoSetting("LogoW"), QStringLiteral("abc"));
    QCOMPARE(logoSetting("LogoH"), QString());
}

void TestLogoChooser::missingLogoRowKeepsInitialTexts() {
    test::TestDatabase db;
    db.exec("DELETE FROM Settings WHERE Parameter = 'Logo'");
    test::LogCapture log;
    pnlStep4 page;
    // Exactly one severe entry under the pnlStep4 category; with the row missing, the page keeps
    // the texts it starts with, checked below.
    QCOMPARE(log.severe(QStringLiteral("pnlStep4")), 1);
    QCOMPARE(page.chooser()->path(), QStringLiteral("Logo...."));
    QCOMPARE(page.chooser()->widthText(), QStringLiteral("100"));
    QCOMPARE(page.chooser()->heightText(), QStringLiteral("100"));
    QVERIFY(page.chooser()->preview()->pixmap().isNull());
    // The other two were not read either: untouched, they stay as stored,
    // and no row appears for the missing key.
    page.Saveparameters();
    QCOMPARE(logoSetting("LogoW"), QStringLiteral("50"));
    QCOMPARE(logoSetting("LogoH"), QStringLiteral("40"));
    // Saving must not create a Logo row for the key that was missing.
    QCOMPARE(db.count("SELECT COUNT(*) FROM Settings WHERE Parameter = 'Logo'"), 0);
}

void TestLogoChooser::chooserTakesTheNativePath() {
    test::TestDatabase db;
    const QString picture = db.dir() + QStringLiteral("/wide.png");
    noise(400, 100, QImage::Format_ARGB32).save(picture);
    pnlStep4 page;
    retype(page.findChild<QLineEdit*>(QStringLiteral("tbW")), QStringLiteral("100"));
    // Answers the chooser that the click opens with the new picture; finished() must be true once
    // the click returns.
    test::ModalScript script({test::answerFileChooser(picture)});
    QTest::mouseClick(page.findChild<jtButton*>(QStringLiteral("btnLogoPath")), Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(page.chooser()->path(), QDir::toNativeSeparators(picture));
    // With the width retyped to 100 and the stored height of 40, the new 400 x 100 picture shows
    // at 100 x 40.
    QCOMPARE(previewSize(page), QSize(100, 40));
}

void TestLogoChooser::chooserCancelChangesNothing() {
    test::TestDatabase db;
    pnlStep4 page;
    const QString before = page.chooser()->path();
    // An empty answer must leave the path text as it was.
    test::ModalScript script({test::answerFileChooser(QString())});
    QTest::mouseClick(page.findChild<jtButton*>(QStringLiteral("btnLogoPath")), Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(page.chooser()->path(), before);
}

void TestLogoChooser::chosenNonPictureKeepsThePreview() {
    test::TestDatabase db;
    noise(400, 100, QImage::Format_ARGB32).save(db.dir() + QStringLiteral("/logo.png"));
    const QString text = db.dir() + QStringLiteral("/notes.txt");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    pnlStep4 page;
    // Made after the page, so only messages logged while choosing the file are counted.
    test::LogCapture log;
    test::ModalScript script({test::answerFileChooser(text)});
    QTest::mouseClick(page.findChild<jtButton*>(QStringLiteral("btnLogoPath")), Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(page.chooser()->path(), QDir::toNativeSeparators(text));
    // The path still takes the text file, but the preview keeps the old 50 x 40 logo and nothing
    // severe is logged.
    QCOMPARE(previewSize(page), QSize(50, 40));
    QCOMPARE(log.severeTotal(), 0);
    page.Saveparameters();
    QCOMPARE(logoSetting("Logo"), QDir::toNativeSeparators(text));
}

void TestLogoChooser::largePictureIsShown_data() {
    test::largePictureRows();
}

// Chosen after another logo, a large picture takes its place in the preview,
// and so it does when the preview is rebuilt from the path.
void TestLogoChooser::largePictureIsShown() {
    test::TestDatabase db;
    // A flat 400 x 100 logo is shown before the large picture is chosen.
    QVERIFY(test::writeFlatPicture(db.dir() + QStringLiteral("/logo.png"), {400, 100},
                                   QImage::Format_RGB32, Qt::red));
    const test::LargePicture picture = test::writeLargePicture(db.dir());
    QVERIFY(!picture.path.isEmpty());
    pnlStep4 page;
    // 80 x 30 is set before choosing, so the large picture must appear at exactly that size.
    retype(page.findChild<QLineEdit*>(QStringLiteral("tbW")), QStringLiteral("80"));
    retype(page.findChild<QLineEdit*>(QStringLiteral("tbH")), QStringLiteral("30"));
    test::LogCapture log;
    test::ModalScript script({test::answerFileChooser(picture.path)});
    QTest::mouseClick(page.findChild<jtButton*>(QStringLiteral("btnLogoPath")), Qt::LeftButton);
    QVERIFY(script.finished());
    // Every pixel of the 80 x 30 preview must have the large picture's colour.
    const QRect shown(0, 0, 80, 30);
    QVERIFY(
        test::allOfColour(page.chooser()->preview()->pixmap().toImage(), shown, picture.colour));
    QCOMPARE(previewSize(page), shown.size());
    auto* height = page.findChild<QLineEdit*>(QStringLiteral("tbH"));
    // end(false) moves to the end without selecting, so one Backspace turns "30" into "3"; the
    // rebuild from the stored path gives 80 x 3.
    height->end(false);
    QTest::keyClick(height, Qt::Key_Backspace);
    QVERIFY(test::allOfColour(page.chooser()->preview()->pixmap().toImage(), {0, 0, 80, 3},
                              picture.colour));
    QCOMPARE(previewSize(page), QSize(80, 3));
    // Qt's file chooser may warn about the window system; the pictures give
    // no warning and no error.
    for (const test::LogCapture::Entry& entry : log.entries())
        QVERIFY2(entry.category != QLatin1String("qt.gui.imageio"), qPrintable(entry.message));
    QCOMPARE(log.severeTotal(), 0);
}

QTEST_MAIN(TestLogoChooser)
#include "tst_logochooser.moc"
