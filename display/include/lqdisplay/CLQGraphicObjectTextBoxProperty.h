#pragma once
// Adds the font and text of a text box to the fill style. The font is kept as a LOGFONT (10 points of
// the display's logical dpi by default); GetFont makes the GDI font from it on demand. Changes that
// alter the text outline tell the owner to rebuild its paths.

#include <lqdisplay/CLQGraphicObjectFillProperty.h>

#include <gdi/GdiObjects.h>

#include <mfc/CFont.h>

#include <win32/RichEditFormat.h>

class LQDISPLAY_EXPORT CLQGraphicObjectTextBoxProperty : public CLQGraphicObjectFillProperty
{
public:
    CLQGraphicObjectTextBoxProperty();
    CLQGraphicObjectTextBoxProperty(CLQGraphicObjectTextBoxProperty& other);
    ~CLQGraphicObjectTextBoxProperty() override;

    int IsSame(const CLQGraphicObjectTextBoxProperty& other) const { return *this == other; }
    int operator==(const CLQGraphicObjectTextBoxProperty& other) const;
    int operator!=(const CLQGraphicObjectTextBoxProperty& other) const { return !(*this == other); }
    CLQGraphicObjectTextBoxProperty& operator=(CLQGraphicObjectTextBoxProperty& other);
    // DrawText flags of an align style.
    static UINT ConvertAlignStyleToWin32(LQAlignStyle align);
    // Font heights beyond this many pixels are cut to it when drawn or sized.
    static constexpr LONG kMaxFontHeight = 1000;

protected:
    void Initialize() override;

public:
    void RemoveAll() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;

    virtual int IsLabel() { return m_label; }
    virtual void SetLabel(int label) { m_label = label; }
    virtual void SetFont(const CHARFORMAT2A& format);
    virtual void SetFont(CFont& font);
    virtual void GetFont(CHARFORMAT2A& format);
    virtual CFont& GetFont();
    virtual void SetLogFont(const LOGFONTA& font);
    virtual LOGFONTA& GetLogFont() { return m_logFont; }
    virtual void SetCharFormat(const CHARFORMAT2A& format);
    virtual void GetCharFormat(CHARFORMAT2A&) {}
    virtual void SetFontSize(int points);
    virtual void SetFontSize(const CHARFORMAT2A& format);
    virtual int GetFontSize();
    virtual void GetFontSize(CHARFORMAT2A& format);
    virtual void SetFontBold(int bold);
    virtual int IsFontBold() { return m_logFont.lfWeight == FW_BOLD ? 1 : 0; }
    virtual void SetFontItalic(int italic);
    virtual int IsFontItalic() { return m_logFont.lfItalic ? 1 : 0; }
    virtual void SetFontUnderline(int underline);
    virtual int IsFontUnderline() { return m_logFont.lfUnderline ? 1 : 0; }
    virtual void SetFontXOR(int xorFont);
    virtual int IsFontXOR() { return m_fontXor; }
    virtual void SetAlignStyle(LQAlignStyle align);
    virtual LQAlignStyle GetAlignStyle() { return m_alignStyle; }
    virtual void SetFontColor(DWORD color);
    virtual void SetFontColor(Gdiplus::Color color);
    virtual Gdiplus::Color GetFontColor() { return m_fontColor; }
    virtual void SetTextBackMode(UINT mode);
    virtual UINT GetTextBackMode() { return m_backMode; }
    virtual void SetDefaultFont(int use);
    virtual int IsDefaultFont() { return m_defaultFont; }
    virtual void SetDefaultFontColor(DWORD color);
    virtual void SetDefaultFontColor(Gdiplus::Color color);
    virtual Gdiplus::Color GetDefaultFontColor() { return m_defaultFontColor; }
    virtual Gdiplus::Pen* GetFontPen();
    virtual Gdiplus::Brush* GetFontBrush();

private:
    void ownerTold();
    void copyText(CLQGraphicObjectTextBoxProperty& o);

    int m_label = 0;
    CFont m_font;
    LOGFONTA m_logFont{};
    int m_fontXor = 0;
    LQAlignStyle m_alignStyle = static_cast<LQAlignStyle>(LQALIGN_HCENTER | LQALIGN_VCENTER);
    Gdiplus::Color m_fontColor;
    UINT m_backMode = 1;
    int m_defaultFont = 0;
    Gdiplus::Color m_defaultFontColor;
};
