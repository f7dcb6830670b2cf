#pragma once

#include <QScrollArea>

namespace brevoria {

// Scroll pane of the styled tables that paints a grey header band over its
// own background: rows 1 to 25 across its width, with an edge and a blue
// line in row 25. Its viewport and content paint over the band wherever
// they are opaque.
class MyScrPnl : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int BandTop = 1;
    static constexpr int BandBottom = 25;

    explicit MyScrPnl(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

} // namespace brevoria
