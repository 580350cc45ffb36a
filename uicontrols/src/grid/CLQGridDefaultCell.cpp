/*
 * Provides the default colours, format, font, margin and size that grid cells start from. The
 * sizes are measured from the font, so SetFont overwrites any width, height or margin set earlier.
 */
#include <lquiex/CLQGridDefaultCell.h>

#include "GridStream.h"

#include <mfc/CDC.h>

#include <gdi/Text.h>

#include <cstdint>

IMPLEMENT_DYNCREATE(CLQGridDefaultCell, CLQGridCell)

CLQGridDefaultCell::CLQGridDefaultCell()
{
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    m_nFormat = 0x8824; // DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS
    SetFont(&GdiMessageLogFont());
}

CLQGridDefaultCell::~CLQGridDefaultCell() = default;

int CLQGridDefaultCell::SaveConfig(FILE* stream, float version)
{
    return CLQGridCell::SaveConfig(stream, version) && lqgrid::WriteInt32(stream, m_nWidth) &&
           lqgrid::WriteInt32(stream, m_nHeight);
}

// Reads in the order SaveConfig writes. Width and height change only once both have been read.
int CLQGridDefaultCell::LoadConfig(FILE* stream, float version)
{
    std::int32_t width = 0, height = 0;
    if (!CLQGridCell::LoadConfig(stream, version) || !lqgrid::ReadInt32(stream, width) ||
        !lqgrid::ReadInt32(stream, height))
        return 0;
    m_nWidth = width;
    m_nHeight = height;
    return 1;
}

void CLQGridDefaultCell::SetFont(const LOGFONT* font)
{
    // A null font keeps the present font and sizes.
    if (!font)
        return;
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(font);
    CLQGridCell::SetFont(font);
    // Measured on the screen; without one (no GUI) the sizes of the usual message font.
    m_nMargin = 3;
    m_nWidth = 40;
    m_nHeight = 16;
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return;
    HGDIOBJ old = dc.SelectObject(&m_Font);
    SIZE blank{}, sample{};
    if (::GetTextExtentPoint32A(dc, " ", 1, &blank) &&
        ::GetTextExtentPoint32A(dc, " XXXXXXXXXXXX ", 14, &sample)) {
        // The margin is one blank wide, and the height leaves half a line spare: a text height of
        // 16 gives 24.
        m_nMargin = static_cast<UINT>(blank.cx);
        m_nWidth = sample.cx;
        m_nHeight = sample.cy * 3 / 2;
    }
    // The old object goes back in before the device context is destroyed, so m_Font is no longer
    // selected anywhere.
    dc.SelectObject(old);
}

CFont* CLQGridDefaultCell::GetFontObject() const
{
    return m_Font.GetSafeHandle() ? const_cast<CFont*>(&m_Font) : nullptr;
}
