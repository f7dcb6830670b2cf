/*
 * Builds a theme editor dialog from the kRows table, where each row gives a caption, a clickable
 * swatch and a hint at fixed heights on a LinePanel body. The constructor builds the controls,
 * fills the swatches from Theme::colors() through LoadData, and binds Escape to reject. A swatch
 * click opens a colour chooser; an accepted, valid colour updates that swatch and is previewed at
 * once on the header label, the body or the three buttons. OK copies the swatch colours into Theme
 * and stores them. The Wizard button runs the wizard and then reloads the swatches from the theme.
 */
#include "settings/frmTheme.h"

#include "base/Guard.h"
#include "config/Theme.h"
#include "controls/WidgetColor.h"
#include "controls/WindowPlacement.h"
#include "controls/jtButton.h"
#include "dialogs/ThemeRule.h"
#include "settings/LinePanel.h"
#include "wizard/frmWizard.h"

#include <QColorDialog>
#include <QLabel>
#include <QLoggingCategory>
#include <QResizeEvent>
#include <array>

namespace brevoria {

namespace {
// The category that each Guard::run call in this file logs under.
Q_LOGGING_CATEGORY(lcFrmTheme, "frmTheme")

const QString kHeader = QStringLiteral("SETTINGS");

// One row per theme colour, top to bottom in the order of Theme::colors().
struct Row {
    const char* label;
    const char* text;
    const char* swatch;
    const char* hint;
    int labelY;
    int swatchY;
};

// The row index i serves as the swatch's place in swatches, as the index into Theme::colors() and
// as the RowIndex value, so this order must match both. Each swatch sits 1 to 4 pixels above its
// caption; for example, 40 against 41 and 220 against 224.
constexpr std::array<Row, 7> kRows{{
    {"jLabel12", "Header form color:", "pnlHeaderFormColor", "jLabel18", 41, 40},
    {"jLabel7", "Header form foreground:", "pnlHeaderFormForeGround", "jLabel6", 73, 70},
    {"jLabel8", "Form backcolor:", "pnlFormBackcolor", "jLabel13", 104, 100},
    {"jLabel9", "Form foreground:", "pnlFormForeground", "jLabel14", 134, 130},
    {"jLabel10", "Button top color:", "pnlButtonTopColor", "jLabel15", 164, 160},
    {"jLabel11", "Button bottom color:", "pnlButtonBottomColor", "jLabel16", 194, 190},
    {"jLabel5", "Button foreground:", "pnlButtonForeground", "jLabel17", 224, 220},
}};

// Names the kRows indices for preview(): HeaderBackground is 0 and ButtonForeground is 6, in table
// order.
enum RowIndex {
    HeaderBackground,
    HeaderForeground,
    FormBackground,
    FormForeground,
    ButtonTop,
    ButtonBottom,
    ButtonForeground
};

const QColor kBodyLine(79, 101, 122);
const QColor kSwatchLine(0, 102, 102);
// The width stays fixed, but kBodyHeight is only the starting height, since resizeEvent makes the
// body follow the dialog's height.
constexpr int kBodyWidth = 305;
constexpr int kBodyHeight = 304;
} // namespace

frmTheme::frmTheme(QWidget* owner, bool modal) : DialogBase(owner, modal) {
    initComponents();
    applyWindowIcon();
    LoadData();
    initCloseListener();
}

void frmTheme::initComponents() {
    pnl = place(new LinePanel(kBodyLine, 1, this), "pnl", {0, 0, kBodyWidth, kBodyHeight});

    lblTop = place(new QLabel(kHeader, pnl), "lblTop", {1, 1, 310, 31});
    lblTop->setAutoFillBackground(true);
    lblTop->setAlignment(Qt::AlignCenter);
    lblTop->setFont(tahoma(14, false));

    // Each click lambda captures its own i, so the swatch at position i always reports row i to
    // swatchClicked.
    for (int i = 0; i < int(kRows.size()); ++i) {
        const Row& row = kRows[size_t(i)];
        caption(pnl, row.label, QString::fromLatin1(row.text), {11, row.labelY, 121, 20});
        auto* swatch =
            place(new LinePanel(kSwatchLine, 2, pnl), row.swatch, {140, row.swatchY, 35, 22});
        connect(swatch, &LinePanel::clicked, this, [this, i] { swatchClicked(i); });
        // swatches is filled in table order; LoadData, swatchColors and swatchClicked index it by
        // that order.
        swatches << swatch;
        caption(pnl, row.hint, QStringLiteral("<- click for choose"), {180, row.swatchY, 110, 20});
    }

    jtButton1 = place(new jtButton(QStringLiteral("Wizard"), pnl), "jtButton1", {10, 260, 80, 22});
    connect(jtButton1, &QPushButton::clicked, this, [this] { jtButton1ActionPerformed(); });
    btnOK = place(new jtButton(QStringLiteral("OK"), pnl), "btnOK", {100, 260, 86, 23});
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKActionPerformed(); });
    btnCancel = place(new jtButton(QStringLiteral("CANCEL"), pnl), "btnCancel", {200, 260, 86, 23});
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelActionPerformed(); });

    evenCaptions();
    clearDefaultButtons();
    resize(kBodyWidth, kBodyHeight);
}

void frmTheme::resizeEvent(QResizeEvent* event) {
    DialogBase::resizeEvent(event);
    // The body keeps its width and follows the dialog's height.
    pnl->setGeometry(0, 0, kBodyWidth, event->size().height());
}

void frmTheme::initCloseListener() {
    // Escape only closes: nothing stored, the saved flag as it was.
    setEscapeHandler([this] { reject(); });
}

// Reads theme[i] without a bounds check, so Theme::colors() must hold at least as many colours as
// there are swatches (seven).
void frmTheme::LoadData() {
    const QList<QColor> theme = Theme::colors();
    for (int i = 0; i < swatches.size(); ++i)
        swatches[i]->setColor(theme[i]);
    // With no form passed, the theme rule repaints the header label and the body; LoadData
    // therefore resets what the swatch previews painted there.
    ThemeRule::SetMyTheme(nullptr, lblTop, pnl, kHeader);
}

// One colour per swatch, read back in row order, which is also the order of Theme::colors().
QList<QColor> frmTheme::swatchColors() const {
    QList<QColor> colours;
    for (const LinePanel* swatch : swatches)
        colours << swatch->color();
    return colours;
}

void frmTheme::swatchClicked(int row) {
    // A cancelled chooser or an invalid colour returns early and leaves the swatch and the preview
    // as they were.
    Guard::run(lcFrmTheme(), [&] {
        // Qt's own chooser, so that it looks alike everywhere and tests can answer it.
        QColorDialog chooser(swatches[row]->color());
        chooser.setOption(QColorDialog::DontUseNativeDialog);
        chooser.setWindowTitle(QStringLiteral("Select Color"));
        chooser.setModal(true);
        chooser.adjustSize();
        // Placed after adjustSize, so the chooser is centred by its final size.
        WindowPlacement::centreOnScreen(&chooser);
        if (chooser.exec() != QDialog::Accepted)
            return;
        const QColor chosen = chooser.selectedColor();
        if (!chosen.isValid())
            return;
        swatches[row]->setColor(chosen);
        preview(row, chosen);
    });
}

// Paints one colour onto the part of the dialog that its row governs, as a look only; Theme does
// not change until OK. For example, row ButtonTop (4) with red sets each button's top colour and
// roll-over bottom colour to red.
void frmTheme::preview(int row, const QColor& color) {
    const QList<jtButton*> buttons{jtButton1, btnOK, btnCancel};
    switch (row) {
    case HeaderBackground:
        WidgetColor::setBackground(lblTop, color);
        break;
    case HeaderForeground:
        WidgetColor::set(lblTop, QPalette::WindowText, color);
        break;
    case FormBackground:
        WidgetColor::setBackground(pnl, color);
        break;
    case FormForeground:
        // The header text too, unlike the theme rule.
        for (QLabel* label : pnl->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            WidgetColor::set(label, QPalette::WindowText, color);
        break;
    case ButtonTop:
        // With both button colours previewed the roll-over runs reversed.
        for (jtButton* button : buttons) {
            button->set_ColorTop(color);
            button->set_RollOverColorBottom(color);
        }
        break;
    case ButtonBottom:
        for (jtButton* button : buttons) {
            button->set_ColorBottom(color);
            button->set_RollOverColorTop(color);
        }
        break;
    case ButtonForeground:
        for (jtButton* button : buttons)
            button->setForeground(color);
        break;
    default:
        break;
    }
    // Every row, including those that touch no button, ends with a repaint of the three buttons.
    for (jtButton* button : buttons)
        button->update();
}

void frmTheme::btnOKActionPerformed() {
    // The colours in force change first, so a failed store still leaves them
    // for the windows built later in this run.
    Theme::setColors(swatchColors());
    // The store runs under Guard::run, so a failure is logged under lcFrmTheme and the method
    // still goes on to set bOK and close.
    Guard::run(lcFrmTheme(), [] { Theme::store(Theme::colors()); });
    bOK = true;
    done(Accepted);
}

// Neither Theme nor the store is touched; the swatch previews lived only on this dialog.
void frmTheme::btnCancelActionPerformed() {
    bOK = false;
    done(Rejected);
}

void frmTheme::jtButton1ActionPerformed() {
    // The wizard runs under Guard::run, so LoadData runs even if the wizard fails.
    Guard::run(lcFrmTheme(), [] { frmWizard::openWizard(); });
    // Unsaved picks are dropped: the dialog shows the theme as it now is.
    LoadData();
}

} // namespace brevoria
