#pragma once

#include "controls/ProgramColors.h"

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QString>

class QPainter;

namespace brevoria {

// Section button of the main window: a face of two gradient bands (top to
// middle, middle to bottom colour) and, while StatusText is not empty, an
// outlined badge with that text at the right end. The setters only store;
// the values show at the next painting.
class MyMenuButton : public QPushButton {
    Q_OBJECT
public:
    explicit MyMenuButton(QWidget* parent = nullptr);
    explicit MyMenuButton(const QString& text, QWidget* parent = nullptr);

    void setColor1(const QColor& color) { color1 = color; }
    QColor getColor1() const { return color1; }
    void setColor2(const QColor& color) { color2 = color; }
    QColor getColor2() const { return color2; }
    void setColor3(const QColor& color) { color3 = color; }
    QColor getColor3() const { return color3; }
    void setStatusText(const QString& text) { StatusText = text; }
    QString getStatusText() const { return StatusText; }

    // Sets the colour the text is drawn in (the palette's button text).
    void setForeground(const QColor& color);
    QColor foreground() const;

    // Draws the text left-aligned, indent pixels in, and no platform border
    // (a section button of a column). A negative indent leaves both to the
    // platform style.
    void setTextIndent(int indent) { TextIndent = indent; }
    int textIndent() const { return TextIndent; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static QFont sansSerif13();
    // FontFocus while pressed or under the pointer, FontStandard otherwise.
    void applyStateFont();
    // The two gradient bands, flat in the middle colour while pressed.
    void paintFace(QPainter& painter) const;
    // The outlined status text at the right end.
    void paintBadge(QPainter& painter) const;
    // The platform's text (and, without a text indent, border) on top.
    void paintLabel(QPainter& painter) const;

    QColor color1 = ProgramColors::slate;
    QColor color2 = ProgramColors::slate;
    QColor color3 = ProgramColors::slate;
    QString StatusText;
    int TextIndent = -1;
    QFont FontStandard = sansSerif13();
    QFont FontFocus = sansSerif13();
};

} // namespace brevoria
