#include <mfcwnd/CRichEditCtrl.h>

#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CEdit)

namespace {

constexpr double kTwipsPerPoint = 20.0;

} // namespace

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEdit("RichEdit20A", style, rect, parent, id, true);
}

BOOL CRichEditCtrl::SetDefaultCharFormat(const CHARFORMAT2A& format)
{
    QPlainTextEdit* text = GetTextEdit();
    if (!text)
        return FALSE;
    m_default = format;
    m_default.cbSize = sizeof(m_default);
    // A face name from a damaged style need not be terminated.
    m_default.szFaceName[sizeof(m_default.szFaceName) - 1] = '\0';
    QFont font = text->font();
    const DWORD mask = format.dwMask;
    if ((mask & CFM_FACE) && m_default.szFaceName[0])
        font.setFamily(QString::fromUtf8(m_default.szFaceName));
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
    return m_default.dwMask;
}
