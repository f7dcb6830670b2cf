#pragma once

#include "config/LoadedSetting.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QLoggingCategory;
class QTextCharFormat;
class QTextEdit;
class QWidget;

namespace brevoria {

class jtButton;

// The header-text editor block: the HTML editor, the Bold / Italic / Normal
// and "+ font" / "- font" buttons, the 30 colour swatches and the Enter
// rule. It places its controls on a host panel; the wizard page and the
// options dialog each pick their variant through Options.
class HeaderTextEditor : public QObject {
    Q_OBJECT
public:
    struct Options {
        // "+ font" / "- font" over a selection: merge the typing format into
        // it instead of putting the typing format in its place.
        bool mergeSize = false;
        // A swatch only colours a selection (colour alone, no inline style,
        // typing format untouched); otherwise it also colours the text typed next.
        bool swatchNeedsSelection = false;
        // Enter rebuilds the document from its own HTML and is consumed;
        // otherwise the editor's own Enter handling follows the <br>.
        bool enterRebuilds = false;
        // Geometry on the host panel.
        QRect editor{10, 40, 370, 200};
        QRect caption{390, 30, 170, 14};
        QPoint swatchOrigin{390, 60};
        QPoint fontPlus{20, 250};
        QPoint fontMinus{80, 250};
        // Caption in (204, 204, 204), centred; hand cursor over the swatches.
        bool styledCaption = true;
        bool handCursor = true;

        // The wizard's header-text page.
        static Options wizardPage();
        // The options dialog's header tab.
        static Options optionsDialog();
    };

    // Builds the controls on host. Failures are logged under category.
    HeaderTextEditor(QWidget* host, const Options& options, const QLoggingCategory& category);

    QTextEdit* editor() const { return tbInvoiceFrom; }
    // Reads the stored header text into the editor; throws DatabaseError,
    // and the editor then stays as it was.
    void load();
    // True when the stored header text is to be written: it was read, or
    // the user changed the text since.
    bool due() const;
    // Replaces the document by a stored header text.
    void setHtml(const QString& html);
    // The editor's whole HTML text, written by our serialiser.
    QString html() const;
    // The stored form of html().
    QString storedText() const;
    // The swatch labels in field order (lblColor, lblColor1 .. lblColor29).
    const QList<QLabel*>& swatches() const { return swatchLabels; }

    void btnBoldActionPerformed();
    void btnItalicActionPerformed();
    void btnNormalActionPerformed();
    void btnFontPlusActionPerformed();
    void btnFontMinusActionPerformed();
    // A click on a swatch.
    void ChangeColor(QLabel* swatch);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    jtButton* makeButton(QWidget* host, const QString& text, const char* name, const QString& style,
                         const QRect& bounds);
    void mergeIntoSelection(const QTextCharFormat& format);
    void dropInlineStyleOfSelection();
    void stepSize(int delta);
    // Returns true when the key is consumed.
    bool enterPressed();

    Options options;
    const QLoggingCategory& category;
    jtButton* btnBold = nullptr;
    jtButton* btnItalic = nullptr;
    jtButton* btnNormal = nullptr;
    jtButton* btnFontPlus = nullptr;
    jtButton* btnFontMinus = nullptr;
    QTextEdit* tbInvoiceFrom = nullptr;
    QLabel* jLabel1 = nullptr;
    QList<QLabel*> swatchLabels;
    LoadedSetting loaded;
};

} // namespace brevoria
