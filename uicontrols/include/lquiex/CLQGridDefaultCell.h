#pragma once
// One of the grid's four default cells: supplies the format, colours, font and margin that cells leave
// at their default, and the default column width and row height.

#include <lquiex/CLQGridCell.h>
#include <lquiex/lquiex_export.h>

#include <mfc/CFont.h>

class LQUIEX_EXPORT CLQGridDefaultCell : public CLQGridCell
{
    DECLARE_DYNCREATE(CLQGridDefaultCell)

public:
    // Colours CLR_DEFAULT, format 0x8824 (vertically centred single line, no prefix, end ellipsis), the
    // system's message font with the margin and size that font gives.
    CLQGridDefaultCell();
    ~CLQGridDefaultCell() override;

    // The standard cell's record followed by int32 width and int32 height.
    int SaveConfig(FILE* stream, float version) override;
    int LoadConfig(FILE* stream, float version) override;

    // Data and state of a default cell do not change; it always reads as read-only.
    void SetData(LPARAM) override {}
    void SetState(DWORD) override {}
    DWORD GetState() const override { return CLQGridCell::GetState() | GVIS_READONLY; }
    // Null changes nothing. Otherwise the font is kept and measured: the margin becomes the width of
    // " ", the width that of " XXXXXXXXXXXX ", the height that text's height times 3 / 2.
    void SetFont(const LOGFONT* font) override;
    // Its own font only (no fallback).
    LOGFONT* GetFont() const override { return m_plfFont.get(); }
    CFont* GetFontObject() const override;

    using CLQGridCell::operator=;

    virtual DWORD GetStyle() const { return m_dwStyle; }
    virtual void SetStyle(DWORD style) { m_dwStyle = style; }
    virtual int GetWidth() const { return m_nWidth; }
    virtual int GetHeight() const { return m_nHeight; }
    virtual void SetWidth(int width) { m_nWidth = width; }
    virtual void SetHeight(int height) { m_nHeight = height; }

protected:
    int m_nWidth = 30;
    int m_nHeight = 10;
    CFont m_Font;
    DWORD m_dwStyle = 0;
};
