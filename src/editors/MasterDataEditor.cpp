#include "editors/MasterDataEditor.h"

#include "controls/UiFont.h"
#include "core/DatabaseError.h"
#include "core/Resources.h"
#include "core/_sql.h"
#include "core/conn.h"
#include "core/msgbox.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <utility>

namespace brevoria {

namespace {
const QString kCondition = QStringLiteral(" WHERE ID = ?");
}

MasterDataEditor::MasterDataEditor(QWidget* owner, bool modal, Parameters parameters)
    : QDialog(owner), params(parameters) {
    setModal(modal);
    setWindowTitle(QString());
}

void MasterDataEditor::finishConstruction() {
    evenCaptions();
    clearDefaultButtons();
    setWindowIcon(Resources::icon(QStringLiteral("drawing.png")));
    SetMyTheme();
    LoadData();
    initCloseListener();
}

void MasterDataEditor::LoadData() {
    loadColumns(readTable(), loadFields());
}

void MasterDataEditor::loadColumns(const QString& table, const QList<Field>& fields) {
    if (params.psActionSQL != QLatin1String("UPDATE"))
        return;
    try {
        for (const Field& field : fields)
            setFieldText(field.widget, conn::VratiPoljeBaza(table, field.column, kCondition,
                                                            {QString::number(params.piID)})
                                           .value_or(QString()));
    } catch (const DatabaseError& e) {
        qCCritical(logCategory()).noquote() << e.message();
    }
}

void MasterDataEditor::initCloseListener() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &MasterDataEditor::reject);
}

void MasterDataEditor::save() {
    if (!validate())
        return;
    QStringList columns;
    QStringList values;
    for (const Field& field : saveFields()) {
        columns << field.column;
        values << fieldText(field.widget);
    }
    columns << QStringLiteral("Active");
    values << QStringLiteral("1");
    try {
        _sql().InesrtUpdateData(writeTable(), columns, values, params.psActionSQL, kCondition,
                                {QString::number(params.piID)});
    } catch (const DatabaseError& e) {
        qCCritical(logCategory()).noquote() << e.message();
        return;
    }
    params.bOK = true;
    done(Accepted);
}

void MasterDataEditor::cancel() {
    params.bOK = false;
    done(Rejected);
}

void MasterDataEditor::reject() {
    done(Rejected);
}

bool MasterDataEditor::codeAndNameGiven(QLineEdit* code, QLineEdit* name) {
    const std::pair<QLineEdit*, const char*> checks[] = {{code, "Code cannot be empty?"},
                                                         {name, "Name cannot be empty?"}};
    for (const auto& [field, message] : checks) {
        if (field->text().isEmpty()) {
            msgbox::tell(nullptr, QString::fromLatin1(message));
            field->setFocus();
            return false;
        }
    }
    return true;
}

QString MasterDataEditor::fieldText(const QWidget* field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(field))
        return area->toPlainText();
    return QString();
}

void MasterDataEditor::setFieldText(QWidget* field, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setText(text);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(field))
        area->setPlainText(text);
}

QLabel* MasterDataEditor::caption(QWidget* parent, const char* name, const QString& text,
                                  const QRect& bounds) {
    auto* label = place(new QLabel(text, parent), name, bounds);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    captions << label;
    return label;
}

void MasterDataEditor::evenCaptions() {
    // The bounds are fixed; where the platform's label font is wider than
    // they allow, a smaller size keeps the captions whole.
    if (captions.isEmpty())
        return;
    QFont font = captions.first()->font();
    int pixels = QFontInfo(font).pixelSize();
    const auto fits = [&] {
        for (const QLabel* label : std::as_const(captions))
            if (label->width() > 0 &&
                QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
                return false;
        return true;
    };
    while (pixels > 8 && !fits())
        font.setPixelSize(--pixels);
    for (QLabel* label : std::as_const(captions))
        label->setFont(font);
}

QFont MasterDataEditor::tahoma(int pixelSize, bool bold, bool italic) {
    return UiFont::make(QStringLiteral("Tahoma"), pixelSize, bold, italic);
}

void MasterDataEditor::clearDefaultButtons() {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

} // namespace brevoria
