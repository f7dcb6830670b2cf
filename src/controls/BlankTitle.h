#pragma once

#include <QObject>

class QWidget;

namespace brevoria {

// Keeps the title bar of a window without title text empty. The platforms
// show the program's name in place of an empty title, so the platform
// window gets a blank one; the widget's own title stays empty.
class BlankTitle : public QObject {
    Q_OBJECT
public:
    // The helper lives as long as the window.
    static void install(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit BlankTitle(QWidget* window);
    void apply(QWidget* window) const;
};

} // namespace brevoria
