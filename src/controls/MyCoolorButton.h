#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

namespace brevoria {

// Push button with a glossy face: a start-to-end gradient clipped to a
// rounded rectangle, a one-pixel edge and a light inner line. The setters
// only store; the colours show at the next painting.
class MyCoolorButton : public QPushButton {
    Q_OBJECT
public:
    explicit MyCoolorButton(QWidget* parent = nullptr);
    explicit MyCoolorButton(const QString& text, QWidget* parent = nullptr);

    void setStartColor(const QColor& color) { startColor = color; }
    QColor getStartColor() const { return startColor; }
    void setEndColor(const QColor& color) { endColor = color; }
    QColor getEndColor() const { return endColor; }
    QString getiStyle() const { return iStyle; }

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

private:
    const QString iStyle = QStringLiteral("1");
    QColor startColor{252, 252, 252};
    QColor endColor{217, 217, 217};
    QColor rollOverColor{209, 224, 233};
    QColor pressedColor{208, 234, 228};
    float pct = 1.0F;
    static constexpr int outerRoundRectSize = 6;
    static constexpr int innerRoundRectSize = 4;
    QString actionCommand = QStringLiteral("EXIT");
};

} // namespace brevoria
