/*
 * Holds the colours, text format, font and size that grid cells fall back on, and stores the size
 * behind the base cell's data. The constructor ends in SetFont, which rebuilds the font object,
 * passes the LOGFONT to the base class and resets margin, width and height. A SetFont after
 * LoadConfig therefore overwrites the loaded size.
 */
#include <lquiex/CLQGridDefaultCell.h>

#include "GridStream.h"

#include <mfc/CDC.h>

#include <cstdint>
#include <cstring>

IMPLEMENT_DYNCREATE(CLQGridDefaultCell, CLQGridCell)

namespace {

// The system's message font; Tahoma is what the design's systems show dialogs in.
LOGFONT messageFont()
{
    LOGFONT lf{};
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    // The zeroed struct supplies the terminator, since at most LF_FACESIZE - 1 characters are
    // copied.
    std::strncpy(lf.lfFaceName, "Tahoma", LF_FACESIZE - 1);
    return lf;
}

} // namespace

CLQGridDefaultCell::CLQGridDefaultCell()
{
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    m_nFormat = 0x8824; // DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS
    const LOGFONT lf = messageFont();
    SetFont(&lf);
}

CLQGridDefaultCell::~CLQGridDefaultCell() = default;

int CLQGridDefaultCell::SaveConfig(FILE* stream, float version)
{
    return CLQGridCell::SaveConfig(stream, version) && lqgrid::WriteInt32(stream, m_nWidth) &&
           lqgrid::WriteInt32(stream, m_nHeight);
}

int CLQGridDefaultCell::LoadConfig(FILE* stream, float version)
{
    std::int32_t width = 0, height = 0;
    // Reads in SaveConfig's order; the locals keep the old size when a read fails.
    if (!CLQGridCell::LoadConfig(stream, version) || !lqgrid::ReadInt32(stream, width) ||
        !lqgrid::ReadInt32(stream, height))
        return 0;
    m_nWidth = width;
    m_nHeight = height;
    return 1;
}

void CLQGridDefaultCell::SetFont(const LOGFONT* font)
{
    if (!font)
        return;
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(font);
    CLQGridCell::SetFont(font);
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) {
        m_nMargin = 3;
        m_nWidth = 40;
        m_nHeight = 16;
        return;
    }
    // Stub until the DC measures text.
    m_nMargin = 3;
    m_nWidth = 40;
    m_nHeight = 16;
}

CFont* CLQGridDefaultCell::GetFontObject() const
{
    // Null while no font handle exists, so callers must check.
    return m_Font.GetSafeHandle() ? const_cast<CFont*>(&m_Font) : nullptr;
}
