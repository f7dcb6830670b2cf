#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QScrollArea;
class QWidget;

namespace brevoria {

class ColorPanel;
class ColorTable;
class jtButton;

// The record list of one section: a toolbar (Insert, Update, Delete,
// Refresh, Print) above a grid of the section's active rows. The list is
// never a window of its own; the main window shows its panel pnlData, which
// owns the list object.
class frmData : public QObject {
    Q_OBJECT
public:
    // The section key, the list mode ("DataView") and the document kind
    // (1 invoice, 2 offer), set by the main window before it builds a list.
    static inline QString psModul;
    static inline QString psModulType;
    static inline int iDok = 0;
    // The panel of the newest list.
    static inline QPointer<QWidget> pnlData;

    // Builds the panel (a child of owner) and loads the view of psModul.
    explicit frmData(QWidget* owner = nullptr);

    // Loads the grid, writes the row count onto the section's button,
    // focuses the grid and selects the first row.
    void LoadData();
    // Update: opens the section's editor on the selected row.
    void EditFunc();
    // Delete: after the question, marks the selected row inactive and
    // reloads. Throws DatabaseError when the write fails.
    void DeleteFunc();

    void btnUnosActionPerformed();
    void btnIzmjenaActionPerformed();
    void btnDeleteActionPerformed();
    void btnRefreshActionPerformed();
    void btnPrintActionPerformed();
    void jtButton6ActionPerformed() {}
    // A double click opens the editor; other click counts do nothing.
    void tblMouseClicked(int clickCount);

    ColorTable* grid() const { return tbl; }
    // The statement of a view key; empty for an unknown key.
    static QString viewStatement(const QString& key);
    // Index of the selected row, -1 when none.
    int selectedRow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initComponents(QWidget* owner);
    jtButton* toolButton(const QString& text, const QString& icon);
    void selectRow(int row);
    QWidget* dialogOwner() const;

    QWidget* panel = nullptr;
    ColorPanel* colorPanel2 = nullptr;
    QScrollArea* jScrollPane1 = nullptr;
    ColorTable* tbl = nullptr;
    jtButton* btnUnos = nullptr;
    jtButton* btnIzmjena = nullptr;
    jtButton* btnDelete = nullptr;
    jtButton* btnRefresh = nullptr;
    jtButton* btnPrint = nullptr;
    jtButton* jtButton6 = nullptr;
};

} // namespace brevoria
