/*
 * Lets the user edit an annotation's text in a modal dialog whose rich-edit control shows it in
 * the annotation's own font and colour. The dialog reads text and style from the text box when it
 * opens and carries the text in m_strText; ShowInputTextControl writes it back only after OK, so
 * Cancel leaves the annotation as it was.
 */
#include <quendalimage/CGVLAnnotationTextBox.h>

#include <quendalsettings/GVLDialogIcon.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/CRichEditCtrl.h>

#include <gdi/LogicalDpi.h>

#include <cstdlib>
#include <cstring>

namespace {

// Rich-edit bits beyond the shared header's.
constexpr DWORD kMaskBackColor = 0x04000000;
// Rich edit uses the same bit as mask and as effect: set in both, it selects the automatic
// background, and no background colour has to be filled in.
constexpr DWORD kEffectAutoBackColor = kMaskBackColor;
constexpr LONG kTwipsPerInch = 1440;

} // namespace

CGVLAnnotationTextBox::CGVLAnnotationTextBox(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectTextBox(manager)
{
}

CGVLAnnotationTextBox::~CGVLAnnotationTextBox() = default;

int CGVLAnnotationTextBox::ShowInputTextControl()
{
    CGVLAnnotationTextBoxDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return 0;
    SetText(dialog.m_strText);
    return 1;
}

CGVLAnnotationTextBoxDlg::CGVLAnnotationTextBoxDlg(CGVLAnnotationTextBox* textBox, CWnd* parent)
    : CLQResizeDialog(IDD, parent), m_pTextBox(textBox)
{
}

CHARFORMAT2A CGVLAnnotationTextBoxDlg::MakeCharFormat(const LOGFONTA& font, Gdiplus::Color color, int dpi)
{
    CHARFORMAT2A f{};
    f.cbSize = sizeof(f);
    f.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK | CFM_SIZE |
               CFM_COLOR | CFM_FACE | CFM_OFFSET | CFM_CHARSET | kMaskBackColor;
    f.dwEffects = kEffectAutoBackColor;
    // The control knows only bold or not bold, so a weight of 600 shows as regular and 700 as
    // bold.
    if (font.lfWeight >= 700)
        f.dwEffects |= CFE_BOLD;
    if (font.lfItalic)
        f.dwEffects |= CFE_ITALIC;
    if (font.lfUnderline)
        f.dwEffects |= CFE_UNDERLINE;
    if (font.lfStrikeOut)
        f.dwEffects |= CFE_STRIKEOUT;
    // Converts font pixels to twips; the sign of lfHeight only tells cell height from character
    // height and is dropped. A height of -16 at 96 dpi gives 16 * 1440 / 96 = 240 twips, which is
    // 12 points. Without a valid dpi the height is 0, which avoids a division by zero.
    f.yHeight =
        dpi > 0 ? static_cast<LONG>(std::labs(static_cast<long>(font.lfHeight)) * kTwipsPerInch / dpi) : 0;
    f.crTextColor = RGB(color.GetR(), color.GetG(), color.GetB());
    f.bCharSet = font.lfCharSet;
    f.bPitchAndFamily = font.lfPitchAndFamily;
    // The face name of a damaged style need not be terminated.
    std::strncpy(f.szFaceName, font.lfFaceName, sizeof(f.szFaceName) - 1);
    // strncpy writes no terminator when the name fills all the bytes it may copy.
    f.szFaceName[sizeof(f.szFaceName) - 1] = '\0';
    return f;
}

void CGVLAnnotationTextBoxDlg::DoDataExchange(CDataExchange* dx)
{
    CLQResizeDialog::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(kTextEdit), m_strText);
}

BOOL CGVLAnnotationTextBoxDlg::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    GVLSetBigIcon(this, kIconId);
    auto* style = m_pTextBox ? dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m_pTextBox->GetObjectProperty())
                             : nullptr;
    // Without a text box style the setup ends here: no text is loaded and no stored position is
    // applied.
    if (!style)
        return FALSE;
    m_strText = m_pTextBox->GetText();
    UpdateData(FALSE);
    m_format = MakeCharFormat(style->GetLogFont(), style->GetFontColor(), GdiLogicalDpi());
    if (auto* edit = dynamic_cast<CRichEditCtrl*>(GetDlgItem(static_cast<int>(kTextEdit))))
        edit->SetDefaultCharFormat(m_format);

    SetResize(kTextEdit, 0, 0, 1, 1);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    SetSection(kPositionName);
    CLQWindowPos(this).LoadWindowPos(kPositionName);
    return TRUE;
}
