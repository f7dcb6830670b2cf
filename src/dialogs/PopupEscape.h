#pragma once

#include <QObject>

class QWidget;

namespace brevoria {

// Escape while a popup opened from a window is open (a combo box's list, a
// context menu) belongs to that popup alone: the window's own Escape
// shortcut does not see it, and the popup closes itself. A child of the
// window; it watches the application's events while it lives.
class PopupEscape : public QObject {
    Q_OBJECT
public:
    explicit PopupEscape(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether popup was opened from the window, through any popups between
    // (a submenu opens from its menu).
    bool openedFrom(const QWidget* popup) const;

    QWidget* m_window;
};

} // namespace brevoria
