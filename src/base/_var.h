#pragma once

#include <QLatin1StringView>
#include <QString>
#include <array>
#include <optional>

namespace brevoria {

// Settings cache: the database path from "start.start" and seven settings
// from table Settings. A value never loaded is absent. The functions are
// defined above this folder, each in the one noted beside it: src/config
// reads and writes files and the database, src/app asks the user.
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

    // One cached setting: its Parameter in table Settings and its field.
    struct Setting {
        QLatin1StringView key;
        std::optional<QString>* value;
    };
    // Every cached setting, in the order UcitajParametre loads them; the
    // test fixtures walk it too, so a new setting is one field and one row.
    static constexpr std::array<Setting, 7> settings{{
        {QLatin1StringView("Currency"), &psCurrency},
        {QLatin1StringView("PaperFormat"), &psPaperFormat},
        {QLatin1StringView("InvText"), &psInvText},
        {QLatin1StringView("OffText"), &psOffText},
        {QLatin1StringView("InvSufix"), &psInvSufix},
        {QLatin1StringView("OffSufix"), &psOffSufix},
        {QLatin1StringView("Tips"), &psTips},
    }};

    // src/app. Reads the database path; when it names no existing file, asks whether
    // to create one and where. Returns true after creating a database, false
    // when it already existed, and nullopt when the user declined (the
    // program then ends with status 0 and nothing was written).
    static std::optional<bool> LoadVarCreate();
    // src/config. Reloads the seven settings, stopping at the first failing key.
    static void UcitajParametre();

    // src/config. "start.start" in the working directory.
    static QString startFile();
    // src/config. Records the chosen path (with ".db" appended unless it ends
    // so) in "start.start" and creates the schema there. False, with nothing
    // written and psDatabase unchanged, when no database can be made at that
    // path: nothing can be created there, or a file there is no database.
    static bool createDatabase(const QString& chosenPath);
    // src/app. Asks whether to create a new database and lets the user choose where;
    // nullopt when the user says no, closes the question or cancels.
    static std::optional<QString> askNewDatabasePath();
};

} // namespace brevoria
