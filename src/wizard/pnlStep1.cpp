/*
 * Builds the general settings page from fixed-position labels, five line edits and a two-item
 * paper combo, and fills them from the optional values of the _var settings cache. The cache is
 * read once, in the constructor, so a later reload of it does not refresh the fields.
 * Saveparameters compares each field with the cache as it stands at that call and writes only the
 * settings that differ. The database path is shown but is not among the settings written.
 */
#include "wizard/pnlStep1.h"

#include "base/_var.h"
#include "controls/ColorPanel.h"
#include "db/conn.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <tuple>

namespace brevoria {

pnlStep1::pnlStep1(QWidget* parent) : WizardPage(parent) {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    label(QStringLiteral("Database:"), "jLabel2", {10, 20, 90, 15}, 12, false, right);
    lblDbPath = label(QString(), "lblDbPath", {120, 20, 450, 15}, 12, false, left);
    label(QStringLiteral("Currency:"), "jLabel4", {10, 50, 90, 20}, 12, false, right);
    tbCurrency = field("tbCurrency", {120, 50, 160, 20});
    label(QStringLiteral("$, €, GBP, EUR, "), "jLabel3", {290, 50, 200, 20}, 12, false, left);
    label(QStringLiteral("Print format:"), "jLabel6", {10, 80, 90, 20}, 12, false, right);
    cbpaperFormat = new QComboBox(colorPanel1);
    cbpaperFormat->setObjectName(QStringLiteral("cbpaperFormat"));
    cbpaperFormat->setGeometry(120, 80, 160, 20);
    cbpaperFormat->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    label(QStringLiteral("Invoice prefix:"), "jLabel5", {10, 110, 90, 20}, 12, false, right);
    tbInvPrefix = field("tbInvPrefix", {120, 110, 160, 20});
    label(QStringLiteral("Invoice sufix:"), "jLabel7", {10, 140, 90, 20}, 12, false, right);
    tbInvSufix = field("tbInvSufix", {120, 140, 160, 20});
    label(QStringLiteral("Offer prefix:"), "jLabel8", {10, 170, 90, 20}, 12, false, right);
    tbOffPrefix = field("tbOffPrefix", {120, 170, 160, 20});
    label(QStringLiteral("Offer sufix:"), "jLabel9", {10, 200, 90, 20}, 12, false, right);
    tbOffSufix = field("tbOffSufix", {120, 200, 160, 20});

    // An unset cached value shows as an empty text.
    const auto text = [](const std::optional<QString>& value) { return value.value_or(QString()); };
    lblDbPath->setText(text(_var::psDatabase));
    tbCurrency->setText(text(_var::psCurrency));
    // Any other stored format, or none, leaves the first item, "A4".
    const int paper = cbpaperFormat->findText(text(_var::psPaperFormat), Qt::MatchExactly);
    cbpaperFormat->setCurrentIndex(_var::psPaperFormat && paper >= 0 ? paper : 0);
    tbInvPrefix->setText(text(_var::psInvText));
    tbInvSufix->setText(text(_var::psInvSufix));
    tbOffSufix->setText(text(_var::psOffSufix));
    tbOffPrefix->setText(text(_var::psOffText));
}

// The fields sit on the page's colorPanel1 at fixed bounds; no layout moves them.
QLineEdit* pnlStep1::field(const char* name, const QRect& bounds) {
    auto* f = new QLineEdit(colorPanel1);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(bounds);
    return f;
}

void pnlStep1::Saveparameters() {
    // Each tuple holds the Settings parameter name, the text now in the field, and the cached
    // value it is compared with.
    const QList<std::tuple<const char*, QString, std::optional<QString>>> settings{
        {"PaperFormat", cbpaperFormat->currentText(), _var::psPaperFormat},
        {"Currency", tbCurrency->text(), _var::psCurrency},
        {"InvText", tbInvPrefix->text(), _var::psInvText},
        {"InvSufix", tbInvSufix->text(), _var::psInvSufix},
        {"OffText", tbOffPrefix->text(), _var::psOffText},
        {"OffSufix", tbOffSufix->text(), _var::psOffSufix},
    };
    for (const auto& [key, value, cached] : settings) {
        // A setting missing from the cache is always written, even with an empty field; with
        // Currency cached as "$", a field holding "$" is skipped and one holding "€" is written.
        // An UPDATE changes no row when Settings has no row for that parameter.
        if (cached && *cached == value)
            continue;
        // A failed update is skipped silently; the next setting still runs.
        conn::RunSQL(QStringLiteral("UPDATE Settings SET Value = ? WHERE Parameter = ?"),
                     {value, QLatin1String(key)});
    }
}

} // namespace brevoria
