/*
 * Dialog that creates or edits one invoice or offer. The constructor builds the widgets, applies
 * the theme and then, through LoadData, fills the choice lists. For psActionSQL "INSERT" it
 * proposes a number; for "UPDATE" it loads the stored header and active lines of piID. The line
 * editor's fields feed Preracun, which shows one line's amounts via DocumentLine. ADD ITEM appends
 * that line to the grid, or in update mode (entered by double-clicking a row) overwrites the
 * selected row, and PreracunSum re-adds the grid through DocumentTotals. OK checks lines and lists
 * in InsertZ and writes everything with DocumentStore::save.
 */
#include "documents/frmAddInvoice.h"

#include "base/AppError.h"
#include "base/DatabaseError.h"
#include "base/Guard.h"
#include "base/PlainTableModel.h"
#include "base/func.h"
#include "controls/ButtonColors.h"
#include "controls/ColorPanel.h"
#include "controls/ColorTable.h"
#include "controls/FocusKeys.h"
#include "controls/MyCalendar.h"
#include "controls/MyCoolorButton.h"
#include "controls/MyDateField.h"
#include "controls/MyDecimalField.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/RowDoubleClick.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "controls/myTextBox.h"
#include "db/ItemCB.h"
#include "db/_sql.h"
#include "db/conn.h"
#include "dialogs/ThemeRule.h"
#include "dialogs/msgbox.h"
#include "documents/DocumentLine.h"
#include "documents/DocumentNumber.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTotals.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

namespace brevoria {

namespace {
// Category under which Guard logs the failures this dialog catches.
Q_LOGGING_CATEGORY(lcFrmAddInvoice, "frmAddInvoice")

// The editor's own fixed colours; the theme replaces those of the header
// band, the body, its captions and OK/CANCEL once the dialog is built.
const QColor kBodyStops{50, 84, 104};
const QColor kHeaderStops{62, 156, 218};
const QColor kCaption{204, 204, 204};
const QColor kFieldText{6, 90, 145};
const QColor kPanelEdge{79, 101, 122};
const QColor kTotalsBand{95, 123, 151};
const QColor kTotalsText{71, 95, 109};
const QColor kLineTotalsText{56, 106, 124};
const QColor kDeleteBackground{255, 0, 51};
const QColor kDeleteStart{182, 104, 197};
const QColor kDeleteEnd{128, 69, 139};

const QString kChoose = QStringLiteral("choose...");
const QString kAdd = QStringLiteral("add");
const QString kUpdate = QStringLiteral("update");

// Fourteen titles, one per DocumentLine cell in enum order. The two sets differ only in the
// tax-percent column's title.
const QString kInsertTitles = QStringLiteral(
    "ID;NO;IDProd;Product;Quantity;Price;Amount;DiscP;Disc;SubTotal;Tax;Total;TaxP;Active");
const QString kUpdateTitles = QStringLiteral(
    "ID;NO;IDProd;Product;Quantity;Price;Amount;DiscP;Disc;SubTotal;Tax;Total;Tax(%);Active");
// One width share per column. On insert the ID and IDProd columns get a share of 0, while on
// update they get 0.1.
const QList<double> kInsertWidths = {0,   0.06, 0,   0.2, 0.1, 0.1, 0.1,
                                     0.1, 0.1,  0.1, 0.1, 0.1, 0.1, 0.1};
const QList<double> kUpdateWidths = {0.1, 0.06, 0.1, 0.2, 0.1, 0.1, 0.1,
                                     0.1, 0.1,  0.1, 0.1, 0.1, 0.1, 0.1};

// Covers both the main Return key and the keypad's Enter.
bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

void fieldColour(QWidget* field) {
    WidgetColor::set(field, QPalette::Text, kFieldText);
    WidgetColor::set(field, QPalette::ButtonText, kFieldText);
}

// The value labels' starting text, formatted the same way as every computed amount.
QString zero() {
    return func::twoDecimals(0.0);
}

} // namespace

frmAddInvoice::frmAddInvoice(QWidget* owner, bool modal) : DialogBase(owner, modal) {
    // Order matters: the widgets must exist before the theme recolours them and before LoadData
    // fills them. lblID stays hidden but still carries the chosen product's ID.
    initComponents();
    lblID->hide();
    applyWindowIcon();
    SetMyTheme();
    // The area behind the rows shows the grid's own background.
    tbl->viewport()->setAutoFillBackground(true);
    tbl->viewport()->setBackgroundRole(QPalette::Base);
    LoadData();
    initCloseListener();
}

void frmAddInvoice::initComponents() {
    buildBody();
    buildLineEditor();
    buildDocumentTotals();
    buildLineTotals();
    buildBodyButtons();

    // Tab order follows the layout; the explicit links override it where
    // several controls share one next control.
    setTabOrder(tbNo, tbDate);
    setTabOrder(tbDate, tbDate2);
    setTabOrder(tbDate2, cbCustomer);
    setTabOrder(cbCustomer, cbPMethod);
    setTabOrder(cbPMethod, cbSignature);
    setTabOrder(cbSignature, tbNoS);
    setTabOrder(tbNoS, tbProductCode);
    setTabOrder(tbProductCode, cbProducts);
    setTabOrder(cbProducts, tbQuant);
    setTabOrder(tbQuant, tbNetPrice);
    setTabOrder(tbNetPrice, tbDiscP);
    setTabOrder(tbDiscP, btnAddS);
    setTabOrder(btnAddS, btnCancelS);
    setTabOrder(btnCancelS, tbl);
    setTabOrder(tbl, btnCancelS1);
    setTabOrder(btnCancelS1, btnOK);
    setTabOrder(btnOK, btnCancel);
    FocusKeys::setNext(tbNo, tbDate);
    FocusKeys::setNext(tbDate, tbDate2);
    FocusKeys::setNext(tbDate2, cbCustomer);
    FocusKeys::setNext(cbCustomer, cbPMethod);
    FocusKeys::setNext(cbPMethod, tbNoS);
    FocusKeys::setNext(cbSignature, tbNoS);
    FocusKeys::setNext(cbProducts, tbNoS);
    FocusKeys::setNext(tbDiscP, btnAddS);

    // Enter on these lists is handled in eventFilter, which moves the focus on and swallows the
    // key.
    for (QComboBox* list : {cbCustomer, cbPMethod, cbSignature})
        list->installEventFilter(this);

    connect(btnDate, &QPushButton::clicked, this, [this] { btnDateActionPerformed(); });
    connect(btnDateEx, &QPushButton::clicked, this, [this] { btnDateExActionPerformed(); });
    connect(btnRasiri, &QPushButton::clicked, this, [this] { btnRasiriActionPerformed(); });
    connect(btnSkupi, &QPushButton::clicked, this, [this] { btnSkupiActionPerformed(); });
    // activated fires only when the user picks an entry. Code that changes the product list itself
    // therefore calls cbProductsActionPerformed through selectProduct.
    connect(cbProducts, &QComboBox::activated, this, [this] { cbProductsActionPerformed(); });
    connect(btnAddS, &QPushButton::clicked, this, [this] { btnAddSActionPerformed(); });
    connect(btnCancelS, &QPushButton::clicked, this, [this] { btnCancelSActionPerformed(); });
    connect(btnCancelS1, &QPushButton::clicked, this, [this] { btnCancelS1ActionPerformed(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKActionPerformed(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelActionPerformed(); });

    evenCaptions();
    clearDefaultButtons();
    resize(1025, 553);
}

// The body: header band and title, the document's header fields and the
// line editor's panel.
void frmAddInvoice::buildBody() {
    // Every widget sits at fixed bounds inside its parent. pnl covers the dialog's starting size
    // of 1025 by 553.
    pnl = place(new ColorPanel(this), "pnl", {0, 0, 1025, 553});
    pnl->setColors(kBodyStops);

    pnlHeader = place(new ColorPanel(pnl), "pnlHeader", {0, 0, 1025, 30});
    pnlHeader->setColors(kHeaderStops);
    lblHeader =
        place(new QLabel(QStringLiteral("Invoice"), pnlHeader), "lblHeader", {5, 0, 1015, 30});
    lblHeader->setFont(tahoma(18, true));
    lblHeader->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    WidgetColor::set(lblHeader, QPalette::WindowText, kCaption);

    const auto headerCaption = [&](const char* name, const QString& text, const QRect& bounds) {
        QLabel* label = caption(pnl, name, text, bounds);
        WidgetColor::set(label, QPalette::WindowText, kCaption);
        return label;
    };
    const auto dateButton = [&](const char* name, const QRect& bounds) {
        auto* button = place(new MyCoolorButton(QStringLiteral("-"), pnl), name, bounds);
        button->setActionCommand(QString());
        return button;
    };

    headerCaption("jLabel8", QStringLiteral("No:"), {10, 40, 110, 20});
    tbNo = place(new myTextBox(pnl), "tbNo", {130, 40, 70, 24});
    fieldColour(tbNo);
    headerCaption("jLabel7", QStringLiteral("Date:"), {10, 70, 110, 20});
    tbDate = place(new MyDateField(pnl), "tbDate", {130, 70, 180, 20});
    fieldColour(tbDate);
    btnDate = dateButton("btnDate", {310, 70, 40, 20});
    headerCaption("jLabel10", QStringLiteral("Date ex:"), {10, 100, 110, 20});
    tbDate2 = place(new MyDateField(pnl), "tbDate2", {130, 100, 180, 20});
    fieldColour(tbDate2);
    btnDateEx = dateButton("btnDateEx", {310, 100, 40, 20});
    headerCaption("jLabel9", QStringLiteral("Customer:"), {410, 40, 110, 20});
    cbCustomer = place(new QComboBox(pnl), "cbCustomer", {540, 40, 180, 20});
    fieldColour(cbCustomer);
    headerCaption("jLabel11", QStringLiteral("Payment method:"), {410, 70, 110, 20});
    cbPMethod = place(new QComboBox(pnl), "cbPMethod", {540, 70, 180, 20});
    fieldColour(cbPMethod);
    headerCaption("jLabel13", QStringLiteral("Signature:"), {410, 100, 110, 20});
    cbSignature = place(new QComboBox(pnl), "cbSignature", {540, 100, 180, 20});
    fieldColour(cbSignature);

    colorPanel3 = place(new ColorPanel(pnl), "colorPanel3", {10, 125, 970, 390});
    colorPanel3->setColors(PlatformColors::white);
    auto* edge = place(new QFrame(colorPanel3), "colorPanel3Border", {0, 0, 970, 390});
    edge->setFrameStyle(QFrame::Box | QFrame::Plain);
    edge->setLineWidth(1);
    WidgetColor::set(edge, QPalette::WindowText, kCaption);
}

// The line editor's controls, the grid and the frames of the two totals
// panels, in the line editor's panel.
void frmAddInvoice::buildLineEditor() {
    const auto lineCaption = [&](const char* name, const QString& text, const QRect& bounds) {
        QLabel* label = caption(colorPanel3, name, text, bounds);
        WidgetColor::set(label, QPalette::WindowText, kFieldText);
        return label;
    };
    const auto valueLabel = [&](QWidget* parent, const char* name, const QRect& bounds) {
        auto* label = place(new QLabel(zero(), parent), name, bounds);
        label->setFont(tahoma(12, false));
        WidgetColor::set(label, QPalette::WindowText, kFieldText);
        return label;
    };
    const auto decimalField = [&](const char* name, const QRect& bounds, bool coloured = true) {
        auto* field = place(new MyDecimalField(colorPanel3), name, bounds);
        if (coloured)
            fieldColour(field);
        // The dialog's filter recomputes the line's amounts on each key release in these fields.
        field->installEventFilter(this);
        // Amounts follow the value the field shows once it has rounded it.
        connect(field, &MyDecimalField::reformatted, this, [this] { Preracun(); });
        // And a change without a key (a paste, an undo from the menu), which
        // has no key release to recompute on.
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            // An edit made by a key press is left to recompute on its key release.
            if (!field->handlingKeyPress())
                Preracun();
        });
        return field;
    };

    lineCaption("jLabel12", QStringLiteral("No:"), {10, 13, 60, 20});
    tbNoS = place(new myTextBox(colorPanel3), "tbNoS", {80, 11, 70, 24});
    fieldColour(tbNoS);
    tbNoS->installEventFilter(this);
    lineCaption("jLabel14", QStringLiteral("Product:"), {170, 10, 60, 20});
    tbProductCode = place(new QLineEdit(colorPanel3), "tbProductCode", {240, 10, 60, 20});
    fieldColour(tbProductCode);
    tbProductCode->installEventFilter(this);
    cbProducts = place(new QComboBox(colorPanel3), "cbProducts", {310, 10, 350, 20});
    fieldColour(cbProducts);
    cbProducts->installEventFilter(this);
    lblID = place(new QLabel(QStringLiteral("ID"), colorPanel3), "lblID", {670, 10, 60, 20});
    lblID->setFont(tahoma(14, false));
    WidgetColor::set(lblID, QPalette::WindowText, kFieldText);
    btnAddS = place(new MyCoolorButton(QStringLiteral("ADD ITEM"), colorPanel3), "btnAddS",
                    {720, 10, 150, 22});
    btnAddS->setActionCommand(QString());
    btnCancelS = place(new MyCoolorButton(QStringLiteral("CANCEL"), colorPanel3), "btnCancelS",
                       {880, 10, 78, 22});

    lineCaption("jLabel17", QStringLiteral("Quantity:"), {10, 40, 60, 20});
    tbQuant = decimalField("tbQuant", {80, 40, 80, 22});
    lineCaption("jLabel16", QStringLiteral("Net price:"), {170, 40, 60, 20});
    tbNetPrice = decimalField("tbNetPrice", {240, 40, 100, 22});
    // Set in its own font, so not evened out with the other captions.
    auto* amountCaption =
        place(new QLabel(QStringLiteral("Amount:"), colorPanel3), "jLabel25", {340, 40, 60, 20});
    amountCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amountCaption->setFont(tahoma(12, false));
    WidgetColor::set(amountCaption, QPalette::WindowText, kFieldText);
    lblAMount = valueLabel(colorPanel3, "lblAMount", {400, 40, 70, 20});
    lineCaption("jLabel18", QStringLiteral("Discount (%):"), {460, 40, 80, 20});
    // The discount field keeps the field's own text colour.
    tbDiscP = decimalField("tbDiscP", {547, 40, 100, 22}, false);
    lineCaption("jLabel15", QStringLiteral("Discount:"), {650, 40, 60, 20});
    lblDisc = valueLabel(colorPanel3, "lblDisc", {720, 40, 70, 20});
    lineCaption("jLabel23", QStringLiteral("TAX(%):"), {800, 40, 60, 20});
    lblTax = valueLabel(colorPanel3, "lblTax", {870, 40, 90, 20});
    WidgetColor::set(lblTax, QPalette::WindowText, kCaption);

    // 700 pixels wide, beside the totals panels. ">>" widens it to 950 and hides the panels; "<<"
    // restores both.
    jScrollPane1 = place(new QScrollArea(colorPanel3), "jScrollPane1", {10, 70, 700, 290});
    jScrollPane1->setWidgetResizable(true);
    tbl = new ColorTable;
    tbl->setObjectName(QStringLiteral("tbl"));
    // The record grids' header blue (the day buttons' darker one).
    tbl->set_ColorHeaderBottom(ProgramColors::dayBottom);
    tbl->set_ColorHeaderTop(ProgramColors::dayBottom);
    tbl->set_HeaderForeground(PlatformColors::white);
    jScrollPane1->setWidget(tbl); // the pane owns the grid
    // The viewport receives the grid's mouse events, so a double-click on a row reaches this
    // dialog's eventFilter.
    tbl->viewport()->installEventFilter(this);
    // Until the mode's columns replace it.
    conn::TablicaStupci(tbl, QStringLiteral("ID;No;IDProd;Product;Quantity;Price;Amount;Discount;"
                                            "Net price;Gross price;Update;Tax(%);p"));

    btnCancelS1 = place(new MyCoolorButton(QStringLiteral("DELETE SELECTED ITEM"), colorPanel3),
                        "btnCancelS1", {10, 365, 190, 22});
    WidgetColor::set(btnCancelS1, QPalette::Button, kDeleteBackground);
    btnCancelS1->setForeground(PlatformColors::white);
    btnCancelS1->setStartColor(kDeleteStart);
    btnCancelS1->setEndColor(kDeleteEnd);

    const auto infoPanel = [&](const char* name, const QRect& bounds) {
        auto* frame = place(new QFrame(colorPanel3), name, bounds);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(3);
        WidgetColor::set(frame, QPalette::WindowText, kPanelEdge);
        return frame;
    };
    // The document totals sit at the bottom right, below the edited line's totals in pnlInfo2.
    pnlInfo1 = infoPanel("pnlInfo1", {720, 230, 240, 130});
    pnlInfo2 = infoPanel("pnlInfo2", {720, 70, 240, 160});
}

// The document's totals, in their frame at absolute bounds.
void frmAddInvoice::buildDocumentTotals() {
    totalsBand(pnlInfo1, "jLabel20", QStringLiteral("INVOICE TOTAL:"));
    const auto totalsLabel = [&](const char* name, const QString& text, const QRect& bounds) {
        auto* label = place(new QLabel(text, pnlInfo1), name, bounds);
        label->setFont(tahoma(14, false));
        WidgetColor::set(label, QPalette::WindowText, kTotalsText);
        return label;
    };
    totalsLabel("jLabel28", QStringLiteral("Net total:"), {10, 40, 80, 20});
    totalsLabel("jLabel29", QStringLiteral("TAX total:"), {10, 70, 80, 20});
    totalsLabel("jLabel30", QStringLiteral("TOTAL:"), {10, 100, 60, 20});
    lblSUMNet = totalsLabel("lblSUMNet", zero(), {100, 40, 100, 20});
    lblSUMTax = totalsLabel("lblSUMTax", zero(), {100, 70, 100, 20});
    lblSumTotal = totalsLabel("lblSumTotal", zero(), {100, 100, 100, 20});
}

// The edited line's amounts, in rows under their band.
void frmAddInvoice::buildLineTotals() {
    // Rows 1-2 and 3-4 touch, a small gap after the band and between the
    // pairs.
    totalsBand(pnlInfo2, "jLabel31", QStringLiteral("ITEM TOTAL:"));
    const auto lineTotal = [&](const char* titleName, const QString& title, const char* valueName,
                               int y, int pixels) {
        for (QLabel* label : {place(new QLabel(title, pnlInfo2), titleName, {10, y, 100, 20}),
                              place(new QLabel(zero(), pnlInfo2), valueName, {116, y, 90, 20})}) {
            label->setFont(tahoma(pixels, false));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            WidgetColor::set(label, QPalette::WindowText, kLineTotalsText);
        }
        // The pair's second label, found again by its object name so the caller can keep it. Every
        // name placed in pnlInfo2 differs.
        return pnlInfo2->findChild<QLabel*>(QLatin1String(valueName));
    };
    lblNetTotal = lineTotal("jLabel27", QStringLiteral("Net Total:"), "lblNetTotal", 40, 12);
    lblDiscTotal = lineTotal("jLabel22", QStringLiteral("Dicount total:"), "lblDiscTotal", 60, 12);
    lblNetSubTotal =
        lineTotal("jLabel21", QStringLiteral("Net SUBTOTAL:"), "lblNetSubTotal", 86, 12);
    lblTaxTotal = lineTotal("jLabel24", QStringLiteral("VAT total:"), "lblTaxTotal", 106, 12);
    lblSubTotal = lineTotal("jLabel19", QStringLiteral("TOTAL:"), "lblSubTotal", 132, 14);
}

// The body's last rows (">>", "<<", OK, CANCEL), made after the line
// editor's controls so that ">>" and "<<" keep their place in the focus
// chain behind them.
void frmAddInvoice::buildBodyButtons() {
    btnRasiri = place(new QPushButton(QStringLiteral(">>"), pnl), "btnRasiri", {990, 250, 30, 20});
    btnSkupi = place(new QPushButton(QStringLiteral("<<"), pnl), "btnSkupi", {990, 280, 30, 20});
    for (QPushButton* button : {btnRasiri, btnSkupi})
        button->setFlat(true);

    btnOK = place(new jtButton(QStringLiteral("OK"), pnl), "btnOK", {770, 520, 86, 23});
    btnCancel = place(new jtButton(QStringLiteral("CANCEL"), pnl), "btnCancel", {880, 520, 86, 23});
    // The date picker's day blues, until the theme replaces them.
    for (jtButton* button : {btnOK, btnCancel})
        button->setColors(ButtonColors::reversedRollOver(
            ProgramColors::dayTop, ProgramColors::dayBottom, PlatformColors::white));
}

QLabel* frmAddInvoice::totalsBand(QWidget* parent, const char* name, const QString& text) {
    auto* label = place(new QLabel(text, parent), name, {3, 3, 234, 31});
    label->setFont(tahoma(14, false));
    label->setAlignment(Qt::AlignCenter);
    WidgetColor::setBackground(label, kTotalsBand);
    WidgetColor::set(label, QPalette::WindowText, PlatformColors::white);
    return label;
}

void frmAddInvoice::resizeEvent(QResizeEvent* event) {
    // The body keeps its width and takes any height the window is given.
    pnl->resize(1025, std::max(553, height()));
    DialogBase::resizeEvent(event);
}

void frmAddInvoice::SetMyTheme() {
    ThemeRule::SetMyTheme(pnlHeader, lblHeader, pnl, QStringLiteral("Customer"));
}

void frmAddInvoice::LoadData() {
    // Kind 2 is titled "Offer" and kind 1 "Invoice". Any other kind keeps the title set while
    // building.
    if (iDok == 2)
        lblHeader->setText(QStringLiteral("Offer"));
    else if (iDok == 1)
        lblHeader->setText(QStringLiteral("Invoice"));
    // Starts in add mode, so ADD ITEM appends a new line.
    btnAddS->setActionCommand(kAdd);

    loadChoices();

    // Only these two actions load anything further. Another action leaves the placeholder columns
    // and empty fields.
    if (psActionSQL == QLatin1String("INSERT")) {
        conn::TablicaStupci(tbl, kInsertTitles);
        conn::setWidthAsPercentages(tbl, kInsertWidths);
        tbNoS->setText(QStringLiteral("1"));
        tbNo->setText(DocumentNumber::next(iDok));
        tbNo->setFocus();
        tbQuant->setText(QStringLiteral("1"));
    } else if (psActionSQL == QLatin1String("UPDATE")) {
        loadStoredHeader();
    }
}

void frmAddInvoice::loadChoices() {
    // All four lists are filled in one guarded body. A failing query leaves the lists after it
    // unfilled, while the dialog still opens.
    Guard::run(lcFrmAddInvoice(), [this] {
        conn::PopulateCombo(cbPMethod,
                            QStringLiteral("Select ID, Name from PaymentMethods WHERE "
                                           "Active = 1"),
                            QStringLiteral("Name"));
        conn::PopulateCombo(cbSignature,
                            QStringLiteral("Select ID, (FName || ' ' || LName) AS Name from "
                                           "Signatures WHERE Active = 1"),
                            QStringLiteral("Name"));
        conn::PopulateCombo(cbCustomer,
                            QStringLiteral("Select ID, Name from Customers WHERE Active = 1"),
                            QStringLiteral("Name"));
        // "choose..." takes index 0 ahead of the products, so index 0 means no product everywhere
        // below.
        cbProducts->addItem(kChoose);
        conn::PopulateCombo(cbProducts,
                            QStringLiteral("Select ID, Name from Items WHERE Active = 1"),
                            QStringLiteral("Name"));
    });
    // The first entry of each filled list is chosen; for products that is "choose...".
    for (QComboBox* list : {cbPMethod, cbSignature, cbCustomer, cbProducts})
        if (list->count() > 0)
            list->setCurrentIndex(0);
}

void frmAddInvoice::loadStoredHeader() {
    const QString id = QString::number(piID);
    const QString where = QStringLiteral("WHERE ID = ?");
    // One query per column, each binding the header's ID. A missing row or value reads as an empty
    // text.
    const auto header = [&](const QString& column) {
        return conn::VratiPoljeBaza(QStringLiteral("InvoicesZ"), column, where, {id})
            .value_or(QString());
    };
    Guard::run(lcFrmAddInvoice(), [&] {
        tbNo->setText(header(QStringLiteral("No")));
        for (const auto& [field, column] : {std::pair{tbDate, "Date"}, {tbDate2, "Date2"}}) {
            // A text the field cannot read is kept and written back as it is.
            const QString stored = header(QString::fromLatin1(column));
            if (!field->setDateText(stored))
                Guard::log(lcFrmAddInvoice(),
                           AppError(QStringLiteral("%1 cannot be read as a date, kept as stored: "
                                                   "\"%2\"")
                                        .arg(QString::fromLatin1(column), stored)));
        }
    });
    // Each related record on its own: one that has no row leaves its list
    // with no entry chosen, and the lines and the other fields still load.
    Guard::run(lcFrmAddInvoice(), [&] {
        selectStored(cbCustomer, QStringLiteral("Customers"), QStringLiteral("Name"),
                     header(QStringLiteral("IDCustomer")));
    });
    Guard::run(lcFrmAddInvoice(), [&] {
        selectStored(cbPMethod, QStringLiteral("PaymentMethods"), QStringLiteral("Name"),
                     header(QStringLiteral("IDPMethod")));
    });
    Guard::run(lcFrmAddInvoice(), [&] {
        selectStored(cbSignature, QStringLiteral("Signatures"),
                     QStringLiteral("FName || ' ' || LName"),
                     header(QStringLiteral("IDSignature")));
    });
    // Only lines whose Active is '1' are shown, so lines deleted earlier stay out of both the grid
    // and the sums.
    conn::TablicaStupci(tbl, kUpdateTitles);
    conn::PopulateTable(tbl,
                        QStringLiteral("Select ID, No,IDProduct, Product, Quantity, Price, Amount, "
                                       "DiscP, Disc, SubTotal, Tax, Total, TaxP, Active from "
                                       "InvoicesS WHERE Active = '1' AND IDZ = ?"),
                        {id});
    conn::setWidthAsPercentages(tbl, kUpdateWidths);
    // The sums are taken from the cells just loaded, as they would be after any edit.
    PreracunSum();
    // The next line number follows the count of loaded lines; for example, 3 lines propose 4.
    tbNoS->setText(QString::number(lineCount() + 1));
    tbNoS->setFocus();
}

void frmAddInvoice::selectStored(QComboBox* list, const QString& table,
                                 const QString& nameExpression, const QString& id) {
    // Nothing chosen until the stored record is found: OK then asks for one.
    list->setCurrentIndex(-1);
    // The list's entries carry record IDs as their data, so the stored ID finds its entry
    // directly.
    const int index = list->findData(id);
    if (index >= 0) {
        list->setCurrentIndex(index);
        return;
    }
    // Made inactive since the document was written: keep it on the document.
    const QString name =
        conn::VratiPoljeBaza(table, nameExpression, QStringLiteral("WHERE ID = ?"), {id})
            .value_or(QString());
    // Appended with the stored ID, so choiceId returns that ID again on save.
    ItemCB(id, name).addTo(list);
    list->setCurrentIndex(list->count() - 1);
}

QString frmAddInvoice::choiceId(const QComboBox* list) {
    const int index = list->currentIndex();
    // Empty when nothing is chosen, which InsertZ treats as a missing choice.
    return index < 0 ? QString() : ItemCB::at(list, index).getId();
}

void frmAddInvoice::initCloseListener() {
    setEscapeHandler([this] { closeAction(); });
}

void frmAddInvoice::closeAction() {
    // The grid is disabled only while a line is being edited. Escape therefore first leaves the
    // line edit, and only a second Escape closes the dialog.
    if (tbl->isEnabled()) {
        reject();
        return;
    }
    tbl->setEnabled(true);
    btnAddS->setText(QStringLiteral("ADD ITEM"));
    setLineMode(kAdd);
    selectProduct(0);
    ClearBoxs();
    Preracun();
}

void frmAddInvoice::btnDateActionPerformed() {
    pickDate(tbDate);
}

void frmAddInvoice::btnDateExActionPerformed() {
    pickDate(tbDate2);
}

void frmAddInvoice::pickDate(MyDateField* field) {
    const std::optional<QDate> date = field->toDate(field->dateText());
    // A date the field cannot read is logged, and the calendar is not opened.
    if (!date) {
        Guard::log(lcFrmAddInvoice(),
                   AppError(QStringLiteral("Unparseable date: \"%1\"").arg(field->dateText())));
        return;
    }
    // The calendar opens at the field's current date.
    MyCalendar picker(QStringLiteral("Date"), this, true, *date);
    execCentred(picker);
    field->setValue(picker.date);
}

void frmAddInvoice::btnRasiriActionPerformed() {
    jScrollPane1->resize(950, 290);
    pnlInfo1->hide();
    pnlInfo2->hide();
}

void frmAddInvoice::btnSkupiActionPerformed() {
    jScrollPane1->resize(700, 290);
    pnlInfo1->show();
    pnlInfo2->show();
}

void frmAddInvoice::cbCustomerKeyPressed() {
    // Enter on a list moves the focus on as Tab would: customer, payment method, signature, then
    // the line number.
    cbPMethod->setFocus(Qt::TabFocusReason);
}

void frmAddInvoice::cbPMethodKeyPressed() {
    cbSignature->setFocus(Qt::TabFocusReason);
}

void frmAddInvoice::cbSignatureKeyPressed() {
    tbNoS->setFocus(Qt::TabFocusReason);
}

bool frmAddInvoice::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Enter is intercepted; every other key goes on to the base filter.
        if (!isEnter(key))
            break;
        // Enter goes only where the handlers send it, never on to a button.
        if (watched == cbCustomer)
            cbCustomerKeyPressed();
        else if (watched == cbPMethod)
            cbPMethodKeyPressed();
        else if (watched == cbSignature)
            cbSignatureKeyPressed();
        else if (watched == cbProducts)
            cbProductsKeyPressed();
        else if (watched == tbProductCode)
            tbProductCodeKeyPressed();
        else
            break;
        return true;
    }
    case QEvent::KeyRelease:
        // Any key, Tab and Enter included.
        if (watched == tbQuant || watched == tbNetPrice || watched == tbDiscP)
            Preracun();
        break;
    case QEvent::FocusIn:
        if (watched == tbNoS)
            tbNoSFocusGained();
        break;
    case QEvent::FocusOut: {
        // Not when the window itself loses the focus (a message box, another
        // program, closing) or a context menu opens: the user has not left
        // the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched == tbProductCode && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason && isVisible())
            tbProductCodeFocusLost();
        break;
    }
    case QEvent::MouseButtonDblClick:
        // When handle returns true the event stops here. The callback loads the selected row for
        // editing.
        if (RowDoubleClick::handle(tbl, this, watched, event, [this] { tblMouseClicked(2); }))
            return true;
        break;
    default:
        break;
    }
    return DialogBase::eventFilter(watched, event);
}

// ---- line editor ----

QString frmAddInvoice::lineMode() const {
    return btnAddS->getActionCommand();
}

void frmAddInvoice::setLineMode(const QString& mode) {
    // The mode lives in btnAddS's action command, as either kAdd or kUpdate.
    btnAddS->setActionCommand(mode);
    // A line being edited cannot be deleted under it: UPDATE ITEM would
    // then write into another line.
    btnCancelS1->setEnabled(mode != kUpdate);
}

PlainTableModel* frmAddInvoice::lines() const {
    // Null when the grid's model is not a PlainTableModel.
    return qobject_cast<PlainTableModel*>(tbl->model());
}

int frmAddInvoice::lineCount() const {
    return tbl->model() ? tbl->model()->rowCount() : 0;
}

void frmAddInvoice::selectLine(int row) {
    QAbstractItemModel* model = tbl->model();
    // An out-of-range row, or a grid without a model or selection model, selects nothing.
    if (!model || row < 0 || row >= model->rowCount() || !tbl->selectionModel())
        return;
    tbl->selectionModel()->setCurrentIndex(
        model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

DocumentLine::Amounts frmAddInvoice::lineAmounts() const {
    // The tax percent comes from lblTax. The product look-up or the edited line fills it; the user
    // does not type it.
    return DocumentLine::compute(tbQuant->text(), tbNetPrice->text(), tbDiscP->text(),
                                 lblTax->text());
}

void frmAddInvoice::Preracun() {
    // Rounded to cents first, so the labels add up as read. For example, an exact amount of 59.97,
    // discount of 5.997 and tax of 13.49325 show as 59.97, 6.00, subtotal 53.97, tax 13.49 and
    // total 67.46.
    const DocumentLine::Amounts a = lineAmounts().inCents();
    lblAMount->setText(func::twoDecimals(a.amount));
    // Each value appears twice: beside the fields and in the line totals panel.
    lblNetTotal->setText(func::twoDecimals(a.amount));
    lblDisc->setText(func::twoDecimals(a.discount));
    lblDiscTotal->setText(func::twoDecimals(a.discount));
    lblNetSubTotal->setText(func::twoDecimals(a.subTotal));
    lblTaxTotal->setText(func::twoDecimals(a.tax));
    lblSubTotal->setText(func::twoDecimals(a.total));
}

void frmAddInvoice::PreracunSum() {
    const PlainTableModel* model = lines();
    // Without a PlainTableModel the sums show as zero.
    const DocumentTotals totals = model ? DocumentTotals::over(model->rows()) : DocumentTotals();
    lblSUMNet->setText(func::twoDecimals(totals.subTotal));
    lblSUMTax->setText(func::twoDecimals(totals.tax));
    lblSumTotal->setText(func::twoDecimals(totals.total));
}

void frmAddInvoice::ClearBoxs() {
    // Resets the line fields to a fresh line with quantity 1 and zero price, discount and tax,
    // numbered after the last grid row. Resetting the product list is left to the callers'
    // selectProduct(0).
    tbProductCode->setText(QString());
    tbQuant->setText(QStringLiteral("1"));
    tbDiscP->setText(QStringLiteral("0"));
    tbNetPrice->setText(QStringLiteral("0"));
    lblTax->setText(QStringLiteral("0"));
    tbNoS->setText(QString::number(lineCount() + 1));
    tbNoS->setFocus();
}

void frmAddInvoice::tbNoSFocusGained() {
    // Refills an emptied line number when the field gains focus; for example, 5 with 4 lines in
    // the grid.
    if (tbNoS->text().isEmpty())
        tbNoS->setText(QString::number(lineCount() + 1));
}

void frmAddInvoice::selectProduct(int index) {
    if (index < 0 || index >= cbProducts->count())
        return;
    cbProducts->setCurrentIndex(index);
    // Called directly because a programmatic index change emits no activated signal.
    cbProductsActionPerformed();
}

void frmAddInvoice::cbProductsActionPerformed() {
    // Index 0 is "choose..." and -1 is no entry; both clear the code and set the ID to "0".
    if (cbProducts->currentIndex() <= 0) {
        tbProductCode->setText(QString());
        lblID->setText(QStringLiteral("0"));
        return;
    }
    const QString id = choiceId(cbProducts);
    lblID->setText(id);
    tbProductCode->setText(productField(id, QStringLiteral("Code")));
    showPriceAndTax(id);
    // The labels show the picked product's amounts at once, not the last line's.
    Preracun();
}

QString frmAddInvoice::productField(const QString& id, const QString& column) {
    // The column name is written into the statement text and only the ID is bound; callers here
    // pass fixed names.
    return conn::VratiStringPolje(
        column, QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Items WHERE ID = ?"),
        {id});
}

void frmAddInvoice::showPriceAndTax(const QString& id) {
    tbNetPrice->setText(func::storedNumberText(productField(id, QStringLiteral("NetPrice"))));
    lblTax->setText(func::storedNumberText(productField(id, QStringLiteral("Tax"))));
}

bool frmAddInvoice::showProduct(int id) {
    // A code that found no product (an ID below 1) clears the code and resets the list to
    // "choose...".
    if (id < 1) {
        tbProductCode->setText(QString());
        selectProduct(0);
        return false;
    }
    const QString idText = QString::number(id);
    lblID->setText(idText);
    showPriceAndTax(idText);
    // Only when the list holds products besides "choose...". A found entry is picked, which
    // reloads its code, price and tax. An ID missing from the list picks "choose...", which clears
    // the code and sets lblID to "0".
    if (cbProducts->count() > 1) {
        const int found = cbProducts->findData(idText);
        selectProduct(found > 0 ? found : 0);
    }
    return true;
}

void frmAddInvoice::LoadProductLabels(int id) {
    if (!showProduct(id))
        return;
    cbProducts->setFocus();
    tbQuant->setText(QStringLiteral("1"));
    Preracun();
}

int frmAddInvoice::productOfCode(const QString& code) {
    // The ID of the item with this code; showProduct treats any value below 1 as no product.
    return conn::VratiIntPolje(QStringLiteral("ID"),
                               QStringLiteral("SELECT ID FROM Items WHERE Code = ?"), {code});
}

void frmAddInvoice::tbProductCodeKeyPressed() {
    const QString code = tbProductCode->text();
    if (code.isEmpty())
        return;
    LoadProductLabels(productOfCode(code));
}

// A code typed without Enter is looked up as the field is left, so that the
// product and its price show before the user types into the other fields;
// the focus stays where the user moved it, and the quantity and discount
// stay as they are. Passing through the field, or typing the code of the
// product already shown, changes nothing: a price typed for it stays.
void frmAddInvoice::tbProductCodeFocusLost() {
    // setText clears the modified flag, so only the user's own typing since the last look-up
    // counts here.
    if (!tbProductCode->isModified())
        return;
    // Cleared at once so each typed code is looked up only once, even when btnAddS calls this
    // again.
    tbProductCode->setModified(false);
    const QString code = tbProductCode->text();
    if (code.isEmpty())
        return;
    const int id = productOfCode(code);
    if (id > 0 && cbProducts->currentIndex() > 0 && lblID->text() == QString::number(id))
        return;
    if (showProduct(id))
        Preracun();
}

void frmAddInvoice::cbProductsKeyPressed() {
    tbQuant->setFocus(Qt::TabFocusReason);
}

void frmAddInvoice::btnAddSActionPerformed() {
    // A code typed since the last look-up, as leaving the field would; the
    // button may have been clicked without taking the focus from it.
    tbProductCodeFocusLost();
    // The checks run in order (number, quantity, product), and the first failure stops the add
    // with the focus on its field.
    if (tbNoS->text().isEmpty()) {
        msgbox::tell(nullptr, QStringLiteral("'No' cannot be empty?"));
        tbNoS->setFocus();
        return;
    }
    // A quantity that reads as 0 is refused; a negative one passes.
    if (func::StrinToDouble(tbQuant->text()) == 0) {
        msgbox::tell(nullptr, QStringLiteral("'Quantity' cannot be 0?"));
        tbQuant->setFocus();
        return;
    }
    // The product needs both a code and a chosen list entry.
    if (tbProductCode->text().isEmpty() || cbProducts->currentIndex() <= 0) {
        msgbox::tell(nullptr, QStringLiteral("Product cannot be empty?"));
        selectProduct(0);
        tbProductCode->setFocus();
        PreracunSum();
        return;
    }

    // The line's amounts are those of its fields as they stand now.
    Preracun();
    // In DocumentLine's cell order. ID "0" marks a line not yet stored, and Active is "1".
    const QVariantList cells = {
        QStringLiteral("0"), tbNoS->text(),          lblID->text(),       cbProducts->currentText(),
        tbQuant->text(),     tbNetPrice->text(),     lblAMount->text(),   tbDiscP->text(),
        lblDisc->text(),     lblNetSubTotal->text(), lblTaxTotal->text(), lblSubTotal->text(),
        lblTax->text(),      QStringLiteral("1")};
    PlainTableModel* model = lines();
    const PlainTableModel::Row line(cells.begin(), cells.end());
    // In update mode the grid is disabled, so its selected row is still the one being edited.
    const int row = lineMode() == kAdd ? -1 : tbl->selectedRow();
    // An amount that overflowed has no number to be stored or summed.
    QVector<PlainTableModel::Row> withLine = model->rows();
    if (row >= 0 && row < withLine.size())
        withLine[row] = line;
    else
        withLine.append(line);
    // For example, a quantity and price whose amount is infinite fail the first test. Lines that
    // are each finite can still fail the second test through their sum.
    if (!lineAmounts().finite() || !DocumentTotals::over(withLine).finite()) {
        msgbox::tell(nullptr, QStringLiteral("Amount is too large?"));
        tbQuant->setFocus();
        return;
    }
    if (lineMode() == kAdd) {
        model->addRow(line);
    } else {
        // Cells No through TaxP are overwritten, while the edited line's stored ID and Active are
        // kept, so saving updates that line by its ID.
        if (row >= 0 && row < model->rowCount())
            for (int c = DocumentLine::No; c <= DocumentLine::TaxP; ++c)
                model->setValueAt(cells[c], row, c);
        tbl->setEnabled(true);
        btnAddS->setText(QStringLiteral("ADD ITEM"));
        ClearBoxs();
        Preracun();
        setLineMode(kAdd);
    }

    // Both modes end ready for a new line, with the focus in the product code field and the
    // document sums refreshed.
    lblID->setText(QStringLiteral("0"));
    tbNoS->setText(QString::number(lineCount() + 1));
    tbNoS->setFocus();
    selectProduct(0);
    tbProductCode->setText(QString());
    tbProductCode->setFocus();
    PreracunSum();
}

void frmAddInvoice::btnCancelSActionPerformed() {
    // Leaves any line edit without changing the grid.
    tbl->setEnabled(true);
    btnAddS->setText(QStringLiteral("ADD ITEM"));
    ClearBoxs();
    Preracun();
    setLineMode(kAdd);
    selectProduct(0);
}

void frmAddInvoice::btnCancelS1ActionPerformed() {
    if (lineMode() == kUpdate)
        return; // the button is disabled while a line is edited
    if (!msgbox::ask(nullptr, QStringLiteral("Do you really want drop selected rows?")))
        return;
    PlainTableModel* model = lines();
    const int row = tbl->selectedRow();
    if (!model || row < 0 || row >= model->rowCount())
        return;
    const QString id = model->valueAt(row, DocumentLine::ID).toString();
    // A stored line is made inactive in the database at once, in its own statement outside the
    // save's transaction, so it stays inactive even if the dialog is then cancelled. If that write
    // fails, the row stays in the grid.
    if (id != QLatin1String("0")) {
        const bool written = Guard::run(lcFrmAddInvoice(), [&id] {
            _sql().InesrtUpdateData(QStringLiteral("InvoicesS"), {QStringLiteral("Active")},
                                    {QStringLiteral("0")}, QStringLiteral("UPDATE"),
                                    QStringLiteral(" WHERE ID = ?"), {id});
        });
        if (!written) {
            PreracunSum();
            return;
        }
    }
    // A line never stored is only removed from the grid.
    model->removeRow(row);
    tbl->setFocus();
    // The row above the removed one is selected, or the first row when the top row went.
    selectLine(row > 0 ? row - 1 : 0);
    if (msgbox::ask(nullptr, QStringLiteral("Do you want recalculare order No?")))
        for (int i = 0; i < model->rowCount(); ++i)
            model->setValueAt(QString::number(i + 1), i, DocumentLine::No);
    PreracunSum();
}

void frmAddInvoice::tblMouseClicked(int clickCount) {
    if (clickCount != 2)
        return;
    const PlainTableModel* model = lines();
    const int row = tbl->selectedRow();
    if (!model || row < 0 || row >= model->rowCount())
        return;
    const auto cell = [&](int column) { return model->valueAt(row, column).toString(); };
    tbNoS->setText(cell(DocumentLine::No));
    const QString productId = cell(DocumentLine::IDProduct);
    Guard::run(lcFrmAddInvoice(), [&] {
        // The code is read from the items table by the line's product ID; an unknown ID leaves it
        // empty.
        tbProductCode->setText(conn::VratiPoljeBaza(QStringLiteral("items"), QStringLiteral("Code"),
                                                    QStringLiteral("WHERE ID = ?"), {productId})
                                   .value_or(QString()));
        bool ok = false;
        const int id = productId.toInt(&ok);
        // This sets the product's price and tax and resets the quantity to 1. The line's own tax,
        // quantity, price and discount are written after it, so they override those values.
        LoadProductLabels(ok ? id : 0);
        lblTax->setText(cell(DocumentLine::TaxP));
        tbQuant->setText(func::VratiFormatDecimal(cell(DocumentLine::Quantity)));
        tbNetPrice->setText(func::VratiFormatDecimal(cell(DocumentLine::Price)));
        tbDiscP->setText(func::VratiFormatDecimal(cell(DocumentLine::DiscP)));
        Preracun();
    });
    // Disabling the grid keeps its selection on the edited row until the edit ends, and it marks
    // update mode for closeAction.
    tbl->setEnabled(false);
    setLineMode(kUpdate);
    btnAddS->setText(QStringLiteral("UPDATE ITEM"));
}

// ---- saving ----

bool frmAddInvoice::InsertZ() {
    if (lineCount() == 0) {
        // Also a stored document whose lines were all deleted: a document
        // without lines is not written.
        msgbox::tell(nullptr, QStringLiteral("Items cannot be empty?"));
        tbNoS->setFocus();
        return false;
    }
    // Checked in this order. The first list with nothing chosen takes the focus and stops the
    // save.
    const std::pair<QComboBox*, const char*> choices[] = {
        {cbPMethod, "Payment method cannot be empty?"},
        {cbCustomer, "Customer cannot be empty?"},
        {cbSignature, "Signature cannot be empty?"}};
    for (const auto& [list, message] : choices) {
        if (choiceId(list).isEmpty()) {
            msgbox::tell(nullptr, QString::fromLatin1(message));
            list->setFocus();
            return false;
        }
    }
    return true;
}

void frmAddInvoice::btnOKActionPerformed() {
    if (!InsertZ())
        return;
    DocumentStore::Header header;
    header.no = tbNo->text();
    header.date = tbDate->dateText();
    header.date2 = tbDate2->dateText();
    header.customerId = choiceId(cbCustomer);
    header.paymentMethodId = choiceId(cbPMethod);
    header.signatureId = choiceId(cbSignature);
    header.kind = iDok;
    // Guard reports whether the save completed. On a failure it is logged, nothing is kept, and
    // the dialog stays open for another try.
    const bool saved = Guard::run(lcFrmAddInvoice(), [&] {
        DocumentStore::save(psActionSQL, piID, header, lines()->rows());
    });
    if (!saved)
        return;
    // bOK is set only after a completed save; Cancel clears it.
    bOK = true;
    done(Accepted);
}

void frmAddInvoice::btnCancelActionPerformed() {
    bOK = false;
    done(Rejected);
}

} // namespace brevoria
