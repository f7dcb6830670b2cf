#include "app/frmData.h"

#include "app/start.h"
#include "base/Guard.h"
#include "base/Resources.h"
#include "controls/ColorPanel.h"
#include "controls/ColorTable.h"
#include "controls/MyMenuButton.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/RowDoubleClick.h"
#include "controls/WidgetColor.h"
#include "controls/WindowPlacement.h"
#include "controls/jtButton.h"
#include "db/_sql.h"
#include "db/conn.h"
#include "dialogs/DialogBase.h"
#include "dialogs/msgbox.h"
#include "documents/frmAddInvoice.h"
#include "editors/frmAddCustomer.h"
#include "editors/frmAddItems.h"
#include "editors/frmAddPaymentMethod.h"
#include "editors/frmAddSignature.h"
#include "editors/frmAddTax.h"
#include "printing/Invoice3.h"
#include "printing/rpt.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLoggingCategory>
#include <QScrollArea>
#include <optional>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcFrmData, "frmData")

using Editor = bool (*)(QWidget* owner, const QString& action, std::optional<int> id);

// Opens a master-data editor the way every editor expects: its class-wide
// parameters first, then construction (which loads), centred, modal.
template <class Dialog>
bool openEditor(QWidget* owner, const QString& action, std::optional<int> id) {
    Dialog::psActionSQL = action;
    if (id)
        Dialog::piID = *id;
    Dialog dialog(owner, true); // sizes itself while it is built
    DialogBase::execCentred(dialog);
    return Dialog::bOK;
}

// The document editor takes the list's own kind as well.
bool openDocument(QWidget* owner, const QString& action, std::optional<int> id) {
    frmAddInvoice::iDok = frmData::iDok;
    return openEditor<frmAddInvoice>(owner, action, id);
}

struct View {
    QLatin1String key;
    QPointer<MyMenuButton>* button;
    QLatin1String titles;
    QLatin1String statement;
    QList<double> fractions;
    QLatin1String table; // of Delete
    Editor editor;
    QLatin1String printTitle;
    int printKind; // 0: print the grid as a list
};

#define BREVORIA_DOCUMENTS(kind)                                                                   \
    "Select R.ID, R.No, R.Date, R.Date2, S.Name AS SName, P.Name AS PName, "                       \
    "ifnull(SUM(I.Total),0.00) AS Total FROM InvoicesZ R LEFT JOIN InvoicesS I ON I.IDZ = R.ID "   \
    "AND I.Active = '1' JOIN Customers S ON S.ID = R. IDCustomer JOIN PaymentMethods P ON "        \
    "P.ID = R.IDPMethod WHERE R.Active = '1' AND R.Dok = '" kind "' GROUP BY R.ID, R.No, "         \
    "R.Date, R.Date2, S.Name , P.Name"

const QList<View>& views() {
    static const QList<View> all = {
        {QLatin1String("Signatures"),
         &start::menuSignatures,
         QLatin1String("ID;First name;Last name;Signature"),
         QLatin1String("Select ID, FName,LName,Signature from Signatures WHERE Active = '1'"),
         {0, 0.3, 0.3, 0.4},
         QLatin1String("Signatures"),
         &openEditor<frmAddSignature>,
         QLatin1String("List of Signatures"),
         0},
        {QLatin1String("Products"),
         &start::menuProducts,
         QLatin1String("ID;Code;Name;Net price;Tax(%);Gross price;Currency;Description"),
         QLatin1String("Select ID, Code,Name,NetPrice,Tax AS 'TAX(%)', "
                       "GrossPrice,Currency,Description from items WHERE Active = '1'"),
         {0, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.3},
         QLatin1String("items"),
         &openEditor<frmAddItems>,
         QLatin1String("List of Products"),
         0},
        {QLatin1String("Customers"),
         &start::menuCustomers,
         QLatin1String("ID;Code;Name;Street;Postcode;City;Country;IDN"),
         QLatin1String("Select ID,Code,Name,Street,Postcode,City,Country,IDN from Customers "
                       "WHERE Active = '1'"),
         {0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
         QLatin1String("Customers"),
         &openEditor<frmAddCustomer>,
         QLatin1String("List of Customers"),
         0},
        {QLatin1String("Invoices"),
         &start::menuInvoices,
         QLatin1String("ID;No;Date;Date ex;Customer;Payment method;TOTAL"),
         QLatin1String(BREVORIA_DOCUMENTS("1")),
         {0, 0.1, 0.15, 0.15, 0.3, 0.15, 0.15},
         QLatin1String("InvoicesZ"),
         &openDocument,
         QLatin1String(),
         1},
        {QLatin1String("Offers"),
         &start::menuOffers,
         QLatin1String("ID;No;Date;Date ex;Customer;Payment method;TOTAL"),
         QLatin1String(BREVORIA_DOCUMENTS("2")),
         {0, 0.1, 0.15, 0.15, 0.3, 0.15, 0.15},
         QLatin1String("InvoicesZ"),
         &openDocument,
         QLatin1String(),
         2},
        {QLatin1String("PaymentMethods"),
         &start::menuPayMethod,
         QLatin1String("ID;Name"),
         QLatin1String("Select ID,Name from PaymentMethods WHERE Active = '1'"),
         {0, 0.1},
         QLatin1String("PaymentMethods"),
         &openEditor<frmAddPaymentMethod>,
         QLatin1String("List of Payment Methods"),
         0},
        {QLatin1String("Tax"),
         &start::menuTax,
         QLatin1String("ID;Name;Value"),
         QLatin1String("Select ID,Name, Value from Tax WHERE Active = '1'"),
         {0, 0.7, 0.3},
         QLatin1String("Tax"),
         &openEditor<frmAddTax>,
         QLatin1String("List of Laxes"),
         0},
    };
    return all;
}
#undef BREVORIA_DOCUMENTS

// The keys are distinct, so the first exact match is the only one.
const View* findView(const QString& key) {
    for (const View& view : views())
        if (key == view.key)
            return &view;
    return nullptr;
}

} // namespace

frmData::frmData(QWidget* owner) {
    Resources::load();
    initComponents(owner);
    // The list lives as long as its panel.
    setParent(panel);
    LoadData();
}

QString frmData::viewStatement(const QString& key) {
    const View* view = findView(key);
    return view ? QString(view->statement) : QString();
}

jtButton* frmData::toolButton(const QString& text, const QString& icon) {
    auto* button = new jtButton(QString(), colorPanel2);
    button->setObjectName(text);
    button->setAccessibleName(text);
    button->set_RoundIndex(15);
    button->set_Style(QStringLiteral("3"));
    button->setFixedSize(94, 51);
    const QColor top = ProgramColors::toolbarTop;
    const QColor bottom = ProgramColors::slate;
    if (icon.isEmpty()) {
        // The spacer button keeps its face under the pointer.
        button->setColors({top, bottom, top, bottom, PlatformColors::white});
        return button;
    }
    button->setColors(ButtonColors::reversedRollOver(top, bottom, PlatformColors::white));
    // Icon above the text, one pixel apart, both at the bottom edge. The
    // labels take the button's text colour and let the clicks through.
    auto* iconLabel = new QLabel(button);
    iconLabel->setPixmap(Resources::pixmap(icon));
    iconLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    auto* textLabel = new QLabel(text, button);
    textLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    for (QLabel* label : {iconLabel, textLabel}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setForegroundRole(QPalette::ButtonText);
    }
    auto* stack = new QVBoxLayout(button);
    stack->setContentsMargins(0, 0, 0, 2);
    stack->setSpacing(1);
    stack->addStretch(1);
    stack->addWidget(iconLabel);
    stack->addWidget(textLabel);
    return button;
}

void frmData::initComponents(QWidget* owner) {
    panel = new QWidget(owner);
    panel->setObjectName(QStringLiteral("pnlData"));
    WidgetColor::setBackground(panel, QColor(255, 255, 255));
    pnlData = panel;

    colorPanel2 = new ColorPanel(panel);
    colorPanel2->setObjectName(QStringLiteral("colorPanel2"));
    colorPanel2->setColor1(QColor(13, 158, 231));
    colorPanel2->setColor2(QColor(13, 158, 231));
    colorPanel2->setColor3(QColor(7, 121, 180));
    btnUnos = toolButton(QStringLiteral("Insert"), QStringLiteral("InsertNew.png"));
    btnIzmjena = toolButton(QStringLiteral("Update"), QStringLiteral("UpdateNew.png"));
    btnDelete = toolButton(QStringLiteral("Delete"), QStringLiteral("delete.png"));
    btnRefresh = toolButton(QStringLiteral("Refresh"), QStringLiteral("refresh.png"));
    btnPrint = toolButton(QStringLiteral("Print"), QStringLiteral("MyPrint3.png"));
    jtButton6 = toolButton(QString(), QString());
    jtButton6->setObjectName(QStringLiteral("jtButton6"));
    jtButton6->setMinimumWidth(0);
    jtButton6->setMaximumWidth(QWIDGETSIZE_MAX);
    jtButton6->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* toolbar = new QHBoxLayout(colorPanel2);
    toolbar->setContentsMargins(1, 0, 0, 0);
    toolbar->setSpacing(0);
    for (jtButton* b : {btnUnos, btnIzmjena, btnDelete, btnRefresh, btnPrint, jtButton6})
        toolbar->addWidget(b);
    colorPanel2->setFixedHeight(51);
    connect(btnUnos, &QPushButton::clicked, this, [this] { btnUnosActionPerformed(); });
    connect(btnIzmjena, &QPushButton::clicked, this, [this] { btnIzmjenaActionPerformed(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteActionPerformed(); });
    connect(btnRefresh, &QPushButton::clicked, this, [this] { btnRefreshActionPerformed(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintActionPerformed(); });
    connect(jtButton6, &QPushButton::clicked, this, [this] { jtButton6ActionPerformed(); });

    // The scroll pane: a one-pixel line border around the grid.
    jScrollPane1 = new QScrollArea(panel);
    jScrollPane1->setObjectName(QStringLiteral("jScrollPane1"));
    jScrollPane1->setFrameShape(QFrame::Box);
    jScrollPane1->setFrameShadow(QFrame::Plain);
    jScrollPane1->setLineWidth(1);
    QPalette paneColours = jScrollPane1->palette();
    paneColours.setColor(QPalette::WindowText, QColor(37, 115, 253));
    paneColours.setColor(QPalette::Window, QColor(72, 90, 108));
    jScrollPane1->setPalette(paneColours);
    jScrollPane1->setBackgroundRole(QPalette::Window);
    jScrollPane1->setWidgetResizable(true);
    tbl = new ColorTable;
    tbl->setObjectName(QStringLiteral("tbl"));
    tbl->set_ColorHeaderTop(QColor(7, 121, 180));
    tbl->set_ColorHeaderBottom(QColor(7, 121, 180));
    tbl->set_HeaderForeground(QColor(255, 255, 255));
    QPalette p = tbl->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, QColor(236, 236, 236));
        p.setColor(group, QPalette::HighlightedText, QColor(51, 51, 51));
    }
    tbl->setPalette(p);
    jScrollPane1->setWidget(tbl); // the pane owns the grid
    // The area behind the rows shows the grid's own background.
    tbl->viewport()->setAutoFillBackground(true);
    tbl->viewport()->setBackgroundRole(QPalette::Base);
    tbl->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(colorPanel2);
    layout->addWidget(jScrollPane1, 1);
    panel->resize(785, 51 + 281);
}

bool frmData::eventFilter(QObject* watched, QEvent* event) {
    if (RowDoubleClick::handle(tbl, this, watched, event, [this] { tblMouseClicked(2); }))
        return true;
    return QObject::eventFilter(watched, event);
}

int frmData::selectedRow() const {
    const int row = tbl->selectedRow();
    return tbl->model() && row < tbl->model()->rowCount() ? row : -1;
}

void frmData::selectRow(int row) {
    QAbstractItemModel* model = tbl->model();
    if (!model || row < 0 || row >= model->rowCount() || !tbl->selectionModel())
        return;
    // The current cell goes to the first shown column: in the hidden ID
    // column the arrow keys would have nowhere to move from.
    int column = 0;
    const QHeaderView* header = tbl->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) {
            column = logical;
            break;
        }
    }
    const QModelIndex index = model->index(row, column);
    tbl->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    // The user sees the row that Update and Delete would act on.
    tbl->scrollTo(index);
}

QWidget* frmData::dialogOwner() const {
    return panel;
}

void frmData::LoadData() {
    if (const View* view = findView(psModul)) {
        conn::TablicaStupci(tbl, view->titles);
        conn::PopulateTable(tbl, view->statement);
        conn::setWidthAsPercentages(tbl, view->fractions);
        const int rows = tbl->model() ? tbl->model()->rowCount() : 0;
        if (MyMenuButton* button = *view->button) {
            button->setStatusText(QString::number(rows).rightJustified(3, QLatin1Char(' ')));
            button->update();
        }
    }
    tbl->setFocus();
    selectRow(0);
}

void frmData::btnUnosActionPerformed() {
    const View* view = findView(psModul);
    if (!view)
        return;
    const QString action = QStringLiteral("INSERT");
    if (view->editor(dialogOwner(), action, std::nullopt))
        LoadData();
}

void frmData::EditFunc() {
    const View* view = findView(psModul);
    if (!view)
        return;
    const int row = selectedRow();
    if (row < 0)
        return;
    const int id = tbl->model()->index(row, 0).data().toInt();
    const QString action = QStringLiteral("UPDATE");
    if (view->editor(dialogOwner(), action, id)) {
        LoadData();
        selectRow(row);
    }
}

void frmData::btnIzmjenaActionPerformed() {
    EditFunc();
}

void frmData::tblMouseClicked(int clickCount) {
    if (psModulType == QLatin1String("DataView") && clickCount == 2 && selectedRow() >= 0)
        EditFunc();
}

void frmData::DeleteFunc() {
    const int row = selectedRow();
    if (!msgbox::ask(dialogOwner(), QStringLiteral("Do you really want drop selected rows?")))
        return;
    if (const View* view = findView(psModul)) {
        // With no row selected there is nothing to mark.
        if (row < 0)
            return;
        const QString id = tbl->model()->index(row, 0).data().toString();
        _sql().InesrtUpdateData(view->table, {QStringLiteral("Active")}, {QStringLiteral("0")},
                                QStringLiteral("UPDATE"), QStringLiteral(" WHERE ID = ?"), {id});
    }
    LoadData();
    const int rows = tbl->model() ? tbl->model()->rowCount() : 0;
    selectRow(row < rows ? row : row - 1);
}

void frmData::btnDeleteActionPerformed() {
    Guard::run(lcFrmData(), [this] { DeleteFunc(); });
}

void frmData::btnRefreshActionPerformed() {
    LoadData();
    tbl->viewport()->update();
}

void frmData::btnPrintActionPerformed() {
    const View* view = findView(psModul);
    if (!view)
        return;
    Guard::run(lcFrmData(), [&] {
        if (view->printKind != 0) {
            const int row = selectedRow();
            if (row < 0)
                return;
            Invoice3::PreviewInvoice3(tbl->model()->index(row, 0).data().toInt(), view->printKind);
        } else {
            rpt::Preview(tbl, view->printTitle);
        }
    });
}

} // namespace brevoria
