#pragma once

#include "dialogs/DialogBase.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class QLabel;
class QLineEdit;
class QLoggingCategory;

namespace brevoria {

// What the five master-data editors share: loading one row column by column,
// OK writing it back through the statement builder with Active "1", Cancel,
// and Escape or the close control leaving the saved flag alone.
//
// Closing (OK, Cancel, Escape, the close control) ends exec(); the opener
// owns the dialog (a stack object, or delete it after exec()).
class MasterDataEditor : public DialogBase {
    Q_OBJECT
protected:
    // References to the concrete class's own class-wide parameters.
    struct Parameters {
        QString& psActionSQL;
        int& piID;
        bool& bOK;
    };
    // One entry field and the column it loads from and saves to. A number
    // field shows its stored text as func::storedNumberText reads it and is
    // stored as a plain number (func::plainNumber of its text read in the
    // user's locale), so another locale reads the same value. One the user
    // did not change writes back the stored bytes, whatever the focus-out
    // rewrite made of its text: a round trip keeps them.
    struct Field {
        QString column;
        QWidget* widget;
        bool number = false;
    };

    MasterDataEditor(QWidget* owner, bool modal, Parameters parameters);

    // The steps after initComponents, in order: window icon, SetMyTheme,
    // LoadData, initCloseListener. The editor's constructor calls it last.
    void finishConstruction();

    virtual void SetMyTheme() = 0;
    // Loads loadFields() from readTable() in mode "UPDATE".
    virtual void LoadData();
    void initCloseListener();

    // OK: validate, write the row, set the saved flag and close. A failed
    // write is logged and the dialog stays open with its input.
    void save();
    // Cancel: saved flag false, close.
    void cancel();

    // Checks before saving; false keeps the dialog open without writing.
    virtual bool validate() { return true; }
    // The code and name check of the customer and product editors: an
    // exactly empty text shows its message in the OK-only box (no owner) and
    // then puts the focus into that field. The code is checked first.
    static bool codeAndNameGiven(QLineEdit* code, QLineEdit* name);
    virtual QString readTable() const = 0;
    virtual QString writeTable() const = 0;
    // Fields in the order of writing (Active follows last).
    virtual QList<Field> saveFields() const = 0;
    // Fields in the order of loading; the writing order unless different.
    virtual QList<Field> loadFields() const { return saveFields(); }
    // Reports go out under the editor's own class name.
    virtual const QLoggingCategory& logCategory() const = 0;

    // Reads the fields' columns of row piID in one failure scope: the first
    // failing read ends the load and is logged.
    void loadColumns(const QString& table, const QList<Field>& fields);

    static QString fieldText(const QWidget* field);
    static void setFieldText(QWidget* field, const QString& text);

    // Whether the user changed the number field's text since it opened.
    bool numberEdited(const QWidget* field) const;
    // Writes a number computed from other fields into field. It gives up its
    // stored bytes when computed from an edit or when its value changes.
    void setComputedNumber(QLineEdit* field, const QString& text, bool fromEdit);

    Parameters params;

private:
    // Loaded number fields not changed since, and their stored texts.
    QHash<const QWidget*, QString> m_keptNumbers;
    QSet<const QWidget*> m_editedNumbers;
};

} // namespace brevoria
