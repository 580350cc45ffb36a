/*
 * Adds font, alignment and text colour to the fill property. m_logFont is the real description of
 * the font; m_font is a GDI object made from it on demand and thrown away when the property is
 * reset, assigned or destroyed. Setters for font, XOR and alignment end in ownerTold, which marks
 * the property and sends the owner a message, while those for colours, background mode and the
 * default flag just mark it. Sizes are kept as pixel heights and converted with the display's dpi,
 * so points and pixels depend on the screen in use.
 */
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include "support/LQArchiveFields.h"

#include <gdi/DeviceContext.h>
#include <gdi/LogicalDpi.h>

#include <win32/DrawTextFlags.h>
#include <win32/MulDiv.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr BYTE kOutStrokePrecis = 3;
constexpr BYTE kClipStrokePrecis = 2;
constexpr BYTE kDraftQuality = 1;
constexpr BYTE kVariablePitchSwiss = 0x22;

// Font sizes follow the display's dpi at the moment of the call.
int logPixelsY()
{
    // The device context is made for this one question and released at once. The fallback of 96
    // also keeps a zero out of the divisions in GetFontSize.
    HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
    if (dc)
        DeleteDC(dc);
    return dpi > 0 ? dpi : 96;
}

// |height| in pixels, bounded so that sizes computed from a damaged file stay sane.
int boundedHeight(LONG height)
{
    // Widened before the sign is dropped, because the smallest LONG has no positive counterpart of
    // its own size.
    const long long h = std::llabs(static_cast<long long>(height));
    return static_cast<int>(std::min<long long>(h, CLQGraphicObjectTextBoxProperty::kMaxFontHeight));
}

// Face names may fill all 32 bytes without a terminating zero; they end there.
void copyFace(char* to, const char* from)
{
    const std::size_t n = strnlen(from, LF_FACESIZE);
    // Clearing first leaves zeros behind a short name. A name of 32 characters fills the field
    // without a final zero, so readers have to limit the length themselves, as the strncmp in the
    // comparison does.
    std::memset(to, 0, LF_FACESIZE);
    std::memcpy(to, from, n);
}

} // namespace

CLQGraphicObjectTextBoxProperty::CLQGraphicObjectTextBoxProperty()
{
    CLQGraphicObjectTextBoxProperty::Initialize();
}

CLQGraphicObjectTextBoxProperty::CLQGraphicObjectTextBoxProperty(CLQGraphicObjectTextBoxProperty& other)
    : CLQGraphicObjectFillProperty()
{
    CLQGraphicObjectTextBoxProperty::Initialize();
    CLQGraphicObjectTextBoxProperty::operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

CLQGraphicObjectTextBoxProperty::~CLQGraphicObjectTextBoxProperty() { m_font.DeleteObject(); }

void CLQGraphicObjectTextBoxProperty::Initialize()
{
    CLQGraphicObjectFillProperty::Initialize();
    SetPropertyType(static_cast<LQPropertyType>(GetPropertyType() | LQPT_TEXT));
    m_label = 0;
    m_font.DeleteObject();
    m_logFont = LOGFONTA{};
    // A negative height means character height without the internal leading. Ten points at 96 dpi
    // give 10 * 96 / 72 = 13.3, stored as -13.
    m_logFont.lfHeight = -MulDiv(10, logPixelsY(), 72);
    m_logFont.lfWeight = FW_NORMAL;
    m_logFont.lfCharSet = ANSI_CHARSET;
    m_logFont.lfOutPrecision = kOutStrokePrecis;
    m_logFont.lfClipPrecision = kClipStrokePrecis;
    m_logFont.lfQuality = kDraftQuality;
    m_logFont.lfPitchAndFamily = kVariablePitchSwiss;
    // The six bytes are the five letters and the final zero.
    std::memcpy(m_logFont.lfFaceName, "Arial", 6);
    m_fontXor = 0;
    m_alignStyle = static_cast<LQAlignStyle>(LQALIGN_HCENTER | LQALIGN_VCENTER);
    // Stored directly, because SetFontColor would turn the XOR flag on for black.
    m_fontColor = Gdiplus::Color(Gdiplus::Color::Black);
    m_backMode = 1;
    m_defaultFont = 0;
    m_defaultFontColor = Gdiplus::Color(Gdiplus::Color::Black);
    // Goes through the setter, so the default fill flag is set by comparing with the black default
    // of the fill level; white leaves it at 0. The fill level must be initialised before this.
    SetFillColor(Gdiplus::Color(Gdiplus::Color::White));
    SetHitTestInner(1);
}

void CLQGraphicObjectTextBoxProperty::RemoveAll() { m_font.DeleteObject(); }

// Shared ending of the setters whose change affects the laid out text. The new value must be
// stored before this is called, since the owner is sent a message here.
void CLQGraphicObjectTextBoxProperty::ownerTold()
{
    SetModified(1);
    SendMessageToOwner();
}

int CLQGraphicObjectTextBoxProperty::operator==(const CLQGraphicObjectTextBoxProperty& o) const
{
    // Compared field by field, and the face name just up to its end, so leftover bytes behind a
    // name do not make equal fonts differ.
    const LOGFONTA &a = m_logFont, &b = o.m_logFont;
    const bool sameFont = a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth &&
                          a.lfEscapement == b.lfEscapement && a.lfOrientation == b.lfOrientation &&
                          a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
                          a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
                          a.lfCharSet == b.lfCharSet && a.lfOutPrecision == b.lfOutPrecision &&
                          a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
                          std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
    return CLQGraphicObjectFillProperty::operator==(o) && sameFont && m_label == o.m_label &&
           m_fontXor == o.m_fontXor && m_alignStyle == o.m_alignStyle && m_fontColor == o.m_fontColor &&
           m_backMode == o.m_backMode && m_defaultFont == o.m_defaultFont &&
           m_defaultFontColor == o.m_defaultFontColor;
}

CLQGraphicObjectTextBoxProperty&
CLQGraphicObjectTextBoxProperty::operator=(CLQGraphicObjectTextBoxProperty& other)
{
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
    return *this;
}

void CLQGraphicObjectTextBoxProperty::copyText(CLQGraphicObjectTextBoxProperty& o)
{
    // Through the setters, so the colour rules apply and the owner rebuilds its text; the label stays.
    SetLogFont(o.m_logFont);
    SetFontXOR(o.m_fontXor);
    SetAlignStyle(o.m_alignStyle);
    SetFontColor(o.m_fontColor);
    SetTextBackMode(o.m_backMode);
    // This has to follow SetFontColor, which has just set the flag by comparing with the old
    // default colour of this object.
    SetDefaultFont(o.m_defaultFont);
    SetDefaultFontColor(o.m_defaultFontColor);
}

CLQGraphicObjectBaseProperty& CLQGraphicObjectTextBoxProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    // Drops the font object made from the old description; GetFont builds a new one from the
    // copied m_logFont.
    RemoveAll();
    CLQGraphicObjectFillProperty::operator=(other);
    if (auto* o = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(&other))
        copyText(*o);
    return *this;
}

CLQGraphicObjectBaseProperty* CLQGraphicObjectTextBoxProperty::GetClone()
{
    auto* clone = new CLQGraphicObjectTextBoxProperty;
    *clone = static_cast<CLQGraphicObjectBaseProperty&>(*this);
    return clone;
}

UINT CLQGraphicObjectTextBoxProperty::ConvertAlignStyleToWin32(LQAlignStyle a)
{
    // Left and top have no bits of their own in DrawText, so they are what remains when nothing is
    // added. The style of a new text box, centred both ways, gives DT_CENTER | DT_VCENTER.
    // DrawText heeds DT_VCENTER and DT_BOTTOM for single lines, so the caller has to add
    // DT_SINGLELINE.
    UINT flags = DT_LEFT | DT_TOP;
    if (a & LQALIGN_HCENTER)
        flags |= DT_CENTER;
    if (a & LQALIGN_RIGHT)
        flags |= DT_RIGHT;
    if (a & LQALIGN_BOTTOM)
        flags |= DT_BOTTOM;
    if (a & LQALIGN_VCENTER)
        flags |= DT_VCENTER;
    return flags;
}

void CLQGraphicObjectTextBoxProperty::SetFont(const CHARFORMAT2A& f)
{
    if (f.dwMask & CFM_CHARSET)
        m_logFont.lfCharSet = f.bCharSet;
    if (f.dwMask & CFM_FACE) {
        m_logFont.lfPitchAndFamily = f.bPitchAndFamily;
        copyFace(m_logFont.lfFaceName, f.szFaceName);
    } else {
        // Without a face in the mask the old name is cleared and the font is chosen by its other
        // fields. The character set, in contrast, stays when its bit is missing.
        m_logFont.lfPitchAndFamily = DEFAULT_PITCH;
        std::memset(m_logFont.lfFaceName, 0, LF_FACESIZE);
    }
    ownerTold();
}

void CLQGraphicObjectTextBoxProperty::SetFont(CFont& font)
{
    LOGFONTA lf{};
    // When the font cannot be described, the present description stays.
    if (font.GetLogFont(&lf))
        m_logFont = lf;
    m_font.DeleteObject();
    ownerTold();
}

void CLQGraphicObjectTextBoxProperty::GetFont(CHARFORMAT2A& f)
{
    f = CHARFORMAT2A{};
    f.cbSize = sizeof(CHARFORMAT2A);
    // The mask names just the two things filled in here. GetFontSize relies on this call to clear
    // the structure and then adds the size bit.
    f.dwMask = CFM_CHARSET | CFM_FACE;
    f.bCharSet = m_logFont.lfCharSet;
    f.bPitchAndFamily = m_logFont.lfPitchAndFamily;
    copyFace(f.szFaceName, m_logFont.lfFaceName);
}

CFont& CLQGraphicObjectTextBoxProperty::GetFont()
{
    // The GDI font is made anew on each call, so it matches m_logFont even after a setter changed
    // it. A handle taken from an earlier call is no longer valid.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_logFont);
    return m_font;
}

void CLQGraphicObjectTextBoxProperty::SetLogFont(const LOGFONTA& font)
{
    m_logFont = font;
    ownerTold();
}

void CLQGraphicObjectTextBoxProperty::SetCharFormat(const CHARFORMAT2A& f)
{
    SetFontSize(f);
    // Bold and italic are taken as a pair: unless the mask holds both bits, both are reset to
    // normal.
    if ((f.dwMask & (CFM_BOLD | CFM_ITALIC)) == (CFM_BOLD | CFM_ITALIC)) {
        m_logFont.lfWeight = (f.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
        m_logFont.lfItalic = (f.dwEffects & CFE_ITALIC) ? 1 : 0;
    } else {
        m_logFont.lfWeight = FW_NORMAL;
        m_logFont.lfItalic = 0;
    }
    constexpr DWORD kLineEffects = CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR;
    // Underline and strikeout are cleared unless the mask holds these two bits and the colour bit.
    if ((f.dwMask & kLineEffects) == kLineEffects) {
        m_logFont.lfUnderline = (f.dwEffects & CFE_UNDERLINE) ? 1 : 0;
        m_logFont.lfStrikeOut = (f.dwEffects & CFE_STRIKEOUT) ? 1 : 0;
    } else {
        m_logFont.lfUnderline = 0;
        m_logFont.lfStrikeOut = 0;
    }
    SetFont(f); // charset and face; tells the owner
}

void CLQGraphicObjectTextBoxProperty::SetFontSize(int points)
{
    m_logFont.lfHeight = -MulDiv(points, logPixelsY(), 72);
    ownerTold();
}

void CLQGraphicObjectTextBoxProperty::SetFontSize(const CHARFORMAT2A& f)
{
    // yHeight is in twips, 1440 to the inch, and the negative divisor gives the sign of a
    // character height: 240 twips (12 points) at 96 dpi become -16. The product is made in 64 bits
    // and clamped before it is narrowed to LONG.
    const long long h = static_cast<long long>(logPixelsY()) * f.yHeight / -1440;
    m_logFont.lfHeight = static_cast<LONG>(std::clamp<long long>(h, -kMaxFontHeight, kMaxFontHeight));
    ownerTold();
}

int CLQGraphicObjectTextBoxProperty::GetFontSize()
{
    CHARFORMAT2A f;
    GetFontSize(f);
    // The twips are a multiple of 20 here, so the 5 does not change the result: 240 gives 245 / 20
    // = 12.
    return (f.yHeight + 5) / 20;
}

void CLQGraphicObjectTextBoxProperty::GetFontSize(CHARFORMAT2A& f)
{
    GetFont(f);
    f.dwMask |= CFM_SIZE;
    // Rounds to whole points before going to twips. A height of -13 at 96 dpi is 9.75 points,
    // rounded to 10 and returned as 200, which undoes the rounding in SetFontSize.
    f.yHeight = MulDiv(boundedHeight(m_logFont.lfHeight), 72, logPixelsY()) * 20;
}

void CLQGraphicObjectTextBoxProperty::SetFontBold(int bold)
{
    m_logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    ownerTold();
}

void CLQGraphicObjectTextBoxProperty::SetFontItalic(int italic)
{
    m_logFont.lfItalic = italic ? 1 : 0;
    ownerTold();
}

void CLQGraphicObjectTextBoxProperty::SetFontUnderline(int underline)
{
    m_logFont.lfUnderline = underline ? 1 : 0;
    ownerTold();
}

void CLQGraphicObjectTextBoxProperty::SetFontXOR(int xorFont)
{
    m_fontXor = xorFont;
    ownerTold();
}

void CLQGraphicObjectTextBoxProperty::SetAlignStyle(LQAlignStyle align)
{
    m_alignStyle = align;
    ownerTold();
}

void CLQGraphicObjectTextBoxProperty::SetFontColor(DWORD color)
{
    SetFontColor(FromCOLORREF(color, m_fontColor));
}

void CLQGraphicObjectTextBoxProperty::SetFontColor(Gdiplus::Color color)
{
    m_fontColor = color;
    // Black text is taken as automatic and turns XOR on; another colour turns it off. A call to
    // SetFontXOR therefore has to come after the colour to last.
    m_fontXor = color == Gdiplus::Color(Gdiplus::Color::Black) ? 1 : 0;
    // As with the fill, choosing the default colour raises the default flag, and another colour
    // clears it.
    m_defaultFont = color == m_defaultFontColor ? 1 : 0;
    SetModified(1);
}

void CLQGraphicObjectTextBoxProperty::SetTextBackMode(UINT mode)
{
    m_backMode = mode;
    SetModified(1);
}

void CLQGraphicObjectTextBoxProperty::SetDefaultFont(int use)
{
    m_defaultFont = use;
    SetModified(1);
}

void CLQGraphicObjectTextBoxProperty::SetDefaultFontColor(DWORD color)
{
    SetDefaultFontColor(FromCOLORREF(color, m_defaultFontColor));
}

void CLQGraphicObjectTextBoxProperty::SetDefaultFontColor(Gdiplus::Color color)
{
    m_defaultFontColor = color;
    SetModified(1);
}

Gdiplus::Pen* CLQGraphicObjectTextBoxProperty::GetFontPen()
{
    Gdiplus::Pen* pen = GetPen();
    if (!pen)
        return nullptr;
    // GetPen may have put the dash pattern of the outline on the pen; letters are to be drawn with
    // an unbroken line.
    pen->SetDashStyle(Gdiplus::DashStyleSolid);
    // The font colour replaces that of GetPen when the selection pen is enabled and the owner
    // exists but is not selected. In the other cases the pen keeps the colour it came with.
    if (GetSelectionPenStyle().IsUse() && GetOwner() && !IsOwnerSelected())
        pen->SetColor(m_fontColor);
    return pen;
}

// The caller owns the brush; null means that memory ran out.
Gdiplus::Brush* CLQGraphicObjectTextBoxProperty::GetFontBrush()
{
    try {
        return new Gdiplus::SolidBrush(m_fontColor);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int CLQGraphicObjectTextBoxProperty::Write(CLQArchiveElement* element)
{
    CLQGraphicObjectFillProperty::Write(element);
    CLQArchiveElement* e = element ? element->AddChild("Text Ver.3") : nullptr;
    if (!e)
        return 1;
    e->AddAttribute(CLQDataCell(m_label), "IsLabel");
    // GetFont builds the object afresh, so what is saved matches m_logFont rather than an older
    // font.
    e->AddAttribute(CLQDataCell(GetFont()), "Font");
    e->AddAttribute(CLQDataCell(m_fontXor), "XOR");
    e->AddAttribute(CLQDataCell(static_cast<int>(m_alignStyle)), "Align Style");
    e->AddAttribute(CLQDataCell(m_fontColor), "Color");
    e->AddAttribute(CLQDataCell(m_backMode), "Back Mode");
    e->AddAttribute(CLQDataCell(m_defaultFont), "Default Font");
    e->AddAttribute(CLQDataCell(m_defaultFontColor), "Default Font Color");
    return 1;
}

int CLQGraphicObjectTextBoxProperty::Read(CLQArchiveElement* element)
{
    CLQGraphicObjectFillProperty::Read(element);
    const CLQArchiveElement* e = element ? element->GetChild("Text Ver.3") : nullptr;
    if (!e)
        return 1;
    LQF_ReadField(e, "IsLabel", m_label);
    // The attribute is used when it really holds a font and the font can be taken out of it;
    // otherwise m_logFont keeps its value. The description is then read back from the font object,
    // because the other methods work from m_logFont.
    if (const CLQArchiveAttribute* font = e->GetAttribute("Font");
        font && font->GetData().GetDataType() == LQDT_FONT && font->GetData().GetData(m_font)) {
        LOGFONTA lf{};
        if (m_font.GetLogFont(&lf))
            m_logFont = lf;
    }
    // The fields are set directly from here on, so the stored XOR and default flags are not
    // recalculated from the colour and the owner gets no message.
    LQF_ReadField(e, "XOR", m_fontXor);
    // The helper works on an int that starts with the present alignment, and the result is cast
    // back without a check.
    int align = m_alignStyle;
    LQF_ReadField(e, "Align Style", align);
    m_alignStyle = static_cast<LQAlignStyle>(align);
    LQF_ReadTypedAttribute(e, "Color", LQDT_GPCOLOR, m_fontColor);
    LQF_ReadTypedAttribute(e, "Back Mode", LQDT_UINT, m_backMode);
    LQF_ReadField(e, "Default Font", m_defaultFont);
    LQF_ReadTypedAttribute(e, "Default Font Color", LQDT_GPCOLOR, m_defaultFontColor);
    return 1;
}
