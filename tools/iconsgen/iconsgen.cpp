// Draws the program's icons with QPainter into the folder given on the
// command line. Every picture is made here from simple shapes.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

// Every icon is drawn on a 32 x 32 canvas and scaled to its size.
void save(const QDir& out, const QString& name, int size, const Draw& draw) {
    // Filled transparent first, so any part that no shape covers stays clear in the PNG.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size / 32 lets every draw function use 32-unit coordinates. For 200 pixels the
    // factor is 6.25, so the point (16, 16) lands at (100, 100).
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    // Painting is ended before the image is written, so the file holds every stroke.
    p.end();
    // The image format follows the .png suffix of the name.
    image.save(out.filePath(name));
    QTextStream(stdout) << out.filePath(name) << Qt::endl;
}

// A sheet of paper with a folded corner.
void sheet(QPainter& p, const QRectF& r, const QColor& paper, const QColor& edge) {
    // The fold is 28 percent of the width: on a 20-wide sheet, 5.6 units are cut from the
    // top-right corner.
    const qreal fold = r.width() * 0.28;
    QPainterPath path;
    // The outline runs clockwise from the top-left and cuts the corner diagonally, from fold units
    // left of the right edge to fold units below the top.
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(paper);
    p.drawPath(path);
    // The folded triangle is drawn over the outline, filled with a shade from darker(115), so it
    // looks like the back of the page.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(paper.darker(115));
    p.drawPath(corner);
}

void textLines(QPainter& p, qreal x, qreal y, qreal w, int count, qreal step, const QColor& c) {
    p.setPen(QPen(c, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(x, y + i * step),
                   QPointF(x + w * (i % 3 == 2 ? 0.6 : 1.0), y + i * step));
}

// The program's picture: an invoice sheet with a blue "B" seal.
void picture(QPainter& p) {
    sheet(p, QRectF(5, 2.5, 20, 26), QColor(252, 252, 252), QColor(44, 62, 80));
    p.setPen(QPen(QColor(41, 128, 185), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 7), QPointF(15, 7));
    textLines(p, 8, 11.5, 13, 4, 2.6, QColor(127, 140, 141));
    p.setPen(QPen(QColor(39, 174, 96), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 23.5), QPointF(21, 23.5));
    // The gradient centre sits 1.5 units up and left of the circle's centre (24, 23), so the seal
    // is lighter at its top-left.
    QRadialGradient seal(QPointF(22.5, 21.5), 8);
    seal.setColorAt(0, QColor(93, 173, 226));
    seal.setColorAt(1, QColor(21, 101, 160));
    p.setPen(QPen(QColor(255, 255, 255), 1.2));
    p.setBrush(seal);
    p.drawEllipse(QPointF(24, 23), 6.5, 6.5);
    // The font is asked for by family name; if it is not installed, Qt's font matching picks
    // another.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Pixel size is in canvas units, so 9 becomes about 56 pixels at 200 and stays 9 at 32.
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(Qt::white);
    // The 13 x 13 text box from (17.5, 16.5) is centred on (24, 23), the seal's centre.
    p.drawText(QRectF(17.5, 16.5, 13, 13), Qt::AlignCenter, QStringLiteral("B"));
}

// Each bar reaches half the radius each way from c: for r 7 at (22, 22), it runs from 18.5 to
// 25.5.
void plus(QPainter& p, const QPointF& c, qreal r, const QColor& color) {
    p.setPen(QPen(color.darker(130), 1.0));
    p.setBrush(color);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - r * 0.5, c.y()), QPointF(c.x() + r * 0.5, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r * 0.5), QPointF(c.x(), c.y() + r * 0.5));
}

void insertNew(QPainter& p) {
    sheet(p, QRectF(5, 3, 18, 24), QColor(250, 250, 250), QColor(60, 70, 80));
    textLines(p, 8, 10, 11, 4, 3, QColor(150, 160, 170));
    // The circle reaches 29 on both axes, so it covers the lower right corner of the sheet, which
    // ends at 23 and 27.
    plus(p, QPointF(22, 22), 7, QColor(46, 204, 113));
}

void updateNew(QPainter& p) {
    sheet(p, QRectF(5, 3, 18, 24), QColor(250, 250, 250), QColor(60, 70, 80));
    textLines(p, 8, 10, 11, 4, 3, QColor(150, 160, 170));
    // A pencil lying across the sheet.
    p.save();
    // After translate and rotate(-45), the pencil is drawn along its own x axis, pointing up and
    // right. save and restore keep the turn off later drawing.
    p.translate(21, 19);
    p.rotate(-45);
    p.setPen(QPen(QColor(120, 80, 20), 0.8));
    p.setBrush(QColor(241, 196, 15));
    // Body from -9 to 5, eraser from -12 to -9, wooden tip from 5 to 10, and the lead dot at 9.2.
    p.drawRect(QRectF(-9, -2.5, 14, 5));
    p.setBrush(QColor(231, 76, 60));
    p.drawRect(QRectF(-12, -2.5, 3, 5));
    QPainterPath tip;
    tip.moveTo(5, -2.5);
    tip.lineTo(10, 0);
    tip.lineTo(5, 2.5);
    tip.closeSubpath();
    p.setBrush(QColor(245, 222, 179));
    p.drawPath(tip);
    p.setBrush(QColor(44, 62, 80));
    p.drawEllipse(QPointF(9.2, 0), 0.9, 0.9);
    p.restore();
}

void deleteIcon(QPainter& p) {
    // A waste bin with a red cross.
    p.setPen(QPen(QColor(90, 100, 110), 1.0));
    // The vertical gradient runs from y 8 to 29, the bin's top and bottom.
    QLinearGradient g(0, 8, 0, 29);
    g.setColorAt(0, QColor(236, 240, 241));
    g.setColorAt(1, QColor(189, 195, 199));
    p.setBrush(g);
    QPainterPath bin;
    bin.moveTo(7, 9);
    bin.lineTo(25, 9);
    bin.lineTo(23, 29);
    bin.lineTo(9, 29);
    bin.closeSubpath();
    p.drawPath(bin);
    p.setBrush(QColor(149, 165, 166));
    // The lid and its handle share the grey brush and the outline pen set above.
    p.drawRoundedRect(QRectF(5, 5.5, 22, 3.5), 1.2, 1.2);
    p.drawRect(QRectF(13, 3, 6, 2.5));
    p.setPen(QPen(QColor(231, 76, 60), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.5, 14), QPointF(20.5, 24));
    p.drawLine(QPointF(20.5, 14), QPointF(11.5, 24));
}

// The triangle points along +x in local units, 4.5 ahead and 3 behind the anchor. angleDeg turns
// it clockwise, because screen y grows downward.
void arrowHead(QPainter& p, const QPointF& at, qreal angleDeg, const QColor& c) {
    p.save();
    p.translate(at);
    p.rotate(angleDeg);
    QPainterPath head;
    head.moveTo(4.5, 0);
    head.lineTo(-3, -4.5);
    head.lineTo(-3, 4.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
    p.restore();
}

void refresh(QPainter& p) {
    const QColor c(41, 128, 185);
    p.setPen(QPen(c, 3.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(6, 6, 20, 20);
    // drawArc takes sixteenths of a degree, counted counter-clockwise from 3 o'clock. The arcs
    // cover 30 to 170 and 210 to 350 degrees, leaving gaps at 0 and 180.
    p.drawArc(ring, 30 * 16, 140 * 16);
    p.drawArc(ring, 210 * 16, 140 * 16);
    // Maps degrees to a point on the pen's centre line, radius 10 about (16, 16); sin is
    // subtracted because screen y grows downward.
    const auto onRing = [](qreal deg) {
        const qreal a = deg * M_PI / 180.0;
        return QPointF(16 + 10 * std::cos(a), 16 - 10 * std::sin(a));
    };
    // 90 + 10 - 180 + 180 is 100, which is the second head's -80 turned by 180. Both heads point
    // on in the counter-clockwise direction at their arc's end.
    arrowHead(p, onRing(170), 90 + 10 - 180 + 180, c);
    arrowHead(p, onRing(350), -90 + 10, c);
}

void printer(QPainter& p) {
    // Paper going in at the top.
    p.setPen(QPen(QColor(90, 100, 110), 0.8));
    p.setBrush(QColor(255, 255, 255));
    // The incoming paper is drawn first, so the body from y 11 covers its lower part.
    p.drawRect(QRectF(9, 3, 14, 10));
    // Body.
    QLinearGradient g(0, 11, 0, 24);
    g.setColorAt(0, QColor(108, 122, 137));
    g.setColorAt(1, QColor(52, 73, 94));
    p.setPen(QPen(QColor(44, 62, 80), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 11, 26, 13), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 204, 113));
    p.drawEllipse(QPointF(25, 15), 1.3, 1.3);
    // Printed page coming out.
    p.setPen(QPen(QColor(90, 100, 110), 0.8));
    p.setBrush(QColor(255, 255, 255));
    // The outgoing page is drawn after the body, so it sits in front of it.
    p.drawRect(QRectF(8, 19, 16, 10));
    textLines(p, 10.5, 22.5, 11, 2, 3, QColor(41, 128, 185));
}

void invoices(QPainter& p) {
    sheet(p, QRectF(6, 2, 20, 27), QColor(252, 252, 252), QColor(44, 62, 80));
    p.setPen(QPen(QColor(41, 128, 185), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 7), QPointF(16, 7));
    textLines(p, 9, 12, 13, 4, 3, QColor(127, 140, 141));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(QColor(39, 174, 96));
    p.drawText(QRectF(14, 20, 11, 8), Qt::AlignCenter, QStringLiteral("$"));
}

void person(QPainter& p, const QPointF& at, qreal scale, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The head is a circle of radius 4.2 × scale at `at`; the body is a rounded rectangle starting
    // 5.5 × scale below it.
    p.drawEllipse(QPointF(at.x(), at.y()), 4.2 * scale, 4.2 * scale);
    QPainterPath body;
    body.addRoundedRect(QRectF(at.x() - 7.5 * scale, at.y() + 5.5 * scale, 15 * scale, 9 * scale),
                        6 * scale, 6 * scale);
    p.drawPath(body);
}

void customers(QPainter& p) {
    // The smaller, lighter figure is drawn first, so the larger one in front overlaps it.
    person(p, QPointF(21, 9), 0.85, QColor(93, 173, 226));
    person(p, QPointF(13, 11), 1.0, QColor(41, 128, 185));
}

void items(QPainter& p) {
    // A parcel.
    QPainterPath top, left, right;
    top.moveTo(16, 4);
    top.lineTo(28, 9.5);
    top.lineTo(16, 15);
    top.lineTo(4, 9.5);
    top.closeSubpath();
    left.moveTo(4, 9.5);
    left.lineTo(16, 15);
    left.lineTo(16, 29);
    left.lineTo(4, 23);
    left.closeSubpath();
    right.moveTo(28, 9.5);
    right.lineTo(16, 15);
    right.lineTo(16, 29);
    right.lineTo(28, 23);
    right.closeSubpath();
    p.setPen(QPen(QColor(120, 80, 30), 0.9));
    p.setBrush(QColor(240, 200, 140));
    p.drawPath(top);
    p.setBrush(QColor(211, 160, 90));
    p.drawPath(left);
    p.setBrush(QColor(190, 140, 75));
    p.drawPath(right);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6));
    p.drawLine(QPointF(10, 6.8), QPointF(22, 12.2));
}

void tax(QPainter& p) {
    // The gradient centre (13, 12) lies up and left of the coin's centre (16, 16), so the coin is
    // lighter at its top-left.
    QRadialGradient g(QPointF(13, 12), 16);
    g.setColorAt(0, QColor(245, 176, 65));
    g.setColorAt(1, QColor(211, 84, 0));
    p.setPen(QPen(QColor(160, 64, 0), 1.0));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(15);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("%"));
}

void paymethod(QPainter& p) {
    // A payment card.
    QLinearGradient g(0, 7, 0, 26);
    g.setColorAt(0, QColor(72, 201, 176));
    g.setColorAt(1, QColor(22, 160, 133));
    p.setPen(QPen(QColor(14, 102, 85), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2.5, 7, 27, 18), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(44, 62, 80));
    // The dark stripe runs from x 3 to 29, half a unit inside each side of the card, which spans
    // 2.5 to 29.5.
    p.drawRect(QRectF(3, 10.5, 26, 3.5));
    p.setBrush(QColor(241, 196, 15));
    p.drawRoundedRect(QRectF(6, 17, 6, 4.5), 1, 1);
    p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 21), QPointF(26, 21));
}

void menuLogo(QPainter& p) {
    // The column header's mark: the sheet alone, light on the dark column.
    sheet(p, QRectF(6, 2.5, 20, 27), QColor(236, 240, 241), QColor(189, 195, 199));
    p.setPen(QPen(QColor(41, 128, 185), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 8), QPointF(17, 8));
    textLines(p, 9.5, 13, 13, 5, 3, QColor(127, 140, 141));
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // Without an output folder it prints the usage line and returns 2 before drawing anything.
    if (argc < 2) {
        QTextStream(stderr) << "usage: iconsgen <output folder>\n";
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the output folder and any missing parent folders.
    out.mkpath(QStringLiteral("."));
    // Both large file names get the same 200-pixel drawing.
    save(out, QStringLiteral("drawing.png"), 200, picture);
    save(out, QStringLiteral("text3395.png"), 200, picture);
    save(out, QStringLiteral("logo.png"), 32, menuLogo);
    save(out, QStringLiteral("InsertNew.png"), 32, insertNew);
    save(out, QStringLiteral("UpdateNew.png"), 32, updateNew);
    save(out, QStringLiteral("delete.png"), 32, deleteIcon);
    save(out, QStringLiteral("refresh.png"), 32, refresh);
    save(out, QStringLiteral("MyPrint3.png"), 32, printer);
    save(out, QStringLiteral("invoices.png"), 32, invoices);
    save(out, QStringLiteral("customers.png"), 32, customers);
    save(out, QStringLiteral("items.png"), 32, items);
    save(out, QStringLiteral("tax.png"), 32, tax);
    save(out, QStringLiteral("paymethod.png"), 32, paymethod);
    if (argc > 2) {
        // Contact sheet of the small icons, enlarged, for checking by eye.
        const QStringList names = out.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QImage board(names.size() * 100, 100, QImage::Format_ARGB32);
        board.fill(QColor(200, 200, 200));
        QPainter p(&board);
        for (int i = 0; i < names.size(); ++i)
            p.drawImage(QRect(i * 100 + 2, 2, 96, 96), QImage(out.filePath(names[i])));
        p.end();
        board.save(QString::fromLocal8Bit(argv[2]));
    }
    return 0;
}
