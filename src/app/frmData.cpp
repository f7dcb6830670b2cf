/*
 * Builds and drives one section's record list. The constructor makes a panel under the owner, with
 * a toolbar band above a grid in a scroll pane, reparents the list object to that panel and loads
 * the grid. Every action looks its section up again by the class-wide psModul, so a list follows
 * whichever section key was set last. Insert and Update open the section's editor and reload only
 * when it reports a save, Delete marks the row inactive, and Print previews either one document or
 * the whole list. A double click on the grid's viewport reaches the editor through the event
 * filter.
 */
#include "app/frmData.h"

#include "app/View.h"
#include "base/Guard.h"
#include "base/Resources.h"
#include "controls/ColorPanel.h"
#include "controls/ColorTable.h"
#include "controls/MyMenuButton.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/RowDoubleClick.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "db/_sql.h"
#include "db/conn.h"
#include "dialogs/msgbox.h"
#include "printing/Invoice3.h"
#include "printing/rpt.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLoggingCategory>
#include <QScrollArea>

namespace brevoria {

namespace {
// Passed to Guard::run around Delete and Print.
Q_LOGGING_CATEGORY(lcFrmData, "frmData")
} // namespace

frmData::frmData(QWidget* owner) {
    // Resources are loaded before the widgets are built, since the tool buttons take their icons
    // from them.
    Resources::load();
    initComponents(owner);
    // The list lives as long as its panel.
    setParent(panel);
    // Loading comes last because it needs the finished grid and writes onto the section's button
    // if the main window has set one.
    LoadData();
}

QString frmData::viewStatement(const QString& key) {
    const View* view = View::find(key);
    return view ? QString(view->statement) : QString();
}

jtButton* frmData::toolButton(const QString& text, const QString& icon) {
    // The caption stays empty because a label draws the text; the object and accessible names
    // carry it instead.
    auto* button = new jtButton(QString(), colorPanel2);
    button->setObjectName(text);
    button->setAccessibleName(text);
    button->set_RoundIndex(15);
    button->set_Style(QStringLiteral("3"));
    // The buttons share the band's fixed height of 51.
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
    // The two-pixel bottom margin lifts the text off the edge, and the stretch pushes both labels
    // down.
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
    // pnlData always points at the newest panel; building another list replaces it.
    pnlData = panel;

    colorPanel2 = new ColorPanel(panel);
    colorPanel2->setObjectName(QStringLiteral("colorPanel2"));
    // The toolbar band wears the date picker's day blues.
    colorPanel2->setColor1(ProgramColors::dayTop);
    colorPanel2->setColor2(ProgramColors::dayTop);
    colorPanel2->setColor3(ProgramColors::dayBottom);
    btnUnos = toolButton(QStringLiteral("Insert"), QStringLiteral("InsertNew.png"));
    btnIzmjena = toolButton(QStringLiteral("Update"), QStringLiteral("UpdateNew.png"));
    btnDelete = toolButton(QStringLiteral("Delete"), QStringLiteral("delete.png"));
    btnRefresh = toolButton(QStringLiteral("Refresh"), QStringLiteral("refresh.png"));
    btnPrint = toolButton(QStringLiteral("Print"), QStringLiteral("MyPrint3.png"));
    jtButton6 = toolButton(QString(), QString());
    jtButton6->setObjectName(QStringLiteral("jtButton6"));
    // The sixth button has no icon, and its fixed 94-pixel width is lifted so it stretches over
    // the rest of the band.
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
    // A plain Box frame draws its line in WindowText, so this sets the border blue.
    paneColours.setColor(QPalette::WindowText, QColor(37, 115, 253));
    paneColours.setColor(QPalette::Window, QColor(72, 90, 108));
    jScrollPane1->setPalette(paneColours);
    jScrollPane1->setBackgroundRole(QPalette::Window);
    // The grid is sized to the pane rather than scrolling inside it at a fixed size.
    jScrollPane1->setWidgetResizable(true);
    tbl = new ColorTable;
    tbl->setObjectName(QStringLiteral("tbl"));
    tbl->set_ColorHeaderTop(ProgramColors::dayBottom);
    tbl->set_ColorHeaderBottom(ProgramColors::dayBottom);
    tbl->set_HeaderForeground(QColor(255, 255, 255));
    QPalette p = tbl->palette();
    // Selected rows stay light grey with dark text whether or not the grid has focus.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, QColor(236, 236, 236));
        p.setColor(group, QPalette::HighlightedText, QColor(51, 51, 51));
    }
    tbl->setPalette(p);
    jScrollPane1->setWidget(tbl); // the pane owns the grid
    // The area behind the rows shows the grid's own background.
    tbl->viewport()->setAutoFillBackground(true);
    tbl->viewport()->setBackgroundRole(QPalette::Base);
    // The viewport is watched so that eventFilter sees double clicks on rows.
    tbl->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(colorPanel2);
    layout->addWidget(jScrollPane1, 1);
    // Starting size: 785 wide, and 51 for the toolbar plus 281 for the pane, 332 tall in all.
    panel->resize(785, 51 + 281);
}

bool frmData::eventFilter(QObject* watched, QEvent* event) {
    // The lambda passes 2 so that tblMouseClicked treats it as a double click; when handle returns
    // true, the event stops here.
    if (RowDoubleClick::handle(tbl, this, watched, event, [this] { tblMouseClicked(2); }))
        return true;
    return QObject::eventFilter(watched, event);
}

int frmData::selectedRow() const {
    const int row = tbl->selectedRow();
    // A row past the model's end, say 5 in a model of 5 rows, counts as none, as does any row
    // without a model; -1 from the grid stays -1.
    return tbl->model() && row < tbl->model()->rowCount() ? row : -1;
}

void frmData::selectRow(int row) {
    QAbstractItemModel* model = tbl->model();
    // Rows out of range, such as row 0 of an empty list, are ignored and leave the selection as it
    // was.
    if (!model || row < 0 || row >= model->rowCount() || !tbl->selectionModel())
        return;
    // The current cell goes to the first shown column: in the hidden ID
    // column the arrow keys would have nowhere to move from.
    int column = 0;
    const QHeaderView* header = tbl->horizontalHeader();
    // The loop walks visual order because columns may have been moved; the first shown logical
    // column wins, and it stays 0 when all columns are hidden.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) {
            column = logical;
            break;
        }
    }
    const QModelIndex index = model->index(row, column);
    // ClearAndSelect with Rows replaces any earlier selection with the whole row.
    tbl->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    // The user sees the row that Update and Delete would act on.
    tbl->scrollTo(index);
}

QWidget* frmData::dialogOwner() const {
    // Editors and questions are modal over the panel, because the list has no window of its own.
    return panel;
}

void frmData::LoadData() {
    // With an unknown psModul the grid keeps its contents, but it is still focused and row 0 is
    // selected.
    if (const View* view = View::find(psModul)) {
        conn::TablicaStupci(tbl, view->titles);
        conn::PopulateTable(tbl, view->statement);
        conn::setWidthAsPercentages(tbl, view->fractions);
        const int rows = tbl->model() ? tbl->model()->rowCount() : 0;
        if (MyMenuButton* button = view->button()) {
            // The count is right-justified to three places, so 7 becomes "  7"; longer counts such
            // as 1200 are kept whole, not cut.
            button->setStatusText(QString::number(rows).rightJustified(3, QLatin1Char(' ')));
            button->update();
        }
    }
    tbl->setFocus();
    selectRow(0);
}

void frmData::btnUnosActionPerformed() {
    const View* view = View::find(psModul);
    if (!view)
        return;
    const QString action = QStringLiteral("INSERT");
    // INSERT passes no id, and the grid is reloaded only when the editor saved.
    if (view->editor(dialogOwner(), action, std::nullopt))
        LoadData();
}

void frmData::EditFunc() {
    const View* view = View::find(psModul);
    if (!view)
        return;
    const int row = selectedRow();
    if (row < 0)
        return;
    // Column 0 holds the ID, since every view statement selects ID first.
    const int id = tbl->model()->index(row, 0).data().toInt();
    const QString action = QStringLiteral("UPDATE");
    if (view->editor(dialogOwner(), action, id)) {
        LoadData();
        // The reload has selected row 0, so this puts the cursor back on the edited row's index;
        // the index is kept, not the ID.
        selectRow(row);
    }
}

void frmData::btnIzmjenaActionPerformed() {
    EditFunc();
}

void frmData::tblMouseClicked(int clickCount) {
    // Only lists in DataView mode edit on a double click, and only while a row is selected.
    if (psModulType == QLatin1String("DataView") && clickCount == 2 && selectedRow() >= 0)
        EditFunc();
}

void frmData::DeleteFunc() {
    // The row is taken before the question, so the question is asked even when no row is selected.
    const int row = selectedRow();
    if (!msgbox::ask(dialogOwner(), QStringLiteral("Do you really want drop selected rows?")))
        return;
    if (const View* view = View::find(psModul)) {
        // With no row selected there is nothing to mark.
        if (row < 0)
            return;
        const QString id = tbl->model()->index(row, 0).data().toString();
        // The row is not removed. Its Active flag becomes 0, and every view statement shows only
        // Active = '1' rows, so it drops out on reload.
        _sql().InesrtUpdateData(view->table, {QStringLiteral("Active")}, {QStringLiteral("0")},
                                QStringLiteral("UPDATE"), QStringLiteral(" WHERE ID = ?"), {id});
    }
    LoadData();
    const int rows = tbl->model() ? tbl->model()->rowCount() : 0;
    // The cursor stays at the same index, or moves one up when the last row went: deleting row 4
    // of 5 leaves 4 rows, so row 3 is selected.
    selectRow(row < rows ? row : row - 1);
}

void frmData::btnDeleteActionPerformed() {
    // DeleteFunc can throw when the write fails, so it runs inside Guard::run.
    Guard::run(lcFrmData(), [this] { DeleteFunc(); });
}

void frmData::btnRefreshActionPerformed() {
    LoadData();
    tbl->viewport()->update();
}

void frmData::btnPrintActionPerformed() {
    const View* view = View::find(psModul);
    if (!view)
        return;
    Guard::run(lcFrmData(), [&] {
        // A document prints alone, from the selected row's ID with the section's kind; a
        // master-data list prints the whole grid under its print title.
        if (view->dok != 0) {
            const int row = selectedRow();
            if (row < 0)
                return;
            Invoice3::PreviewInvoice3(tbl->model()->index(row, 0).data().toInt(), view->dok);
        } else {
            rpt::Preview(tbl, view->printTitle);
        }
    });
}

} // namespace brevoria
