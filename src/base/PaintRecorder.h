#pragma once

#include "base/PointDevice.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>

namespace brevoria {

// A paint device that draws nothing and keeps what was painted on it, in
// order: the area each operation may touch and, for text, what it says.
class PaintRecorder : public PointDevice {
public:
    struct Operation {
        // What it covers in device coordinates: an outline's geometry grown
        // by half its pen; a picture's target; a text item's advance by its
        // ascent and descent.
        QRectF bounds;
        // A text item's characters, font and baseline origin on the device.
        QString text;
        QFont font;
        QPointF origin;
        // Whether it is an outline or a fill whose pen or brush shows (a
        // border, a background, a rule); text items and pictures are not.
        bool marks = false;
    };

    PaintRecorder();
    ~PaintRecorder() override;

    QPaintEngine* paintEngine() const override;

    const QList<Operation>& operations() const { return m_operations; }
    // What a text item's glyphs cover on the device (their outlines' box),
    // or its bounds for any other operation.
    QRectF ink(const Operation& operation) const;

private:
    class Engine;
    friend class Engine;
    std::unique_ptr<Engine> m_engine;
    QList<Operation> m_operations;
};

} // namespace brevoria
