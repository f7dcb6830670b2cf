/*
 * A label that draws one cell of a list. getListCellRendererComponent loads a cell's text,
 * selection flag, text colour and icon into the one shared instance, and paintEvent then draws
 * from that state: a two-part vertical gradient, a separator at the bottom, then the icon and the
 * text. installOn hands a list's drawing to a ListRendDelegate, which calls these two in that
 * order for every row.
 */
#include "app/ListRend.h"

#include "app/ListRendDelegate.h"
#include "base/Resources.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/WidgetColor.h"

#include <QLinearGradient>
#include <QListView>
#include <QPainter>

namespace brevoria {

ListRend::ListRend(QWidget* parent) : QLabel(QString(), parent) {}

// Only value and isSelected are used; the list, row and focus arguments are ignored. The 100x30
// size matches the delegate's sizeHint, and the delegate resizes again to the real cell rectangle
// before rendering.
ListRend* ListRend::getListCellRendererComponent(QListView* /*list*/, const QString& value,
                                                 int /*index*/, bool isSelected,
                                                 bool /*cellHasFocus*/) {
    setText(value);
    bSelect = isSelected;
    resize(100, 30);
    WidgetColor::set(this, QPalette::WindowText,
                     isSelected ? PlatformColors::sectionButtonText : PlatformColors::black);
    // Keys are the exact section texts. A value not found here leaves m_icon as set by an earlier
    // call.
    static const QMap<QString, QString> icons = {{"Invoices", "invoices.png"},
                                                 {"Customers", "customers.png"},
                                                 {"Products", "items.png"},
                                                 {"Tax", "tax.png"},
                                                 {"Payment methods", "paymethod.png"}};
    const auto it = icons.constFind(value);
    if (it != icons.cend())
        m_icon = Resources::pixmap(*it);
    return this;
}

void ListRend::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PlatformColors::setRenderHint(painter);
    const int w = width();
    const int h = height();
    // The gradient is split at half the height. For example, h = 30 gives two 15-pixel bands, c1
    // to c2 above and c2 to c3 below, so the bands meet at c2 without a seam.
    const int half = h / 2;
    // When the cell is selected, all three stops are the same colour, so the cell gets a flat
    // fill.
    const QColor c1 = bSelect ? ProgramColors::selectionBlue : QColor(231, 239, 242);
    const QColor c2 = bSelect ? ProgramColors::selectionBlue : QColor(243, 243, 253);
    const QColor c3 = bSelect ? ProgramColors::selectionBlue : QColor(253, 253, 253);
    QLinearGradient upper(0, 0, 0, half);
    upper.setColorAt(0, c1);
    upper.setColorAt(1, c2);
    painter.fillRect(QRect(0, 0, w, half), upper);
    QLinearGradient lower(0, half, 0, h);
    lower.setColorAt(0, c2);
    lower.setColorAt(1, c3);
    painter.fillRect(QRect(0, half, w, half), lower);
    // Antialiasing off keeps the one-pixel separator at h - 1 on a single row.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(PlatformColors::lightGray);
    painter.drawLine(0, h - 1, w, h - 1);

    // The label's content: icon, then the text beside it.
    int x = 2;
    // The icon is centred vertically and the text starts 4 pixels after it. With no icon, the text
    // starts at x = 2.
    if (!m_icon.isNull()) {
        painter.drawPixmap(x, (h - m_icon.height()) / 2, m_icon);
        x += m_icon.width() + 4;
    }
    // This override replaces QLabel's own painting, so the text is drawn here, with the WindowText
    // colour set for each cell.
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(x, 0, w - x, h), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void ListRend::installOn(QListView* list) {
    list->setItemDelegate(new ListRendDelegate(list));
}

} // namespace brevoria
