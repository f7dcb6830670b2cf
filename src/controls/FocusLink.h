#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace brevoria {

// The explicit next control of one control (see FocusKeys::setNext): a
// child object of the control that also sends its Tab key there.
class FocusLink : public QObject {
    Q_OBJECT
public:
    explicit FocusLink(QWidget* control);

    static FocusLink* of(const QWidget* control);

    void setNext(QWidget* next) { m_next = next; }
    QWidget* next() const { return m_next; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_control;
    QPointer<QWidget> m_next;
};

} // namespace brevoria
