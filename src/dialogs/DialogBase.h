#pragma once

#include <QDialog>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QLabel;
class QShortcut;

namespace brevoria {

// What every program dialog shares: no title text, the window icon, the
// Escape rule the dialog chooses, a close control that never touches the
// dialog's own flags, no default button (Enter belongs to the fields), and
// helpers for absolute placement and captions.
class DialogBase : public QDialog {
    Q_OBJECT
public:
    // The window's close control and QDialog's own reject paths close the
    // dialog and touch nothing else (a saved flag keeps its value).
    void reject() override;

    // Centres the dialog on the screen and runs it modally.
    static int execCentred(QDialog& dialog);

protected:
    explicit DialogBase(QWidget* owner, bool modal = true);

    // The program's window icon, drawing.png.
    void applyWindowIcon();
    // Escape runs handler (for example close, or first cancel a line being
    // edited); while a list or menu of the dialog is open, Escape closes only
    // that. Without a handler Escape does nothing at all.
    void setEscapeHandler(std::function<void()> handler);
    // Enter and Return never press a button of this dialog.
    void clearDefaultButtons();

    // Names a control and puts it at absolute bounds.
    template <class W> static W* place(W* widget, const char* name, const QRect& bounds) {
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(bounds);
        return widget;
    }
    // A right-aligned caption; captions made here can be evened out together.
    QLabel* caption(QWidget* parent, const char* name, const QString& text, const QRect& bounds);
    // Gives every caption the largest pixel size at which all of them fit
    // their fixed bounds (the platform's font may be wider than they allow).
    void evenCaptions();
    static QFont tahoma(int pixelSize, bool bold, bool italic = false);

    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> escapeHandler;
    QShortcut* escapeShortcut = nullptr;
    QList<QLabel*> captions;
};

} // namespace brevoria
