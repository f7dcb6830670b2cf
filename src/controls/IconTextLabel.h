#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace brevoria {

// A picture, a space and the label's text in one row, in the label's font
// and text colour, laid out as running text lays out a middle-aligned
// picture: the line holds the text and the picture (its middle a quarter of
// the x-height above the baseline), the picture is centred on the line and
// the line is centred in the label in whole pixels. Painted directly, so no
// text document is built for it. The picture is one of the program's own,
// read when the label is made and drawn at the given size.
class IconTextLabel : public QLabel {
    Q_OBJECT
public:
    IconTextLabel(const QString& pictureName, const QSize& pictureSize, const QString& text,
                  QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Row {
        qreal ascent;
        qreal descent;
        qreal height;
    };
    Row row() const;
    QString spacedText() const;

    QSize PictureSize;
    QPixmap Picture;
};

} // namespace brevoria
