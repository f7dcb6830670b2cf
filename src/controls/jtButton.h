#pragma once

#include "controls/ButtonColors.h"

#include <QColor>
#include <QPushButton>
#include <QString>

class QPainter;

namespace brevoria {

// The program's standard push button: a two-colour gradient face with a
// one-pixel edge in one of four corner styles ("1" all corners curved, "2"
// left end of a bar, "3" middle piece, "4" right end; any other text paints
// no face), a flat roll-over gradient and a flat pressed face. The setters
// only store; the colours show at the next painting.
class jtButton : public QPushButton {
    Q_OBJECT
public:
    explicit jtButton(QWidget* parent = nullptr);
    explicit jtButton(const QString& text, QWidget* parent = nullptr);

    void set_ColorTop(const QColor& color) { startColor = color; }
    QColor get_ColorTop() const { return startColor; }
    void set_ColorBottom(const QColor& color) { endColor = color; }
    QColor get_ColorBottom() const { return endColor; }
    void set_RollOverColorTop(const QColor& color) { startRollOverColor = color; }
    QColor get_RollOverColorTop() const { return startRollOverColor; }
    void set_RollOverColorBottom(const QColor& color) { endRollOverColor = color; }
    QColor get_RollOverColorBottom() const { return endRollOverColor; }
    void set_RoundIndex(int round) { iRound = round; }
    int get_RoundIndex() const { return iRound; }
    void set_Style(const QString& style) { iStyle = style; }
    QString get_Style() const { return iStyle; }

    // Face, roll-over and text colours in one call.
    void setColors(const ButtonColors& colors);
    ButtonColors colors() const;

    // A text the button carries for its action listeners.
    void setActionCommand(const QString& command) { actionCommand = command; }
    QString getActionCommand() const { return actionCommand; }

    // Sets the colour the text is drawn in (the palette's button text).
    void setForeground(const QColor& color);
    QColor foreground() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Draws the text and icon inside the margins; the face is already painted.
    virtual void paintLabel(QPainter& painter, const QRect& area);

private:
    QString iStyle = QStringLiteral("1");
    int iRound = 20;
    QColor startColor{252, 252, 252};
    QColor endColor{217, 217, 217};
    QColor startRollOverColor{238, 238, 238};
    QColor endRollOverColor{194, 193, 193};
    QColor pressedColor{208, 234, 228};
    float pct = 1.0F;
    QString actionCommand = QStringLiteral("EXIT");
    QMargins margin{5, 2, 5, 2};
};

} // namespace brevoria
