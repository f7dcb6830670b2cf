/*
 * Builds the fixed-size "First steps" dialog: a header band with a centred title, a teal content
 * panel of tip lines, a "Do not show again" check box and a close button. Clicking the button runs
 * the handler through Guard with this file's logging category. When the box is checked, the
 * handler stores 0 in the Tips setting, and in either case it accepts the dialog.
 */
#include "wizard/frmTips.h"

#include "base/Guard.h"
#include "controls/ColorPanel.h"
#include "controls/PlatformColors.h"
#include "controls/UiFont.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "db/conn.h"
#include "wizard/WizardColors.h"

#include <QCheckBox>
#include <QLabel>
#include <QLoggingCategory>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcfrmTips, "frmTips")
} // namespace

frmTips::frmTips(QWidget* owner, bool modal) : DialogBase(owner, modal) {
    initComponents();
    applyWindowIcon();
}

void frmTips::initComponents() {
    auto* colorPanel2 = new ColorPanel(this);
    colorPanel2->setObjectName(QStringLiteral("colorPanel2"));
    // The band is 35 pixels high; the content panel starts at y 35 to sit directly under it.
    colorPanel2->setGeometry(0, 0, 600, 35);
    auto* lbl = new QLabel(QStringLiteral("First steps"), colorPanel2);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setGeometry(150, 10, 262, 20);
    lbl->setFont(UiFont::make(QStringLiteral("Tahoma"), 14));
    lbl->setAlignment(Qt::AlignCenter);
    WidgetColor::set(lbl, QPalette::WindowText, PlatformColors::white);

    auto* pnlContent = new ColorPanel(this);
    pnlContent->setObjectName(QStringLiteral("pnlContent"));
    pnlContent->setColors(WizardColors::contentTeal);
    pnlContent->setGeometry(0, 35, 600, 310);

    struct Tip {
        const char* name;
        const char* text;
        int y;
    };
    // Each entry is an object name, a text and a top y. The leading blanks indent the list items
    // under the first line. The texts are read as UTF-8 so the euro sign shows correctly.
    const Tip tips[] = {
        {"jLabel4", "At any time you can re-run the wizard and set the items in the program.", 20},
        {"jLabel5", "     -Currency ($,\u20ac....)", 40},
        {"jLabel6", "     -Print format (Leter, A4)", 60},
        {"jLabel7", "     -Customize print header", 80},
        {"jLabel3", "     -...", 100},
        {"jLabel2", "In left panel chose Items and insert new Item", 130},
        {"jLabel1", "In left panel chose Customers and insert new Customer (Buyer)", 160},
    };
    for (const Tip& tip : tips) {
        auto* label = new QLabel(QString::fromUtf8(tip.text), pnlContent);
        label->setObjectName(QLatin1String(tip.name));
        label->setGeometry(20, tip.y, 519, 15);
        label->setFont(UiFont::make(QStringLiteral("Tahoma"), 12));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        WidgetColor::set(label, QPalette::WindowText, PlatformColors::white);
    }

    jCheckBox1 = new QCheckBox(QStringLiteral("Do not show again"), pnlContent);
    jCheckBox1->setObjectName(QStringLiteral("jCheckBox1"));
    jCheckBox1->setGeometry(210, 230, 170, 23);
    WidgetColor::set(jCheckBox1, QPalette::WindowText, PlatformColors::white);
    // Without its own filled background, the check box shows the teal panel behind it.
    jCheckBox1->setAutoFillBackground(false);

    jtButton1 = new jtButton(QStringLiteral("Close tips"), pnlContent);
    jtButton1->setObjectName(QStringLiteral("jtButton1"));
    jtButton1->setGeometry(210, 260, 120, 22);
    clearDefaultButtons();
    // With this as the context object, Qt drops the connection when the dialog is destroyed.
    connect(jtButton1, &QPushButton::clicked, this,
            [this] { Guard::run(lcfrmTips(), [&] { jtButton1ActionPerformed(); }); });

    // The height is the 35-pixel band plus the 310-pixel content panel.
    setFixedSize(600, 345);
}

void frmTips::jtButton1ActionPerformed() {
    // A write happens only when the box is checked. Leaving it unchecked never stores a value, so
    // an earlier setting stays as it was.
    if (jCheckBox1->isChecked())
        conn::RunSQL(QStringLiteral("UPDATE Settings SET Value ='0' WHERE Parameter = 'Tips'"));
    accept();
}

} // namespace brevoria
