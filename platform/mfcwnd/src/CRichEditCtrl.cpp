/*
 * Keeps a default character format that is built up from partial ones and applies it to the text
 * widget as a whole, through its font and palette. SetDefaultCharFormat merges the masked members
 * into the stored record first and then updates the widget; GetDefaultCharFormat hands back that
 * record, not the widget's state.
 */
#include <mfcwnd/CRichEditCtrl.h>

#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>

#include <cstring>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CEdit)

namespace {

// A twip is a twentieth of a point, so a yHeight of 240 becomes 12 points.
constexpr double kTwipsPerPoint = 20.0;

} // namespace

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEdit("RichEdit20A", style, rect, parent, id, true);
}

BOOL CRichEditCtrl::SetDefaultCharFormat(const CHARFORMAT2A& format)
{
    QPlainTextEdit* text = GetTextEdit();
    // Without a text widget nothing is stored either, so the format has to be set after creation.
    if (!text)
        return FALSE;
    // Members outside the mask keep what an earlier format set.
    const DWORD mask = format.dwMask;
    // Each effect bit has the mask bit of the same value (CFE_AUTOCOLOR is CFM_COLOR's).
    m_default.cbSize = sizeof(m_default);
    // Masked bits come from the new format and the rest survive: after bold was set, a format
    // whose mask holds only CFM_ITALIC changes italic and leaves bold on.
    m_default.dwEffects = (m_default.dwEffects & ~mask) | (format.dwEffects & mask);
    m_default.dwMask |= mask;
    if (mask & CFM_SIZE)
        m_default.yHeight = format.yHeight;
    if (mask & CFM_OFFSET)
        m_default.yOffset = format.yOffset;
    if (mask & CFM_COLOR)
        m_default.crTextColor = format.crTextColor;
    if (mask & CFM_CHARSET)
        m_default.bCharSet = format.bCharSet;
    if (mask & CFM_FACE) {
        m_default.bPitchAndFamily = format.bPitchAndFamily;
        // A face name from a damaged style need not be terminated.
        std::memcpy(m_default.szFaceName, format.szFaceName, sizeof(m_default.szFaceName) - 1);
        m_default.szFaceName[sizeof(m_default.szFaceName) - 1] = '\0';
    }
    QFont font = text->font();
    // An empty face name is recorded but leaves the widget's family alone.
    if ((mask & CFM_FACE) && m_default.szFaceName[0])
        font.setFamily(QString::fromUtf8(m_default.szFaceName));
    // QFont accepts only point sizes above zero, so other heights are recorded without being
    // applied.
    if ((mask & CFM_SIZE) && format.yHeight > 0)
        font.setPointSizeF(format.yHeight / kTwipsPerPoint);
    if (mask & CFM_BOLD)
        font.setBold((format.dwEffects & CFE_BOLD) != 0);
    if (mask & CFM_ITALIC)
        font.setItalic((format.dwEffects & CFE_ITALIC) != 0);
    if (mask & CFM_UNDERLINE)
        font.setUnderline((format.dwEffects & CFE_UNDERLINE) != 0);
    if (mask & CFM_STRIKEOUT)
        font.setStrikeOut((format.dwEffects & CFE_STRIKEOUT) != 0);
    text->setFont(font);
    // With CFE_AUTOCOLOR set, crTextColor carries no colour to use, so the palette is not touched.
    if ((mask & CFM_COLOR) && !(format.dwEffects & CFE_AUTOCOLOR)) {
        QPalette palette = text->palette();
        palette.setColor(QPalette::Text, QColor(GetRValue(format.crTextColor), GetGValue(format.crTextColor),
                                                GetBValue(format.crTextColor)));
        text->setPalette(palette);
    }
    return TRUE;
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2A& format) const
{
    format = m_default;
    // The mask has gathered the bits of every format merged so far, which tells the caller which
    // members were set.
    return m_default.dwMask;
}
