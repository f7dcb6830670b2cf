/*
 * Builds the product editor and keeps its three price fields consistent: net price and tax give
 * the gross price, and gross price and tax give the net price. Two triggers start a recalculation.
 * One is a key release seen by this class's event filter on a price field. The other is a
 * textEdited signal that arrives while no key press is being handled. Both go through priceEdited,
 * and each result is written through setComputedNumber, which decides whether the target still
 * saves its stored bytes. The currency field shows the current setting, is read-only and is never
 * loaded, and the layout is computed from the labels' size hints.
 */
#include "editors/frmAddItems.h"

#include "base/_var.h"
#include "base/func.h"
#include "config/Theme.h"
#include "controls/MyDecimalField.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "controls/myTextBox.h"
#include "dialogs/ThemeRule.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcFrmAddItems, "frmAddItems")

constexpr int kMargin = 10;
// The spacing between the caption and field columns and between a row and the buttons.
constexpr int kGap = 6;

// An infinite or NaN value gives nullopt. Example: net 100 and tax 20 give 20 / 100 * 100 + 100 =
// 120, which func::twoDecimals then formats.
std::optional<QString> priceText(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return func::twoDecimals(value);
}

} // namespace

frmAddItems::frmAddItems(QWidget* owner, bool modal)
    : MasterDataEditor(owner, modal, {psActionSQL, piID, bOK}) {
    initComponents();
    finishConstruction();
    // A price changed without a key recomputes as a key release does;
    // connected after the base class, which marks the field edited first.
    for (MyDecimalField* field : {tbNetPrice, tbTax, tbGrossPrice})
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            // While the field is handling a key press, its release also reaches eventFilter, so
            // recomputing here as well would run twice for one key.
            if (!field->handlingKeyPress())
                priceEdited(field);
        });
}

std::optional<QString> frmAddItems::grossFromNet(const QString& netText, const QString& taxText) {
    const double net = func::StrinToDouble(netText);
    const double tax = func::StrinToDouble(taxText);
    return priceText(tax / 100.0 * net + net);
}

// Example: gross 120 and tax 20 give sum 120, quotient 0.1667 and part 20, so the net is 100.
std::optional<QString> frmAddItems::netFromGross(const QString& grossText, const QString& taxText) {
    const double tax = func::StrinToDouble(taxText);
    const double gross = func::StrinToDouble(grossText);
    // A tax of -100 divides by zero; no price comes of that.
    const double sum = tax + 100.0;
    // With tax -100, this divides -100 by zero. The infinite or NaN result carries through, and
    // priceText rejects it.
    const double quotient = tax / sum;
    const double part = quotient * gross;
    return priceText(gross - part);
}

void frmAddItems::initComponents() {
    // buildRows needs pnl from buildBody, and placeRows needs the labels' size hints, so the order
    // is fixed.
    buildBody();
    buildRows();
    placeRows();

    // The description is not in this chain. The currency field is read-only but can still be
    // reached.
    setTabOrder(tbCode, tbName);
    setTabOrder(tbName, tbNetPrice);
    setTabOrder(tbNetPrice, tbTax);
    setTabOrder(tbTax, tbGrossPrice);
    setTabOrder(tbGrossPrice, tbCurrency);
    setTabOrder(tbCurrency, btnOK);
    setTabOrder(btnOK, btnCancel);

    // This must follow placeRows, which gives pnl its size.
    resize(pnl->size());
}

// The body panel and its header band.
void frmAddItems::buildBody() {
    // A plain body with a thin line edge.
    auto* body = new QFrame(this);
    body->setFrameStyle(QFrame::Box | QFrame::Plain);
    body->setLineWidth(1);
    QPalette bodyPalette = body->palette();
    bodyPalette.setColor(QPalette::Window, ProgramColors::slate);
    bodyPalette.setColor(QPalette::WindowText, QColor(79, 101, 122));
    body->setPalette(bodyPalette);
    // Without auto-fill, the Window colour in the palette would not paint the body.
    body->setAutoFillBackground(true);
    body->setObjectName(QStringLiteral("pnl"));
    pnl = body;

    lblHeader = new QLabel(QStringLiteral("PRODUCT"), pnl);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setFont(tahoma(14, false));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setAutoFillBackground(true);
    QPalette headerPalette = lblHeader->palette();
    headerPalette.setColor(QPalette::Window, QColor(33, 47, 61));
    headerPalette.setColor(QPalette::WindowText, QColor(255, 255, 255));
    lblHeader->setPalette(headerPalette);
}

// The captions and controls of the rows, top to bottom, and the buttons.
void frmAddItems::buildRows() {
    const QColor captionColor(204, 204, 204);
    const auto captionLabel = [&](const char* name, const QString& text) {
        // The empty rectangle is filled in later by placeRows.
        QLabel* label = caption(pnl, name, text, {});
        WidgetColor::set(label, QPalette::WindowText, captionColor);
        return label;
    };
    const QColor fieldColor(2, 87, 136);
    const auto textBox = [&](const char* name) {
        auto* box = new myTextBox(pnl);
        box->setObjectName(QLatin1String(name));
        WidgetColor::set(box, QPalette::Text, fieldColor);
        return box;
    };
    const auto decimalField = [&](const char* name) {
        auto* field = new MyDecimalField(pnl);
        field->setObjectName(QLatin1String(name));
        WidgetColor::set(field, QPalette::Text, fieldColor);
        // Only the three decimal fields send events to this editor's filter.
        field->installEventFilter(this);
        return field;
    };

    jLabel6 = captionLabel("jLabel6", QStringLiteral("Product code:"));
    tbCode = textBox("tbCode");
    jLabel7 = captionLabel("jLabel7", QStringLiteral("Product name:"));
    tbName = textBox("tbName");
    jLabel8 = captionLabel("jLabel8", QStringLiteral("Net price:"));
    tbNetPrice = decimalField("tbNetPrice");
    jLabel9 = captionLabel("jLabel9", QStringLiteral("Tax (%):"));
    tbTax = decimalField("tbTax");
    jLabel10 = captionLabel("jLabel10", QStringLiteral("Gross price:"));
    tbGrossPrice = decimalField("tbGrossPrice");
    jLabel11 = captionLabel("jLabel11", QStringLiteral("Currency:"));
    tbCurrency = textBox("tbCurrency");
    tbCurrency->set_ColorBackground(QColor(238, 238, 238));

    jLabel12 = new QLabel(QStringLiteral("Change currency go to settings"), pnl);
    jLabel12->setObjectName(QStringLiteral("jLabel12"));
    jLabel12->setFont(tahoma(11, false, true));
    jLabel12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette hintPalette = jLabel12->palette();
    hintPalette.setColor(QPalette::WindowText, QColor(255, 204, 204));
    jLabel12->setPalette(hintPalette);

    jLabel5 = captionLabel("jLabel5", QStringLiteral("Description:"));
    jLabel5->setAlignment(Qt::AlignRight | Qt::AlignTop);
    tbDescription = new QPlainTextEdit(pnl);
    tbDescription->setObjectName(QStringLiteral("tbDescription"));
    tbDescription->setLineWrapMode(QPlainTextEdit::NoWrap);
    WidgetColor::set(tbDescription, QPalette::Text, fieldColor);
    // Reached by the mouse only: the keyboard order skips it.
    tbDescription->setFocusPolicy(Qt::ClickFocus);

    btnOK = new jtButton(QStringLiteral("OK"), pnl);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new jtButton(QStringLiteral("CANCEL"), pnl);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (jtButton* button : {btnOK, btnCancel}) {
        button->setColors(ButtonColors::reversedRollOver(
            ProgramColors::slateLight, ProgramColors::slate, PlatformColors::white));
    }
    connect(btnOK, &QPushButton::clicked, this, &frmAddItems::btnOKActionPerformed);
    connect(btnCancel, &QPushButton::clicked, this, &frmAddItems::btnCancelActionPerformed);
}

// The rows' geometry: a caption column as wide as the widest caption (at
// least 94), then the field column, whose width the price group, the hint
// and 96 pixels of room set.
void frmAddItems::placeRows() {
    // Example: if every caption's hint is at most 94 and the hint is 160 wide, then fieldX is 110,
    // fieldWidth is 140 + 6 + 160 + 96 = 402, and the width is 522.
    int captionWidth = 94;
    for (QLabel* label : {jLabel6, jLabel7, jLabel8, jLabel9, jLabel10, jLabel11, jLabel5})
        captionWidth = std::max(captionWidth, label->sizeHint().width());
    const int priceWidth = 140;
    const int hintWidth = jLabel12->sizeHint().width();
    const int fieldX = kMargin + captionWidth + kGap;
    const int fieldWidth = priceWidth + kGap + hintWidth + 96;
    const int width = fieldX + fieldWidth + kMargin;

    lblHeader->setGeometry(0, 0, width, 31);
    // Rows start 6 pixels below the 31-pixel header.
    int y = 31 + kGap;
    const auto row = [&](QLabel* label, QWidget* field, int fieldW, int gapAfter) {
        // The caption sits one pixel lower and is two pixels shorter than its 22-pixel field, so
        // the two line up.
        label->setGeometry(kMargin, y + 1, captionWidth, 20);
        field->setGeometry(fieldX, y, fieldW, 22);
        y += 22 + gapAfter;
    };
    row(jLabel6, tbCode, 90, 8);
    row(jLabel7, tbName, fieldWidth, 8);
    row(jLabel8, tbNetPrice, priceWidth, 8);
    row(jLabel9, tbTax, priceWidth, 8);
    row(jLabel10, tbGrossPrice, priceWidth, 6);
    // y already points at the currency row, so the hint sits to the right of the currency field.
    jLabel12->setGeometry(fieldX + priceWidth + kGap, y + 1, hintWidth, 20);
    row(jLabel11, tbCurrency, priceWidth, 8);
    // The description caption is top-aligned, beside a 70-pixel-high box.
    jLabel5->setGeometry(kMargin, y, captionWidth, 20);
    tbDescription->setGeometry(fieldX, y, fieldWidth, 70);
    y += 70 + kGap;
    // Cancel's right edge is 45 pixels in from the panel's edge, and OK sits 6 pixels to its left.
    btnCancel->setGeometry(width - 45 - 86, y, 86, 23);
    btnOK->setGeometry(width - 45 - 86 - kGap - 86, y, 86, 23);
    // The panel's height leaves one button height of space below the buttons.
    pnl->setGeometry(0, 0, width, y + 23 + 23);
}

void frmAddItems::SetMyTheme() {
    // No band: the title label "PRODUCT" takes the header colours and, as
    // the excepted text, keeps them when the body's labels are themed.
    ThemeRule::SetMyTheme(nullptr, lblHeader, pnl, QStringLiteral("PRODUCT"));
}

void frmAddItems::LoadData() {
    // Always today's currency setting, also for a product saved under another.
    tbCurrency->setText(_var::psCurrency.value_or(QString()));
    tbCurrency->setReadOnly(true);
    // Currency is not in loadFields, so the stored row never overwrites the current setting.
    loadColumns(readTable(), loadFields());
}

bool frmAddItems::validate() {
    return codeAndNameGiven(tbCode, tbName);
}

QString frmAddItems::readTable() const {
    return QStringLiteral("Items");
}

QString frmAddItems::writeTable() const {
    return QStringLiteral("Items");
}

QList<MasterDataEditor::Field> frmAddItems::saveFields() const {
    // The three price columns are marked as numbers, so they follow the base's kept or
    // plain-number rule.
    return {{QStringLiteral("Code"), tbCode},
            {QStringLiteral("Name"), tbName},
            {QStringLiteral("NetPrice"), tbNetPrice, true},
            {QStringLiteral("Tax"), tbTax, true},
            {QStringLiteral("GrossPrice"), tbGrossPrice, true},
            {QStringLiteral("Currency"), tbCurrency},
            {QStringLiteral("Description"), tbDescription}};
}

QList<MasterDataEditor::Field> frmAddItems::loadFields() const {
    // Loading uses setText, which sends no key release and no textEdited signal, so loaded prices
    // are not recomputed.
    return {{QStringLiteral("Code"), tbCode},
            {QStringLiteral("Name"), tbName},
            {QStringLiteral("NetPrice"), tbNetPrice, true},
            {QStringLiteral("GrossPrice"), tbGrossPrice, true},
            {QStringLiteral("Tax"), tbTax, true},
            {QStringLiteral("Description"), tbDescription}};
}

const QLoggingCategory& frmAddItems::logCategory() const {
    return lcFrmAddItems();
}

bool frmAddItems::eventFilter(QObject* watched, QEvent* event) {
    // Any key released in a price field recomputes; the key is not examined.
    if (event->type() == QEvent::KeyRelease)
        priceEdited(watched);
    // The event always goes on to the base class, so the filter never swallows a key.
    return MasterDataEditor::eventFilter(watched, event);
}

// Any other object is ignored.
void frmAddItems::priceEdited(const QObject* field) {
    if (field == tbNetPrice)
        tbNetPriceKeyReleased();
    else if (field == tbTax)
        tbTaxKeyReleased();
    else if (field == tbGrossPrice)
        tbGrossPriceKeyReleased();
}

void frmAddItems::tbNetPriceKeyReleased() {
    if (const auto gross = grossFromNet(tbNetPrice->text(), tbTax->text()))
        setComputedNumber(tbGrossPrice, *gross, numberEdited(tbNetPrice) || numberEdited(tbTax));
}

void frmAddItems::tbTaxKeyReleased() {
    // A tax change always recomputes the gross from the net, never the net from the gross.
    tbNetPriceKeyReleased();
}

void frmAddItems::tbGrossPriceKeyReleased() {
    // The mirror of the net-price case: the net drops its stored bytes if the gross or the tax was
    // edited, or if the net value changes.
    if (const auto net = netFromGross(tbGrossPrice->text(), tbTax->text()))
        setComputedNumber(tbNetPrice, *net, numberEdited(tbGrossPrice) || numberEdited(tbTax));
}

void frmAddItems::btnOKActionPerformed() {
    save();
}

void frmAddItems::btnCancelActionPerformed() {
    cancel();
}

} // namespace brevoria
