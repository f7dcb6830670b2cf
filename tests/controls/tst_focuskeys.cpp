/*
 * Checks that an explicit next control set with FocusKeys::setNext replaces the plain tab chain
 * for each entry field's forward keys, while backward keys still follow the chain. Form lays out
 * four widgets in the tab order before, field, after, far, links the field to far, shows the
 * window and focuses the field. Each test then clicks one key and reads QApplication::focusWidget.
 * A link to a disabled or deleted control falls back to the chain and lands on after.
 */
#include "controls/FocusKeys.h"
#include "controls/MyComboBox.h"
#include "controls/MyDateField.h"
#include "controls/MyDecimalField.h"
#include "controls/myTextBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace brevoria;

namespace {

// before -> field -> after -> far along the tab chain; the field names far
// as its explicit next control.
struct Form {
    // Owns the window and, through Qt parenting, every widget below it; the field is reparented
    // into it in the constructor.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* before = new QLineEdit(window.get());
    QWidget* field;
    QLineEdit* after = new QLineEdit(window.get());
    QPushButton* far = new QPushButton(QStringLiteral("far"), window.get());

    explicit Form(QWidget* f) : field(f) {
        field->setParent(window.get());
        QWidget::setTabOrder(before, field);
        QWidget::setTabOrder(field, after);
        QWidget::setTabOrder(after, far);
        // Stacks the widgets 30 pixels apart so each one is visible and can take focus.
        int y = 0;
        for (QWidget* w : {static_cast<QWidget*>(before), field, static_cast<QWidget*>(after),
                           static_cast<QWidget*>(far)}) {
            w->setGeometry(0, y, 200, 24);
            y += 30;
        }
        FocusKeys::setNext(field, far);
        window->resize(220, 130);
        window->show();
        window->activateWindow();
        // The tests read QApplication::focusWidget, so the window must be active before the field
        // is focused.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        field->setFocus(Qt::OtherFocusReason);
    }
};

QWidget* makeField(const QString& kind) {
    if (kind == QLatin1String("myTextBox"))
        return new myTextBox;
    if (kind == QLatin1String("MyDecimalField"))
        return new MyDecimalField;
    if (kind == QLatin1String("MyDateField"))
        return new MyDateField;
    // Any kind other than MyComboBox gets a plain QComboBox, which shows how the link works with
    // an unmodified widget.
    QComboBox* combo = kind == QLatin1String("MyComboBox") ? new MyComboBox : new QComboBox;
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    return combo;
}

} // namespace

class tst_focuskeys : public QObject {
    Q_OBJECT
private slots:
    void explicitNextControl_data();
    void explicitNextControl();
    void unusableNextFallsBackToTheChain();
};

void tst_focuskeys::explicitNextControl_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected"); // before, field, after or far
    // For the line-edit fields, every forward key skips after and lands on far, the linked
    // control. Up and Shift+Tab go back along the chain to before.
    for (const char* kind : {"myTextBox", "MyDecimalField", "MyDateField"}) {
        const QByteArray name(kind);
        QTest::newRow(name + " Enter") << kind << int(Qt::Key_Return) << 0 << "far";
        QTest::newRow(name + " keypad Enter")
            << kind << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "far";
        QTest::newRow(name + " Down") << kind << int(Qt::Key_Down) << 0 << "far";
        QTest::newRow(name + " Page Up") << kind << int(Qt::Key_PageUp) << 0 << "far";
        QTest::newRow(name + " Page Down") << kind << int(Qt::Key_PageDown) << 0 << "far";
        QTest::newRow(name + " Tab") << kind << int(Qt::Key_Tab) << 0 << "far";
        QTest::newRow(name + " Up goes back") << kind << int(Qt::Key_Up) << 0 << "before";
        QTest::newRow(name + " Shift+Tab goes back")
            << kind << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "before";
    }
    QTest::newRow("MyComboBox Enter") << "MyComboBox" << int(Qt::Key_Return) << 0 << "far";
    QTest::newRow("MyComboBox Tab") << "MyComboBox" << int(Qt::Key_Tab) << 0 << "far";
    QTest::newRow("MyComboBox Down stays") << "MyComboBox" << int(Qt::Key_Down) << 0 << "field";
    // A plain combo box follows its link with Tab; its other keys stay its own.
    QTest::newRow("QComboBox Tab") << "QComboBox" << int(Qt::Key_Tab) << 0 << "far";
    QTest::newRow("QComboBox Enter stays") << "QComboBox" << int(Qt::Key_Return) << 0 << "field";
    QTest::newRow("QComboBox Shift+Tab goes back")
        << "QComboBox" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "before";
}

void tst_focuskeys::explicitNextControl() {
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    Form form(makeField(kind));
    QCOMPARE(QApplication::focusWidget(), form.field);
    QTest::keyClick(form.field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const QMap<QString, QWidget*> widgets = {
        {"before", form.before}, {"field", form.field}, {"after", form.after}, {"far", form.far}};
    QCOMPARE(QApplication::focusWidget(), widgets.value(expected));
}

void tst_focuskeys::unusableNextFallsBackToTheChain() {
    Form form(new myTextBox);
    // While far exists and is enabled, nextOf gives it as the link.
    QCOMPARE(FocusKeys::nextOf(form.field), static_cast<QWidget*>(form.far));
    form.far->setEnabled(false);
    // With far disabled, Enter moves along the plain chain to after.
    QTest::keyClick(form.field, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.after));
    // A removed or deleted next control leaves the plain chain.
    form.far->setEnabled(true);
    form.field->setFocus(Qt::OtherFocusReason);
    // Deleting far removes it from the window's children, so the window's own destruction does not
    // delete it again. Clearing the member leaves Form with no dangling pointer.
    delete form.far;
    form.far = nullptr;
    // Once the linked widget is gone, nextOf reports nullptr, and Tab follows the plain chain.
    QCOMPARE(FocusKeys::nextOf(form.field), nullptr);
    QTest::keyClick(form.field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.after));
}

QTEST_MAIN(tst_focuskeys)
#include "tst_focuskeys.moc"
