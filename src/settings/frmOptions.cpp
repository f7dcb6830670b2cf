/*
 * An options dialog with a General tab for the currency text, tabs for the invoice header text and
 * logo, and an empty preview tab. The constructor builds the widgets before calling LoadData,
 * because loading fills header, logo and tbCurrency. LoadData records what it read. OK writes to
 * the settings rows only the values that are due, updates the program-wide currency when that
 * value is written, and closes as accepted. Cancel closes as rejected and writes nothing.
 */
#include "settings/frmOptions.h"

#include "base/Guard.h"
#include "base/_var.h"
#include "config/SettingsRow.h"
#include "controls/ButtonColors.h"
#include "controls/ColorPanel.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/UiFont.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "wizard/HeaderText.h"
#include "wizard/HeaderTextEditor.h"
#include "wizard/LogoChooser.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTextStream>
#include <array>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcFrmOptions, "frmOptions")

// The dialog's fixed dark blue behind the tabs.
const QColor kBackground(27, 61, 83);
// Sets both the dialog's size and the background panel's bounds, so the panel fills the dialog
// from its top-left corner.
constexpr QSize kSize(532, 334);
} // namespace

frmOptions::frmOptions(QWidget* owner, bool modal) : DialogBase(owner, modal) {
    initComponents();
    applyWindowIcon();
    LoadData();
}

void frmOptions::initComponents() {
    // The toolkit's default face at the size the fixed bounds were drawn for.
    setFont(UiFont::resized(font(), 11));
    colorPanel1 = place(new ColorPanel(this), "colorPanel1", {QPoint(0, 0), kSize});
    colorPanel1->setColors(kBackground);

    jTabbedPane1 = place(new QTabWidget(colorPanel1), "jTabbedPane1", {10, 10, 510, 270});
    jTabbedPane1->addTab(generalTab(), QStringLiteral("General"));

    QWidget* jPanel1 = whiteTab("jPanel1");
    header =
        new HeaderTextEditor(jPanel1, HeaderTextEditor::Options::optionsDialog(), lcFrmOptions());
    jTabbedPane1->addTab(jPanel1, QStringLiteral("Invoice HEADER Text"));

    QWidget* jPanel2 = whiteTab("jPanel2");
    logo = new LogoChooser(jPanel2, LogoChooser::Options::optionsDialog(), lcFrmOptions());
    jTabbedPane1->addTab(jPanel2, QStringLiteral("Invoice HEADER logo"));

    // Shows nothing, whatever was edited.
    jTabbedPane1->addTab(whiteTab("jPanel3"), QStringLiteral("Invoice HEADER preview"));

    const ButtonColors look = ButtonColors::reversedRollOver(
        ProgramColors::slateLight, ProgramColors::slate, PlatformColors::white);
    btnOK = place(new jtButton(QStringLiteral("OK"), colorPanel1), "btnOK", {330, 300, 86, 23});
    btnOK->setColors(look);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKActionPerformed(); });
    btnCancel =
        place(new jtButton(QStringLiteral("CANCEL"), colorPanel1), "btnCancel", {430, 300, 86, 23});
    btnCancel->setColors(look);
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelActionPerformed(); });

    clearDefaultButtons();
    resize(kSize);
}

QWidget* frmOptions::whiteTab(const char* name) {
    auto* tab = new QWidget;
    tab->setObjectName(QLatin1String(name));
    WidgetColor::setBackground(tab, PlatformColors::white);
    return tab;
}

QWidget* frmOptions::generalTab() {
    QWidget* jPanel4 = whiteTab("jPanel4");
    auto* jLabel6 = new QLabel(QStringLiteral("Currency:"), jPanel4);
    jLabel6->setObjectName(QStringLiteral("jLabel6"));
    jLabel6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    jLabel6->setFixedSize(70, 20);
    tbCurrency = new QLineEdit(QStringLiteral("$"), jPanel4);
    tbCurrency->setObjectName(QStringLiteral("tbCurrency"));
    tbCurrency->setFixedWidth(111);

    auto* row = new QHBoxLayout;
    row->addWidget(jLabel6, 0, Qt::AlignBaseline);
    row->addWidget(tbCurrency, 0, Qt::AlignBaseline);
    // The stretches here and below keep the label and the field at the top left, whatever the
    // tab's size.
    row->addStretch();
    auto* column = new QVBoxLayout(jPanel4);
    column->addLayout(row);
    column->addStretch();
    return jPanel4;
}

void frmOptions::LoadData() {
    // One sequence: a failure leaves everything after it at its first text.
    Guard::run(lcFrmOptions(), [&] {
        header->load();
        logo->loadSettings();
    });
    // Only the text is recorded before the read; the pair {text, true} replaces it only if the
    // read succeeds, so a failed read leaves the value marked as not read.
    loadedCurrency.text = tbCurrency->text();
    Guard::run(lcFrmOptions(), [&] {
        // A missing Currency row reads as $, the same as the field's starting text.
        tbCurrency->setText(SettingsRow::read(QStringLiteral("Currency")).value_or("$"));
        loadedCurrency = {tbCurrency->text(), true};
    });
}

void frmOptions::btnOKActionPerformed() {
    Guard::run(lcFrmOptions(), [&] {
        const QStringList lines = HeaderText::bodyLines(header->html());
        const QString headerText = lines.join(QString());
        // Each body line of the header, and then their joined text, goes to standard output.
        QTextStream out(stdout);
        for (const QString& line : lines)
            out << line << '\n';
        out << headerText << Qt::endl;

        const QString currency = tbCurrency->text();
        // What was read or changed since; a failed load never overwrites
        // good stored values.
        const bool currencyDue = loadedCurrency.due(currency);
        // The writes happen in this order; if one throws, the rows after it and the psCurrency
        // update are skipped.
        const std::array<std::tuple<const char*, QString, bool>, 5> writes{{
            {"InvoiceTo", headerText, header->due()},
            {"Logo", logo->path(), logo->pathDue()},
            {"LogoW", logo->widthText(), logo->widthDue()},
            {"LogoH", logo->heightText(), logo->heightDue()},
            {"Currency", currency, currencyDue},
        }};
        for (const auto& [parameter, value, due] : writes)
            if (due)
                SettingsRow::write(QLatin1String(parameter), value);
        if (currencyDue)
            _var::psCurrency = currency;
    });
    // bOK tells the opener that OK closed the dialog; Cancel sets it to false.
    bOK = true;
    done(Accepted);
}

void frmOptions::btnCancelActionPerformed() {
    bOK = false;
    done(Rejected);
}

} // namespace brevoria
