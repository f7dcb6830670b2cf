/*
 * Implements the shared load and save logic for the master-data editors, as a base that a concrete
 * editor completes by calling finishConstruction from its constructor. finishConstruction connects
 * edit tracking to the number fields and then loads the row. Two private collections decide how
 * numbers are written back. m_keptNumbers maps each loaded, non-empty number field to its stored
 * text, and m_editedNumbers records the fields the user has typed into. save() writes the kept
 * text for an untouched number and a reparsed plain number otherwise, appends Active "1", and sets
 * the saved flag only after the write succeeds. setComputedNumber lets a derived price keep its
 * stored text unless it came from an edit or its value really changed.
 */
#include "editors/MasterDataEditor.h"

#include "base/DatabaseError.h"
#include "base/Guard.h"
#include "base/func.h"
#include "controls/AreaText.h"
#include "db/_sql.h"
#include "db/conn.h"
#include "dialogs/msgbox.h"

#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <utility>

namespace brevoria {

namespace {
// Every read and every write finds the row through this one bound parameter, filled with
// params.piID as text.
const QString kCondition = QStringLiteral(" WHERE ID = ?");
}

// params holds references, so each read of the mode or row and each write of bOK reaches the
// concrete editor's own parameters.
MasterDataEditor::MasterDataEditor(QWidget* owner, bool modal, Parameters parameters)
    : DialogBase(owner, modal), params(parameters) {}

void MasterDataEditor::finishConstruction() {
    // Only the user edits: a load, a computed price or the focus-out
    // rewrite sets the text without this signal.
    for (const Field& field : saveFields()) {
        auto* line = qobject_cast<QLineEdit*>(field.widget);
        // Only QLineEdit number fields get a connection. Any other field never enters
        // m_editedNumbers, so numberEdited stays false for it.
        if (field.number && line)
            connect(line, &QLineEdit::textEdited, this, [this, line] {
                // The first user edit moves the field from kept to edited for good. From then on,
                // save writes its reparsed text instead of the stored bytes.
                m_editedNumbers.insert(line);
                m_keptNumbers.remove(line);
            });
    }
    evenCaptions();
    clearDefaultButtons();
    applyWindowIcon();
    SetMyTheme();
    // These virtual calls reach the concrete editor's overrides because this function runs in that
    // editor's constructor body, after its widgets exist. Loading uses setText, which emits no
    // textEdited signal, so loaded fields start out unedited.
    LoadData();
    initCloseListener();
}

void MasterDataEditor::LoadData() {
    loadColumns(readTable(), loadFields());
}

void MasterDataEditor::loadColumns(const QString& table, const QList<Field>& fields) {
    // In any other mode, the fields keep their initial text and nothing is kept, so every number
    // field saves plainNumber of its text.
    if (params.psActionSQL != QLatin1String("UPDATE"))
        return;
    try {
        for (const Field& field : fields) {
            // Each field costs one read of one column. A missing value falls back to an empty
            // string through value_or.
            const QString stored = conn::VratiPoljeBaza(table, field.column, kCondition,
                                                        {QString::number(params.piID)})
                                       .value_or(QString());
            if (!field.number) {
                setFieldText(field.widget, stored);
                continue;
            }
            // The field shows storedNumberText's rendering, but the raw stored text is remembered,
            // so an untouched round trip writes identical bytes back.
            setFieldText(field.widget, func::storedNumberText(stored));
            // An empty one has no bytes to keep: it stores 0 as before.
            if (!stored.isEmpty())
                m_keptNumbers.insert(field.widget, stored);
        }
    } catch (const DatabaseError& e) {
        // Fields read before the failure keep their loaded text and kept entries. Later fields
        // stay as they were built.
        Guard::log(logCategory(), e);
    }
}

void MasterDataEditor::initCloseListener() {
    // Escape closes without saving and leaves the saved flag as it was.
    setEscapeHandler([this] { reject(); });
}

void MasterDataEditor::save() {
    // If validation fails, nothing is written, the dialog stays open and bOK is not touched.
    if (!validate())
        return;
    QStringList columns;
    QStringList values;
    // columns and values grow in step, so the same index in both names one field, in saveFields
    // order.
    for (const Field& field : saveFields()) {
        columns << field.column;
        const QString text = fieldText(field.widget);
        const auto kept = m_keptNumbers.constFind(field.widget);
        // Text fields write their text. An untouched loaded number writes its stored bytes, for
        // example "12.5" even if the shown text differs. Any other number writes plainNumber of
        // its value.
        if (!field.number)
            values << text;
        else if (kept != m_keptNumbers.cend())
            values << *kept;
        else
            values << func::plainNumber(func::StrinToDouble(text));
    }
    // Active "1" is appended after all fields in every mode.
    columns << QStringLiteral("Active");
    values << QStringLiteral("1");
    try {
        _sql().InesrtUpdateData(writeTable(), columns, values, params.psActionSQL, kCondition,
                                {QString::number(params.piID)});
    } catch (const DatabaseError& e) {
        Guard::log(logCategory(), e);
        // Returning here, before bOK is set, leaves the flag as it was and the user's input in
        // place.
        return;
    }
    // bOK is set before done(), so the opener sees true once exec() returns.
    params.bOK = true;
    done(Accepted);
}

void MasterDataEditor::cancel() {
    // Unlike Escape, which goes straight to reject(), Cancel writes false explicitly.
    params.bOK = false;
    done(Rejected);
}

bool MasterDataEditor::codeAndNameGiven(QLineEdit* code, QLineEdit* name) {
    // The array order is the check order. The first empty field stops the loop, so only one
    // message is ever shown.
    const std::pair<QLineEdit*, const char*> checks[] = {{code, "Code cannot be empty?"},
                                                         {name, "Name cannot be empty?"}};
    for (const auto& [field, message] : checks) {
        // A text made only of spaces is not empty and passes.
        if (field->text().isEmpty()) {
            msgbox::tell(nullptr, QString::fromLatin1(message));
            field->setFocus();
            return false;
        }
    }
    return true;
}

bool MasterDataEditor::numberEdited(const QWidget* field) const {
    // This is true only after a textEdited signal on that line edit, so loads and computed texts
    // never count.
    return m_editedNumbers.contains(field);
}

void MasterDataEditor::setComputedNumber(QLineEdit* field, const QString& text, bool fromEdit) {
    const auto changed = [&] {
        // Example: the field shows "12.50" and the computed text is "12.5". The strings differ,
        // but if StrinToDouble reads both as 12.5, this is false and the stored bytes are kept.
        return fromEdit || (text != field->text() &&
                            func::StrinToDouble(text) != func::StrinToDouble(field->text()));
    };
    // The lambda runs only for fields that still hold stored bytes, because of the short-circuit.
    if (m_keptNumbers.contains(field) && changed())
        m_keptNumbers.remove(field);
    // setText emits no textEdited signal, so the target is not marked as edited by the user.
    field->setText(text);
}

QString MasterDataEditor::fieldText(const QWidget* field) {
    // Only line edits and plain-text edits are read. Any other widget yields an empty string,
    // which save would write as its value.
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(field))
        return AreaText::get(area);
    return QString();
}

void MasterDataEditor::setFieldText(QWidget* field, const QString& text) {
    // Widgets of any other type are passed over without a change.
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        // A stored value longer than the field's limit is shown whole, not cut.
        if (text.size() > line->maxLength())
            line->setMaxLength(int(text.size()));
        line->setText(text);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(field)) {
        AreaText::set(area, text);
    }
}

} // namespace brevoria
