// The Escape key of the dialog base: with a list or a menu of the dialog
// open, Escape closes that popup alone; without one it runs the dialog's
// Escape handler.
#include "Popups.h"

#include "dialogs/DialogBase.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QShortcut>
#include <QtTest>

using namespace brevoria;

namespace {

// A dialog that binds Escape, with a list and a text field.
class EscapeDialog : public DialogBase {
public:
    EscapeDialog() : DialogBase(nullptr, true) {
        list->setObjectName(QStringLiteral("list"));
        list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        list->setGeometry(10, 10, 150, 24);
        field->setObjectName(QStringLiteral("field"));
        field->setGeometry(10, 50, 150, 24);
        resize(200, 100);
        setEscapeHandler([this] { ++escapes; });
    }
    QComboBox* list = new QComboBox(this);
    QLineEdit* field = new QLineEdit(this);
    int escapes = 0;
};

// A window opened from the dialog (as the date picker is), with a list and
// an Escape shortcut of its own, which the dialog's rule leaves alone.
struct OtherWindow {
    QDialog* window;
    QComboBox* list;
    int escapes = 0;
    explicit OtherWindow(QWidget* owner) : window(new QDialog(owner)), list(new QComboBox(window)) {
        window->setModal(true);
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        list->setGeometry(10, 10, 150, 24);
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [this] { ++escapes; });
        window->resize(200, 60);
    }
};

void show(QWidget* window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The shortcuts follow the application's active window, which can come later.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

} // namespace

class tst_DialogBase : public QObject {
    Q_OBJECT
private slots:
    void escapeGoesToTheOpenPopup_data();
    void escapeGoesToTheOpenPopup();
};

void tst_DialogBase::escapeGoesToTheOpenPopup_data() {
    QTest::addColumn<QString>("popup");    // what is open when Escape is pressed
    QTest::addColumn<int>("firstEscapes"); // handler runs after the first Escape
    QTest::addColumn<int>("otherEscapes"); // runs of the other window's shortcut
    QTest::newRow("list opened with the mouse") << "mouse" << 0 << 0;
    QTest::newRow("list opened with F4") << "F4" << 0 << 0;
    QTest::newRow("list opened with Alt+Down") << "Alt+Down" << 0 << 0;
    QTest::newRow("context menu of the text field") << "menu" << 0 << 0;
    QTest::newRow("nothing open") << "none" << 1 << 0;
    // That window's list is not the dialog's: its own Escape shortcut still
    // fires, as it would without the dialog's rule.
    QTest::newRow("list of a window opened from the dialog") << "other" << 0 << 1;
}

void tst_DialogBase::escapeGoesToTheOpenPopup() {
    QFETCH(QString, popup);
    QFETCH(int, firstEscapes);
    QFETCH(int, otherEscapes);
    EscapeDialog dialog;
    show(&dialog);
    dialog.list->setCurrentIndex(1);
    dialog.field->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(dialog.field, QStringLiteral("typed"));
    OtherWindow other(&dialog);

    QWidget* target = dialog.field;
    if (popup == QLatin1String("mouse")) {
        QTest::mouseClick(dialog.list, Qt::LeftButton);
    } else if (popup == QLatin1String("F4") || popup == QLatin1String("Alt+Down")) {
        dialog.list->setFocus(Qt::TabFocusReason);
        if (popup == QLatin1String("F4"))
            QTest::keyClick(dialog.list, Qt::Key_F4);
        else
            QTest::keyClick(dialog.list, Qt::Key_Down, Qt::AltModifier);
    } else if (popup == QLatin1String("menu")) {
        QVERIFY(test::openContextMenu(dialog.field));
    } else if (popup == QLatin1String("other")) {
        show(other.window);
        QTest::mouseClick(other.list, Qt::LeftButton);
    }
    if (popup != QLatin1String("none")) {
        QTRY_VERIFY(QApplication::activePopupWidget());
        target = test::popupKeyTarget();
    }
    QTest::keyClick(target, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(dialog.escapes, firstEscapes);
    QCOMPARE(other.escapes, otherEscapes);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.list->currentText(), QStringLiteral("two"));
    QCOMPARE(dialog.field->text(), QStringLiteral("typed"));
    if (popup == QLatin1String("other"))
        return;

    // With the popup closed, Escape is the dialog's again.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    QCOMPARE(dialog.escapes, firstEscapes + 1);
}

QTEST_MAIN(tst_DialogBase)
#include "tst_dialogbase.moc"
