#pragma once

#include <QColor>
#include <QLineEdit>

namespace brevoria {

// What myTextBox and MyDecimalField share: a filled rounded background
// under the ordinary field (the platform paints no background of its own),
// the focus keys of the program's entry fields, and their 13-pixel font.
class RoundedField : public QLineEdit {
    Q_OBJECT
public:
    // The fully transparent colour the fields give the platform as background.
    static QColor transparentBase() { return QColor(125, 0, 0, 0); }

    QColor get_ColorBackground() const { return startColor; }
    // Stored only; shows at the next painting.
    void set_ColorBackground(const QColor& color) { startColor = color; }
    int get_RoundIndex() const { return iRound; }
    void set_RoundIndex(int round) { iRound = round; }

    // An opaque field is the ordinary platform field without the rounded shape.
    void setOpaque(bool opaque);
    bool isOpaque() const { return m_opaque; }

protected:
    explicit RoundedField(QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int iRound = 10;
    QColor startColor{252, 252, 252};
    bool m_opaque = false;
};

} // namespace brevoria
