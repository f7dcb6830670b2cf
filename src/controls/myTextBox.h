#pragma once

#include <QColor>
#include <QLineEdit>

namespace brevoria {

// Single-line text field with a rounded filled background and the focus keys
// of the program's entry fields.
class myTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit myTextBox(QWidget* parent = nullptr);

    QColor get_ColorBackground() const { return startColor; }
    // Stored only; shows at the next painting.
    void set_ColorBackground(const QColor& color) { startColor = color; }
    int get_RoundIndex() const { return iRound; }
    void set_RoundIndex(int round) { iRound = round; }

    // An opaque field is the ordinary platform field without the rounded shape.
    void setOpaque(bool opaque);
    bool isOpaque() const { return m_opaque; }

    QSize sizeHint() const override { return {200, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int iRound = 10;
    QColor startColor{252, 252, 252};
    bool m_opaque = false;
};

} // namespace brevoria
