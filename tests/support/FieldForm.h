/*
 * Puts a field between two plain line edits in a window, stacked at y 0, 30 and 60. The tab order
 * runs before, field, after, and the window is shown and activated so that focus and key events
 * reach the field.
 */
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>

namespace brevoria::test {

// The field under test between two plain fields, in a shown, active window.
template <class Field = QWidget> struct FieldForm {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* before = new QLineEdit(window.get());
    Field* field;
    QLineEdit* after = new QLineEdit(window.get());

    explicit FieldForm(Field* f, int fieldHeight = 24) : field(f) {
        field->setParent(window.get());
        QWidget::setTabOrder(before, field);
        QWidget::setTabOrder(field, after);
        before->setGeometry(0, 0, 100, 24);
        field->setGeometry(0, 30, 200, fieldHeight);
        after->setGeometry(0, 60, 100, 24);
        window->resize(220, 100);
        window->show();
        window->activateWindow();
        // On failure QVERIFY returns from the constructor and leaves the test marked failed.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void focus(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        // Fails the test unless focus really landed on w.
        QCOMPARE(QApplication::focusWidget(), w);
    }
};

} // namespace brevoria::test
