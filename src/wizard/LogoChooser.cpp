/*
 * Builds the logo part of a settings page on a host panel: a path button and label, width and
 * height fields, and a preview label, laid out by an Options value. loadSettings fills these from
 * the Logo, LogoW and LogoH settings rows and redraws the preview. Saveparameters writes back each
 * of the three values whose LoadedSetting snapshot says it is due. The preview is redrawn through
 * show, which scales through LogoPreview, after every key release in either size field and after a
 * file is picked.
 */
#include "wizard/LogoChooser.h"

#include "base/Guard.h"
#include "base/PictureFile.h"
#include "config/SettingsRow.h"
#include "controls/ButtonColors.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "db/conn.h"
#include "wizard/LogoPreview.h"
#include "wizard/WizardColors.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <stdexcept>

namespace brevoria {

namespace {
// The toolkit's default font may be wider than the fixed bounds allow: the
// font shrinks until every text fits its room.
QFont fitting(QFont font, const QList<QPair<QString, int>>& texts) {
    // Starts at the font's actual pixel size and drops one pixel at a time while any text is wider
    // than its room. It stops at 6 pixels even if a text still overflows. For example, a 13-pixel
    // font whose widest caption first fits at 11 pixels ends at 11.
    int pixels = QFontInfo(font).pixelSize();
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        for (const auto& [text, room] : texts)
            if (metrics.horizontalAdvance(text) > room)
                return false;
        return true;
    };
    while (pixels > 6 && !fits())
        font.setPixelSize(--pixels);
    return font;
}
} // namespace

LogoChooser::Options LogoChooser::Options::wizardPage() {
    return {};
}

// A smaller, moved layout with dark captions and a grey preview background.
LogoChooser::Options LogoChooser::Options::optionsDialog() {
    Options o;
    o.btnLogoPath = {190, 20, 62, 22};
    o.lblLogo = {10, 20, 170, 20};
    o.widthCaption = {10, 50, 70, 20};
    o.tbW = {90, 50, 90, 20};
    o.heightCaption = {10, 80, 70, 20};
    o.tbH = {90, 80, 90, 20};
    o.previewCaption = {340, 30, 50, 14};
    o.picLogo = {220, 50, 270, 180};
    o.lightTexts = false;
    o.previewBackground = WizardColors::captionGrey;
    return o;
}

// category is held by reference, so the logging category must outlive this object.
LogoChooser::LogoChooser(QWidget* host, const Options& options, const QLoggingCategory& category)
    : QObject(host), category(category) {
    const auto label = [&](const QString& text, const char* name, const QRect& bounds) {
        auto* l = new QLabel(text, host);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(bounds);
        if (options.lightTexts)
            WidgetColor::set(l, QPalette::WindowText, PlatformColors::white);
        return l;
    };
    const auto field = [&](const char* name, const QRect& bounds) {
        // Each size field starts at "100" and reports its key releases to eventFilter, which
        // redraws the preview.
        auto* f = new QLineEdit(QStringLiteral("100"), host);
        f->setObjectName(QLatin1String(name));
        f->setGeometry(bounds);
        f->installEventFilter(this);
        return f;
    };

    btnLogoPath = new jtButton(QStringLiteral("Logo path"), host);
    btnLogoPath->setObjectName(QStringLiteral("btnLogoPath"));
    btnLogoPath->setGeometry(options.btnLogoPath);
    btnLogoPath->setColors(ButtonColors::reversedRollOver(
        ProgramColors::slateLight, ProgramColors::slate, PlatformColors::white));
    btnLogoPath->setAutoDefault(false);

    lblLogo = label(QStringLiteral("Logo...."), "lblLogo", options.lblLogo);
    QLabel* widthCaption = label(QStringLiteral("Logo width:"), "jLabel4", options.widthCaption);
    widthCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tbW = field("tbW", options.tbW);
    QLabel* heightCaption = label(QStringLiteral("Logo height:"), "jLabel3", options.heightCaption);
    heightCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tbH = field("tbH", options.tbH);
    // One font is fitted so that both captions fit, then given to both, so they stay the same
    // size.
    const QFont captions =
        fitting(widthCaption->font(), {{widthCaption->text(), widthCaption->width()},
                                       {heightCaption->text(), heightCaption->width()}});
    widthCaption->setFont(captions);
    heightCaption->setFont(captions);
    // The button's text sits inside its 5-pixel margins.
    btnLogoPath->setFont(
        fitting(btnLogoPath->font(), {{btnLogoPath->text(), btnLogoPath->width() - 10}}));
    QLabel* caption = label(QStringLiteral("Preview"), "jLabel5", options.previewCaption);
    if (options.lightTexts) {
        WidgetColor::set(caption, QPalette::WindowText, WizardColors::captionGrey);
        caption->setAlignment(Qt::AlignCenter);
    }
    picLogo = new QLabel(host);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setGeometry(options.picLogo);
    WidgetColor::setBackground(picLogo, options.previewBackground);

    connect(btnLogoPath, &QPushButton::clicked, this,
            [this] { Guard::run(this->category, [&] { btnLogoPathActionPerformed(); }); });
    // Snapshots of the starting texts ("Logo...." and "100"), against which the due checks compare
    // if loadSettings never runs.
    loadedPath.text = path();
    loadedWidth.text = widthText();
    loadedHeight.text = heightText();
}

// A missing value reads as empty. Each snapshot follows right after its control is set and before
// the next read, so if a later read throws, the earlier fields stay loaded with snapshots that
// match them.
void LogoChooser::loadSettings() {
    const auto read = [](const char* key) {
        return SettingsRow::read(QLatin1String(key)).value_or(QString());
    };
    lblLogo->setText(read("Logo"));
    loadedPath = {path(), true};
    tbW->setText(read("LogoW"));
    loadedWidth = {widthText(), true};
    tbH->setText(read("LogoH"));
    loadedHeight = {heightText(), true};
    RefreshPreview();
}

void LogoChooser::Saveparameters() {
    // The value is bound first and the parameter name second. A name with no matching row updates
    // nothing.
    const QString statement = QStringLiteral("UPDATE Settings SET Value = ? WHERE Parameter = ?");
    if (pathDue())
        conn::RunSQL(statement, {path(), QStringLiteral("Logo")});
    if (widthDue())
        conn::RunSQL(statement, {widthText(), QStringLiteral("LogoW")});
    if (heightDue())
        conn::RunSQL(statement, {heightText(), QStringLiteral("LogoH")});
}

QString LogoChooser::path() const {
    return lblLogo->text();
}

QString LogoChooser::widthText() const {
    return tbW->text();
}

QString LogoChooser::heightText() const {
    return tbH->text();
}

void LogoChooser::RefreshPreview() {
    // A missing file or one that is no picture gives an empty preview.
    show(path(), true);
}

// Clears the label's text first. If parseSize rejects either size, it returns and the old pixmap
// stays. An unreadable picture either keeps the old preview (emptyWhenUnread false) or is passed
// on as a null image; a null result is shown as an empty pixmap.
void LogoChooser::show(const QString& file, bool emptyWhenUnread) {
    picLogo->setText(QString());
    const std::optional<int> width = LogoPreview::parseSize(tbW->text());
    const std::optional<int> height = LogoPreview::parseSize(tbH->text());
    if (!width || !height)
        return;
    // Whole, as the fast scale picks its pixels from it; a picture Qt cannot
    // hold whole at no more than the size shown.
    const QImage image =
        PictureFile::read(file, PictureFile::fitsWhole(file) ? QSize() : QSize(*width, *height));
    if (image.isNull() && !emptyWhenUnread)
        return;
    const QImage shown =
        LogoPreview::visible(image, *width, *height, picLogo->contentsRect().size());
    picLogo->setPixmap(shown.isNull() ? QPixmap() : QPixmap::fromImage(shown));
}

// Closing the chooser without a file changes nothing. The label takes the chosen path before the
// file is opened, so the label holds it even when opening fails and the preview stays as it was.
void LogoChooser::btnLogoPathActionPerformed() {
    QFileDialog chooser(nullptr);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setDirectory(QDir::homePath());
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString chosen = QDir::toNativeSeparators(chooser.selectedFiles().constFirst());
    lblLogo->setText(chosen);

    // The label shows native separators, and QFile gets the path converted back to Qt's form.
    QFile file(QDir::fromNativeSeparators(chosen));
    if (!file.open(QIODevice::ReadOnly)) {
        Guard::log(category, std::runtime_error(QStringLiteral("cannot read %1: %2")
                                                    .arg(chosen, file.errorString())
                                                    .toStdString()));
        return;
    }
    // The file was opened only to check that it can be read; show reads it again by name.
    file.close();
    // A file that is no picture keeps the preview, without a log entry.
    show(file.fileName(), false);
}

bool LogoChooser::eventFilter(QObject* watched, QEvent* event) {
    // Only key releases on the two size fields trigger a redraw. Every event still reaches its
    // target, since the base filter returns false.
    if (event->type() == QEvent::KeyRelease && (watched == tbW || watched == tbH))
        Guard::run(category, [&] { RefreshPreview(); });
    return QObject::eventFilter(watched, event);
}

} // namespace brevoria
