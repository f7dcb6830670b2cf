#include "printing/CopyLayout.h"

#include <QSizeF>
#include <QTextCursor>
#include <QTextDocument>

namespace brevoria {

void CopyLayout::edit(QTextDocument& document, qreal width,
                      const std::function<void(QTextCursor&)>& changes) {
    document.setPageSize(QSizeF(0, 0));
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    changes(cursor);
    cursor.endEditBlock();
    document.setTextWidth(width);
}

} // namespace brevoria
