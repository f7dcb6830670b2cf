#pragma once

#include <QColor>
#include <QLineEdit>

namespace brevoria {

// Right-aligned number field: shows its text unchanged until it loses the
// focus, then rewrites it as the locale's two-decimal number (text that does
// not read as a number becomes 0). Entering it selects the whole text.
class MyDecimalField : public QLineEdit {
    Q_OBJECT
public:
    explicit MyDecimalField(QWidget* parent = nullptr);

    QColor get_ColorBackground() const { return startColor; }
    // Stored only; shows at the next painting.
    void set_ColorBackground(const QColor& color) { startColor = color; }
    int get_RoundIndex() const { return iRound; }
    void set_RoundIndex(int round) { iRound = round; }

    // An opaque field is the ordinary platform field without the rounded shape.
    void setOpaque(bool opaque);
    bool isOpaque() const { return m_opaque; }

    QSize sizeHint() const override { return {200, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int iRound = 10;
    QColor startColor{252, 252, 252};
    bool m_opaque = false;
    bool m_keepSelectionOnPress = false;
};

} // namespace brevoria
