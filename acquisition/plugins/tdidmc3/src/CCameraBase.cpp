/*
 * Holds the gamma and colour-file handling shared by both camera kinds, computing or loading
 * values here and leaving the sending to the derived class.
 */
#include "CCameraBase.h"

#include <win32/Handle.h>
#include <win32/Thread.h>

#include <algorithm>
#include <cmath>

CCameraBase::CCameraBase(CCameraLibrary& library, int systemIndex)
    : m_kind(0), m_systemIndex(systemIndex), m_imageEvent(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
      m_library(library)
{
    // Only the table is built: SendGammaTables is pure virtual and cannot be reached from this
    // constructor.
    MakeGammaTables(1.0, m_gammaTable);
}

CCameraBase::~CCameraBase() { CloseHandle(m_imageEvent); }

// For gamma 0.5, entry 1024 is sqrt(0.25) x 4096 = 2048; gamma 1.0 gives entry i = i.
void CCameraBase::MakeGammaTables(double gamma, std::vector<WORD>& table)
{
    table.resize(FX_GAMMA_ENTRIES);
    for (int i = 0; i < FX_GAMMA_ENTRIES; ++i)
        table[i] = static_cast<WORD>(std::pow(i / 4096.0, gamma) * 4096.0);
}

int CCameraBase::SetGamma(double gamma)
{
    m_gamma = std::clamp(gamma, 0.001, 2.0);
    m_gammaEnabled = m_gamma != 1.0 ? 1 : 0;
    MakeGammaTables(m_gamma, m_gammaTable);
    return SendGammaTables();
}

void CCameraBase::SetColorFile(const char* path)
{
    m_colorFile = path && *path ? CString(path) : DefaultColorFile();
    LoadColorFile(m_colorFile.GetString());
}

// An unreadable file changes nothing. One that opens without yielding colours clears
// m_colorsLoaded but keeps the old m_colors.
void CCameraBase::LoadColorFile(const char* path)
{
    std::array<DWORD, kColorCount> colors{};
    bool loaded = false;
    if (!LQF_ReadColorFile(path, colors, loaded))
        return;
    m_colorsLoaded = loaded;
    if (loaded)
        m_colors = colors;
    SendColorCorrection();
}
