/*
 * Edits the face, size and colour of a text box property. Each handler reads its control, applies
 * the choice through the records and calls Changed, which updates the modified mark and posts
 * WM_GE_FONT_PROPERTY, so a receiver hears of a change before Apply. FillControls goes the other
 * way, from the edited record to the controls, with m_bInitialized off so that the handlers ignore
 * what it causes.
 */
#include <gaugeengine/CGEInputFontPropertyWnd.h>

#include "facade/CGEManageState.h"
#include "GEInputPageRecords.h"

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <mfcwnd/CComboBox.h>

#include <win32/RichEditFormat.h>

#include <QFontDatabase>

#include <cstring>

namespace {
constexpr DWORD kDefaultEntry = 2;
} // namespace

CGEInputFontPropertyWnd::CGEInputFontPropertyWnd(CWnd* parent)
    : CLQPreferencePage(kTemplate, parent),
      m_records(std::make_unique<GEInputPageRecords<CLQGraphicObjectTextBoxProperty>>())
{
    OnCommand(IDC_FACE, CBN_SELCHANGE, [this] { OnFace(); });
    OnCommand(IDC_SIZE, CBN_SELCHANGE, [this] { OnFontSize(); });
    OnCommand(IDC_COLOR, LQCPN_SELENDOK, [this] { OnColor(false); });
    OnCommand(IDC_COLOR, LQCPN_SELNOFILL, [this] { OnColor(true); });
}

CGEInputFontPropertyWnd::~CGEInputFontPropertyWnd() = default;

BOOL CGEInputFontPropertyWnd::Create(CWnd*)
{
    CGEManageState state;
    // The parent argument is ignored and the base gets a null parent.
    return CLQPreferencePage::Create(static_cast<CWnd*>(nullptr));
}

void CGEInputFontPropertyWnd::SetProperty(CLQGraphicObjectTextBoxProperty* edited,
                                          CLQGraphicObjectTextBoxProperty* mirrored)
{
    m_records->Bind(edited, mirrored);
}

CLQGraphicObjectTextBoxProperty* CGEInputFontPropertyWnd::GetSnapshot() const
{
    return m_records->snapshot.get();
}

BOOL CGEInputFontPropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    m_cmbSize.SubclassDlgItem(IDC_SIZE, this);
    m_cpColor.SubclassDlgItem(IDC_COLOR, this);
    m_cpColor.SetCPStyleEx(kDefaultEntry, FALSE);
    // The installed families stand in for the kit's font-face combo.
    if (auto* faces = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FACE)))
        for (const QString& family : QFontDatabase::families())
            faces->AddString(family.toUtf8().constData());
    SetResize(IDC_FONT_GROUP, 0, 0, 1, 0);
    FillControls();
    m_bInitialized = true;
    return TRUE;
}

void CGEInputFontPropertyWnd::FillControls()
{
    CLQGraphicObjectTextBoxProperty* p = m_records->edited;
    if (!p || !m_hWnd)
        return;
    // Saved and put back rather than set to true: during OnInitDialog it must stay false until the
    // setup ends, while after a reset it returns to true.
    const bool initialized = m_bInitialized;
    m_bInitialized = false;
    if (auto* faces = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FACE))) {
        const char* face = p->GetLogFont().lfFaceName;
        int found = -1;
        for (int i = 0; i < faces->GetCount() && found < 0; ++i) {
            CString text;
            faces->GetLBText(i, text);
            if (text == face)
                found = i;
        }
        // A face that is not installed is added to the list, so the record's font is still shown.
        // An empty face leaves -1, which selects nothing.
        if (found < 0 && *face)
            found = faces->AddString(face);
        faces->SetCurSel(found);
    }
    CHARFORMAT format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_SIZE;
    // The height is in twips, 20 to a point: 12 points give 240.
    format.yHeight = p->GetFontSize() * 20;
    m_cmbSize.SetSelFontSize(format);
    m_cpColor.SetDefaultColor(p->GetDefaultFontColor().ToCOLORREF());
    m_cpColor.SetColor(p->GetFontColor().ToCOLORREF());
    m_bInitialized = initialized;
}

void CGEInputFontPropertyWnd::OnFace()
{
    auto* faces = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FACE));
    if (!m_bInitialized || !m_records->Ready() || !faces || faces->GetCurSel() < 0)
        return;
    CString face;
    faces->GetLBText(faces->GetCurSel(), face);
    CHARFORMAT2A format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_FACE | CFM_CHARSET;
    const LOGFONTA& current = m_records->edited->GetLogFont();
    // Character set and pitch come from the current font, as the combo supplies just a name.
    format.bCharSet = current.lfCharSet;
    format.bPitchAndFamily = current.lfPitchAndFamily;
    // The structure was zeroed and the last byte is left alone, so a name cut to fit still ends in
    // a null.
    std::strncpy(format.szFaceName, face.GetString(), sizeof(format.szFaceName) - 1);
    m_records->ForBoth([&format](CLQGraphicObjectTextBoxProperty& p) { p.SetFont(format); });
    Changed();
}

void CGEInputFontPropertyWnd::OnFontSize()
{
    CHARFORMAT format{};
    format.cbSize = sizeof(format);
    if (!m_bInitialized || !m_records->Ready() || !m_cmbSize.GetSelFontSize(format))
        return;
    // Back from twips to whole points: 240 gives 12, and 210 gives 10 because the division drops
    // the half.
    const int points = static_cast<int>(format.yHeight / 20);
    m_records->ForBoth([points](CLQGraphicObjectTextBoxProperty& p) { p.SetFontSize(points); });
    Changed();
}

void CGEInputFontPropertyWnd::OnColor(bool special)
{
    if (!m_bInitialized || !m_records->Ready())
        return;
    const COLORREF colour = special ? m_cpColor.GetDefaultColor() : m_cpColor.GetColor();
    m_records->ForBoth([colour](CLQGraphicObjectTextBoxProperty& p) {
        p.SetFontColor(static_cast<DWORD>(colour));
        // Set by value, not by which entry was clicked: picking the default colour by hand also
        // turns the flag on. Each record is tested against its own default.
        p.SetDefaultFont(colour == p.GetDefaultFontColor().ToCOLORREF() ? 1 : 0);
    });
    Changed();
}

void CGEInputFontPropertyWnd::Changed()
{
    SetModified(*m_records->edited != *m_records->snapshot ? TRUE : FALSE);
    GEPostPageMessage(*this, m_records->mirrored != nullptr, WM_GE_FONT_PROPERTY);
}

void CGEInputFontPropertyWnd::OnPreferenceApply()
{
    m_records->Commit();
    CLQPreferencePage::OnPreferenceApply();
}

void CGEInputFontPropertyWnd::OnPreferenceReset()
{
    if (m_records->Ready()) {
        m_records->Restore();
        FillControls();
    }
    CLQPreferencePage::OnPreferenceReset();
    // Posted even when the records were not ready, unlike the refill above.
    GEPostPageMessage(*this, m_records->mirrored != nullptr, WM_GE_FONT_PROPERTY);
}
