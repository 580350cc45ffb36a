#pragma once
// What the tool tests share: a language list of English, Korean and Japanese with one of them current,
// taken back afterwards, and the engine's folders in a temporary place.

#include "../../core/tests/support/EngineTestFolders.h"

#include <gaugeengine/CGETool.h>

#include <lqappinfo/CLQLanguageInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <testsupport/TempDir.h>

#include <fstream>

class ToolLanguages : public EngineFolders
{
protected:
    void SetUp() override
    {
        EngineFolders::SetUp();
        std::ofstream(m_languages.Path() / "a.lf") << "ID=9\nNAME=ENG\n";
        std::ofstream(m_languages.Path() / "b.lf") << "ID=412\nNAME=KOR\n";
        std::ofstream(m_languages.Path() / "c.lf") << "ID=411\nNAME=JPN\n";
        LQF_GetLanguageInfo().LoadLanguageInfo(CString((m_languages.Path().string() + "/").c_str()));
        SetCurrent(9);
    }
    void TearDown() override
    {
        LQF_GetLanguageInfo().LoadLanguageInfo(CString((m_empty.Path().string() + "/").c_str()));
        EngineFolders::TearDown();
    }
    // Takes effect for tools made afterwards.
    static void SetCurrent(UINT id) { LQF_GetGlobalAppInfo().SetCurrentLanguage(id); }

    lqtest::TempDir m_languages;
    lqtest::TempDir m_empty;
};
