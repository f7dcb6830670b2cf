#pragma once

#include <QMainWindow>

class QAction;
class QBoxLayout;
class QLabel;
class QListView;
class QMenu;
class QMenuBar;
class QScrollArea;
class QStringListModel;

namespace brevoria {

class ColorPanel;
class MyComboBox;
class jtGrid;

// An earlier layout of the main window, shown only by its own demo: a menu
// bar whose items do nothing, a header band, the section list drawn with
// icons, a styled grid with placeholder columns and a combo box. It reads
// and writes nothing.
class NewJFrame : public QMainWindow {
    Q_OBJECT
public:
    NewJFrame();

    QListView* sectionList() const { return menu; }
    jtGrid* grid() const { return jtGrid1; }

private:
    void initComponents();
    void buildBands();
    QBoxLayout* buildMiddleRow();
    void stackBody(QBoxLayout* middle);
    void buildMenus();
    // Selection changes and the list joining a shown window: nothing to do.
    void menuValueChanged() {}
    void menuAncestorAdded() {}

    QWidget* pnl = nullptr;
    ColorPanel* colorPanel2 = nullptr;
    QLabel* jLabel1 = nullptr;
    ColorPanel* colorPanel1 = nullptr;
    QLabel* lblCaption = nullptr;
    QScrollArea* jScrollPane1 = nullptr;
    QListView* menu = nullptr;
    QStringListModel* menuModel = nullptr;
    QScrollArea* jScrollPane2 = nullptr;
    jtGrid* jtGrid1 = nullptr;
    MyComboBox* myComboBox1 = nullptr;
    ColorPanel* colorPanel3 = nullptr;
    QMenuBar* jMenuBar1 = nullptr;
    QMenu* jMenu1 = nullptr; // File
    QMenu* jMenu2 = nullptr; // Data
    QMenu* jMenu4 = nullptr; // Help
    QAction* jMenuItem1 = nullptr;
    QAction* jMenuItem2 = nullptr;
    QAction* jMenuItem3 = nullptr;
    QAction* jMenuItem4 = nullptr;
    QAction* jMenuItem5 = nullptr;
    QAction* jMenuItem6 = nullptr;
};

} // namespace brevoria
