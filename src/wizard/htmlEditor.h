#pragma once

#include <QString>
#include <QWidget>

class QTextCharFormat;
class QTextEdit;

namespace brevoria {

// A stand-alone window that shows the HTML editing view the header-text
// editor is built on: Load, Build and Save of one fixed file, and Bold,
// Italic and Normal on a selection. Closing it ends the program.
class htmlEditor : public QWidget {
    Q_OBJECT
public:
    // Builds the window and shows it.
    htmlEditor();

    // The fixed file Load reads and Save writes: c:\example.html where
    // there is a drive C, else example.html in the user's home folder.
    static QString examplePath();

    QTextEdit* editor() const { return jtp; }

    void jbLoad_action();
    void jbBuild_action();
    void jbSave_action();
    void jbBold_action();
    void jbItalic_action();
    void jbNormal_action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void mergeIntoSelection(const QTextCharFormat& format);

    QTextEdit* jtp = nullptr;
};

} // namespace brevoria
