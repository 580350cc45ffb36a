#pragma once
// Options of the program property wizard: the title text it shows.

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CString.h>

class GAUGEENGINE_EXPORT CGEProgramPropertyUIOption
{
public:
    CGEProgramPropertyUIOption() = default;

    CString GetTitle() const { return m_title; }
    void SetTitle(const CString& title) { m_title = title; }

private:
    CString m_title;
};
