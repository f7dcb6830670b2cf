// The windows without a title show an empty title bar: the text that
// reaches the platform window, not only the widget's own title, is blank.
#include "TestDatabase.h"
#include "app/NewJFrame.h"
#include "dialogs/msgbox.h"
#include "editors/frmAddTax.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

using namespace brevoria;

namespace {

// What a title bar shows for a window's title: the platforms put the
// program's name in place of an empty one.
QString titleBarText(const QWindow* window) {
    const QString title = window->title();
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

} // namespace

class tst_windowtitles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void titleBarIsEmpty_data();
    void titleBarIsEmpty();
};

void tst_windowtitles::initTestCase() {
    QGuiApplication::setApplicationName(QStringLiteral("brevoria"));
}

using Make = std::function<std::unique_ptr<QWidget>()>;
Q_DECLARE_METATYPE(Make)

void tst_windowtitles::titleBarIsEmpty_data() {
    QTest::addColumn<Make>("make");
    QTest::newRow("message box") << Make([] {
        return std::unique_ptr<QWidget>(new msgbox(
            nullptr, true, QStringLiteral("Do you really want drop selected rows?"), false));
    });
    QTest::newRow("editor") << Make([] {
        frmAddTax::psActionSQL = QStringLiteral("INSERT");
        return std::unique_ptr<QWidget>(new frmAddTax(nullptr, true));
    });
    QTest::newRow("prototype window") << Make([] { return std::make_unique<NewJFrame>(); });
}

void tst_windowtitles::titleBarIsEmpty() {
    QFETCH(Make, make);
    test::TestDatabase db;
    const std::unique_ptr<QWidget> window = make();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->windowTitle(), QString());
    QVERIFY(window->windowHandle());
    QCOMPARE(titleBarText(window->windowHandle()).trimmed(), QString());

    // A title given and taken away again leaves the bar empty as well.
    window->setWindowTitle(QStringLiteral("Something"));
    QCOMPARE(titleBarText(window->windowHandle()), QStringLiteral("Something"));
    window->setWindowTitle(QString());
    QCOMPARE(titleBarText(window->windowHandle()).trimmed(), QString());
}

QTEST_MAIN(tst_windowtitles)
#include "tst_windowtitles.moc"
