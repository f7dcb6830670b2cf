#pragma once

#include <QString>
#include <optional>

namespace brevoria {

// Settings cache: the database path from "start.start" and seven settings
// from table Settings. A value never loaded is absent.
class _var {
public:
    static inline std::optional<QString> psDatabase;
    static inline std::optional<QString> psCurrency;
    static inline std::optional<QString> psPaperFormat;
    static inline std::optional<QString> psInvText;
    static inline std::optional<QString> psOffText;
    static inline std::optional<QString> psInvSufix;
    static inline std::optional<QString> psOffSufix;
    static inline std::optional<QString> psTips;

    // Reads the database path; when it names no existing file, asks whether
    // to create one and where. Returns true after creating a database, false
    // when it already existed, and nullopt when the user declined (the
    // program then ends with status 0 and nothing was written).
    static std::optional<bool> LoadVarCreate();
    // Reloads the seven settings, stopping at the first failing key.
    static void UcitajParametre();

    // "start.start" in the working directory.
    static QString startFile();
    // Records the chosen path (".db" always appended) in "start.start" and
    // creates the schema there. False, with nothing written and psDatabase
    // unchanged, when the file cannot be created at that path.
    static bool createDatabase(const QString& chosenPath);
    // Asks whether to create a new database and lets the user choose where;
    // nullopt when the user says no, closes the question or cancels.
    static std::optional<QString> askNewDatabasePath();
};

} // namespace brevoria
