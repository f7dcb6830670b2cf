#pragma once

// Each test executable sees only its own layer and those below it: the build
// defines BREVORIA_TEST_HAS_<LAYER> for them, so this header names the
// class-wide values a test can reach and no others.
#include "base/_var.h"
#include "config/Theme.h"
#include "db/conn.h"
#ifdef BREVORIA_TEST_HAS_DIALOGS
#include "dialogs/EditorValues.h"
#include "dialogs/msgbox.h"
#endif
#ifdef BREVORIA_TEST_HAS_DOCUMENTS
#include "documents/frmAddInvoice.h"
#endif
#ifdef BREVORIA_TEST_HAS_PRINTING
#include "printing/EditorPanePrinter.h"
#include "printing/Invoice2.h"
#include "printing/Invoice3.h"
#endif
#ifdef BREVORIA_TEST_HAS_SETTINGS
#include "settings/frmOptions.h"
#include "settings/frmTheme.h"
#endif
#ifdef BREVORIA_TEST_HAS_APP
#include "app/frmData.h"
#endif

#include <functional>
#include <vector>

namespace brevoria::test {

// Snapshots every class-wide value of the program on construction and puts
// it back on destruction, so no test sees what an earlier one left behind.
// Hold one from init() to cleanup(). Widget pointers are left out: they
// follow their widgets and clear themselves.
class ClassWideValues {
public:
    ClassWideValues() {
        keep(_var::psDatabase);
        for (const _var::Setting& setting : _var::settings)
            keep(*setting.value);
        keep(conn::sBaza);
        keep(conn::ldSubTotalReport);
        keep(conn::ldTaxReport);
        m_restore.push_back([colors = Theme::colors()] { Theme::setColors(colors); });
#ifdef BREVORIA_TEST_HAS_DIALOGS
        keep(msgbox::bYes);
        // Every editor class linked into the test, each enrolled by itself.
        for (const EditorValues& editor : EditorValues::all()) {
            keep(*editor.psActionSQL);
            keep(*editor.piID);
            keep(*editor.bOK);
        }
#endif
#ifdef BREVORIA_TEST_HAS_DOCUMENTS
        keep(frmAddInvoice::iDok);
#endif
#ifdef BREVORIA_TEST_HAS_PRINTING
        keep(Invoice2::ldSubTotalReport);
        keep(Invoice2::ldTaxReport);
        keep(Invoice3::lsTaxesNames);
        keep(Invoice3::lsTaxesValues);
        keep(EditorPanePrinter::errorStream);
#endif
#ifdef BREVORIA_TEST_HAS_SETTINGS
        keep(frmTheme::bOK);
        keep(frmOptions::bOK);
#endif
#ifdef BREVORIA_TEST_HAS_APP
        keep(frmData::psModul);
        keep(frmData::psModulType);
        keep(frmData::iDok);
#endif
    }

    ~ClassWideValues() {
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
            (*it)();
    }

    ClassWideValues(const ClassWideValues&) = delete;
    ClassWideValues& operator=(const ClassWideValues&) = delete;

private:
    template <class T> void keep(T& value) {
        m_restore.push_back([&value, saved = value] { value = saved; });
    }

    std::vector<std::function<void()>> m_restore;
};

} // namespace brevoria::test
