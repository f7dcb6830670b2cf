#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace brevoria {

// Key=value text in the properties format: "#"/"!" comments, "=", ":" or
// blanks between key and value, backslash continuations and escapes,
// ISO 8859-1 with \uXXXX for everything else.
class PropertiesFile {
public:
    using Entries = QMap<QString, QString>;

    static Entries parse(const QByteArray& data);
    // The comment line, the date line, then one key=value line per entry.
    static QByteArray serialize(const Entries& entries, const QString& comment);

    // Reads a regular file; nullopt with *error set when it cannot be read,
    // also when the path names a directory, a named pipe or a device.
    static std::optional<Entries> read(const QString& path, QString* error = nullptr);
    // Writes a file (replacing it); false with *error set on failure.
    static bool write(const QString& path, const Entries& entries, const QString& comment,
                      QString* error = nullptr);

    static QString escape(const QString& text, bool isKey);
};

} // namespace brevoria
