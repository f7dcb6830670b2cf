#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;

namespace brevoria {

class ColorPanel;
class MyMenuButton;
class jtButton;

// The main window: a dark left column with the section buttons and the
// Theme and Wizard buttons, a title band, a band above the content area,
// the content area (welcome box, then one record list at a time) and a
// thin band at the bottom. Its colours are fixed; it takes no theme.
class start : public QWidget {
    Q_OBJECT
public:
    start();
    ~start() override;

    // The section buttons, reachable by the record lists, which write their
    // row count into the button of their section.
    static inline QPointer<MyMenuButton> menuOffers;
    static inline QPointer<MyMenuButton> menuInvoices;
    static inline QPointer<MyMenuButton> menuProducts;
    static inline QPointer<MyMenuButton> menuCustomers;
    static inline QPointer<MyMenuButton> menuPayMethod;
    static inline QPointer<MyMenuButton> menuTax;
    static inline QPointer<MyMenuButton> menuSignatures;
    static inline QPointer<ColorPanel> colorPanel1;

    // Does nothing: the main window keeps its own colours.
    void LoadTheme() {}

    QWidget* contents() const { return pnlContents; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initComponents();
    void LoadModeule(const QString& key);
    QWidget* buildTitleBand();
    QWidget* buildLeftColumn();
    void buildSectionButtons();
    void buildButtonRow();
    QWidget* buildWelcomeBox();
    MyMenuButton* sectionButton(const QString& text, const QString& key, QWidget* parent);

    void btnThemeActionPerformed();
    void btnOptionsActionPerformed();

    QLabel* jLabel1 = nullptr;
    QWidget* jPanel1 = nullptr;
    QWidget* jPanel3 = nullptr;
    QWidget* jPanel2 = nullptr;
    jtButton* btnTheme = nullptr;
    jtButton* btnOptions = nullptr;
    ColorPanel* colorPanel3 = nullptr;
    QLabel* lblCaption = nullptr;
    QLabel* lblCaption1 = nullptr;
    ColorPanel* colorPanel4 = nullptr;
    ColorPanel* colorPanel2 = nullptr;
    QWidget* pnlContents = nullptr;
    ColorPanel* colorPanel5 = nullptr;
    ColorPanel* colorPanel6 = nullptr;
    QLabel* jLabel2 = nullptr;
    QLabel* jLabel3 = nullptr;
};

} // namespace brevoria
