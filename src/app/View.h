#pragma once

#include <QColor>
#include <QLatin1StringView>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

class QWidget;

namespace brevoria {

class MyMenuButton;

// One section of the main window: its button in the left column and its
// record list. Adding a section is a row in views() and its editor class.
struct View {
    // Opens the section's editor modally; true when it saved.
    using Editor = bool (*)(QWidget* owner, const QString& action, std::optional<int> id);

    QLatin1StringView key;
    // The main window's class-wide name for the section's button, or
    // nullptr for a section that has none; button() reaches it either way.
    QPointer<MyMenuButton>* classWide;
    QLatin1StringView text;
    // The button's background; none keeps the section button's default.
    // A coloured one is also given the sections' font, which the button
    // replaces with its own at once, as it does every font set on it.
    std::optional<QColor> color;
    QLatin1StringView titles;
    QLatin1StringView statement;
    QList<double> fractions;
    QLatin1StringView table; // of Delete
    Editor editor;
    QLatin1StringView printTitle;
    // 1 invoice, 2 offer; 0 for a master-data list, which prints as a list.
    int dok;

    // The section's button while the main window lives, nullptr before it
    // is built; the main window sets it as it builds its left column, and
    // the class-wide name follows.
    MyMenuButton* button() const;
    void setButton(MyMenuButton* button) const;

    // What setButton set; the rows are built once and never copied.
    mutable QPointer<MyMenuButton> built = nullptr;

    // Every section, in the order its button stands in the left column.
    static const QList<View>& views();
    // The section of a key, nullptr when there is none.
    static const View* find(const QString& key);
};

} // namespace brevoria
