#pragma once

#include "config/LoadedSetting.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QLoggingCategory;
class QWidget;

namespace brevoria {

class jtButton;

// The logo block: the file button, the path label, the width and height
// fields and the preview, which follows the typed sizes key by key. It
// places its controls on a host panel; the wizard page and the options
// dialog pick their arrangement and colours through Options.
class LogoChooser : public QObject {
    Q_OBJECT
public:
    struct Options {
        QRect btnLogoPath{10, 10, 62, 22};
        QRect lblLogo{80, 10, 510, 20};
        QRect widthCaption{20, 130, 70, 20};
        QRect tbW{100, 130, 90, 20};
        QRect heightCaption{20, 160, 70, 20};
        QRect tbH{100, 160, 90, 20};
        QRect previewCaption{210, 30, 380, 14};
        QRect picLogo{210, 50, 380, 230};
        // White texts, the preview caption grey and centred; otherwise the
        // toolkit's defaults.
        bool lightTexts = true;
        QColor previewBackground{255, 255, 255};

        static Options wizardPage();
        static Options optionsDialog();
    };

    // Builds the controls on host with their initial texts; nothing is read
    // yet. Failures are logged under category.
    LogoChooser(QWidget* host, const Options& options, const QLoggingCategory& category);

    // Reads Logo, LogoW and LogoH in this order into the controls, then
    // builds the preview. Throws DatabaseError at the first failing read;
    // the controls not yet filled keep their texts.
    void loadSettings();
    // Writes each of the three settings that was read or changed since, in
    // its own statement; a failed one is skipped silently and the next
    // still runs.
    void Saveparameters();
    // Whether each setting is to be written: it was read, or changed since.
    bool pathDue() const { return loadedPath.due(path()); }
    bool widthDue() const { return loadedWidth.due(widthText()); }
    bool heightDue() const { return loadedHeight.due(heightText()); }

    QString path() const;
    QString widthText() const;
    QString heightText() const;
    QLabel* preview() const { return picLogo; }

    // Rebuilds the preview from the path and the two sizes.
    void RefreshPreview();
    // Lets the user choose the picture.
    void btnLogoPathActionPerformed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the picture in the file at the typed sizes; keeps the preview
    // when a size does not parse, and when the file holds no picture unless
    // emptyWhenUnread.
    void show(const QString& file, bool emptyWhenUnread);

    const QLoggingCategory& category;
    jtButton* btnLogoPath = nullptr;
    QLabel* lblLogo = nullptr;
    QLineEdit* tbW = nullptr;
    QLineEdit* tbH = nullptr;
    QLabel* picLogo = nullptr;
    LoadedSetting loadedPath;
    LoadedSetting loadedWidth;
    LoadedSetting loadedHeight;
};

} // namespace brevoria
