#include <lquiex/CLQGridCell.h>

#include "GridStream.h"

#include <lqbase/CLQFile.h>

#include <mfc/CFont.h>

#include <cstdint>

IMPLEMENT_DYNCREATE(CLQGridCell, CLQGridCellBase)

CLQGridCell::CLQGridCell() = default;

CLQGridCell::~CLQGridCell() = default;

int CLQGridCell::SaveConfig(FILE* stream, float version)
{
    return CLQGridCellBase::SaveConfig(stream, version) && CLQFile::PacketWrite(stream, m_strText) &&
           lqgrid::WriteInt32(stream, m_nImage) && lqgrid::WriteUInt32(stream, m_nFormat) &&
           lqgrid::WriteUInt32(stream, m_crFgClr) && lqgrid::WriteUInt32(stream, m_crBkClr) &&
           lqgrid::WriteUInt32(stream, m_nMargin);
}

int CLQGridCell::LoadConfig(FILE* stream, float version)
{
    if (!CLQGridCellBase::LoadConfig(stream, version))
        return 0;
    CString text;
    std::int32_t image = 0;
    std::uint32_t format = 0, fg = 0, bk = 0, margin = 0;
    if (!lqgrid::ReadPacket(stream, text) || !lqgrid::ReadInt32(stream, image) ||
        !lqgrid::ReadUInt32(stream, format) || !lqgrid::ReadUInt32(stream, fg) ||
        !lqgrid::ReadUInt32(stream, bk) || !lqgrid::ReadUInt32(stream, margin))
        return 0;
    m_strText = text;
    m_nImage = image;
    m_nFormat = format;
    m_crFgClr = fg;
    m_crBkClr = bk;
    m_nMargin = margin;
    return 1;
}

void CLQGridCell::SetFont(const LOGFONT* font)
{
    m_pFontObject.reset();
    if (!font) {
        m_plfFont.reset();
        return;
    }
    if (m_plfFont)
        *m_plfFont = *font;
    else
        m_plfFont = std::make_unique<LOGFONT>(*font);
}

DWORD CLQGridCell::GetFormat() const
{
    if (m_nFormat != GV_DEFAULT_FORMAT)
        return m_nFormat;
    CLQGridCellBase* def = GetDefaultCell();
    return def ? def->GetFormat() : 0;
}

UINT CLQGridCell::GetMargin() const
{
    if (m_nMargin != GV_DEFAULT_MARGIN)
        return m_nMargin;
    CLQGridCellBase* def = GetDefaultCell();
    return def ? def->GetMargin() : 0;
}

LOGFONT* CLQGridCell::GetFont() const
{
    if (m_plfFont)
        return m_plfFont.get();
    CLQGridCellBase* def = GetDefaultCell();
    return def ? def->GetFont() : nullptr;
}

CFont* CLQGridCell::GetFontObject() const
{
    if (m_plfFont) {
        if (!m_pFontObject) {
            auto font = std::make_unique<CFont>();
            if (!font->CreateFontIndirect(m_plfFont.get()))
                return nullptr;
            m_pFontObject = std::move(font);
        }
        return m_pFontObject.get();
    }
    CLQGridCellBase* def = GetDefaultCell();
    return def ? def->GetFontObject() : nullptr;
}

void CLQGridCell::Reset()
{
    CLQGridCellBase::Reset();
    m_strText.Empty();
    m_nImage = -1;
    m_nFormat = GV_DEFAULT_FORMAT;
    m_nMargin = GV_DEFAULT_MARGIN;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    m_bEditing = FALSE;
    m_pGrid = nullptr;
    m_pEditWnd = nullptr;
    SetFont(nullptr);
}

void CLQGridCell::OnEndEdit()
{
    m_bEditing = FALSE;
    m_pEditWnd = nullptr;
}

CLQGridCell& CLQGridCell::operator=(CLQGridCell& source)
{
    if (&source != this)
        CLQGridCellBase::operator=(source);
    return *this;
}
