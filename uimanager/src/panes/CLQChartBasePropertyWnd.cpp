/*
 * Base for the pages that edit a chart style, working directly on the default style and, if there
 * is one, a local style. SetProperty clones the edited style into a snapshot, against which
 * changes are detected and from which reset and cancel restore. Handlers write through ForBoth,
 * then update the modified flag and post a message to the message window. Apply moves the snapshot
 * forward to the edited style. SetProperty must come before the dialog opens, because FillBase
 * does nothing without a default style. Derived pages refresh their own data pointers in
 * TakeChartData.
 */
#include <lquimanager/CLQChartBasePropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

#include "common/CLQUIManageState.h"
#include "acquisition/LQAcquisitionPageTools.h"
#include "LQPaneSupport.h"

#include <lqdisplay/CLQChartObjectBaseProperty.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CSpinButtonCtrl.h>

#include <win32/RichEditFormat.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>

#include <algorithm>
#include <cstring>

namespace {

constexpr DWORD kAutomaticEntry = 1;
constexpr DWORD kDefaultEntry = 2;
constexpr int kFontListWidth = 285;
constexpr int kDecimalRoom = 5;

// The styles compare through their own operator (their base class has one that takes the other way).
bool Differs(CLQChartObjectBaseProperty& a, CLQChartObjectBaseProperty& b) { return a.operator!=(b) != 0; }

// The snapshot holds P's id; the other style keeps its own.
void AssignKeepingId(CLQChartObjectBaseProperty& to, CLQChartObjectBaseProperty& from)
{
    // A copy, because the assignment overwrites the id it is read from.
    const CLQGUID id = to.GetID();
    // Through the style base: the virtual assignment clones the data records.
    CLQGraphicObjectBaseProperty& style = to;
    style = from;
    to.GetID() = id;
}

} // namespace

CLQChartBasePropertyWnd::CLQChartBasePropertyWnd(UINT templateId, const LQChartPageIds& ids, CWnd* parent)
    : CLQPreferencePage(templateId, parent), m_ids(ids)
{
    OnCommand(ids.show, BN_CLICKED, [this] { OnShowChart(); });
    OnCommand(ids.lineStyle, CBN_SELCHANGE, [this] { OnLineStyle(); });
    OnCommand(ids.lineWeight, CBN_SELCHANGE, [this] { OnLineWeight(); });
    OnCommand(ids.lineColor, LQCPN_SELENDOK, [this] { OnLineColor(false); });
    OnCommand(ids.lineColor, LQCPN_SELNOFILL, [this] { OnLineColor(true); });
    OnCommand(ids.font, CBN_SELCHANGE, [this] { OnFont(); });
    OnCommand(ids.fontSize, CBN_SELCHANGE, [this] { OnFontSize(); });
    OnCommand(ids.fontColor, LQCPN_SELENDOK, [this] { OnFontColor(); });
    OnCommand(ids.fontColor, LQCPN_SELNOFILL, [this] { OnFontColor(); });
    OnCommand(ids.displayText, BN_CLICKED, [this] { OnDisplayText(); });
    // A page without a decimal field passes 0 here; FillBase then skips the decimal part as well.
    if (ids.decimalEdit) {
        OnCommand(ids.decimalEdit, EN_CHANGE, [this] { OnDecimalEdit(); });
        OnNotify(ids.decimalSpin, UDN_DELTAPOS,
                 [this](NMHDR* header, LRESULT* result) { OnDecimalSpin(header, result); });
    }
}

// Defined here, where the style class that the snapshot pointer deletes is fully known.
CLQChartBasePropertyWnd::~CLQChartBasePropertyWnd() = default;

BOOL CLQChartBasePropertyWnd::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

void CLQChartBasePropertyWnd::SetProperty(CLQChartObjectBaseProperty* defaultProperty,
                                          CLQChartObjectBaseProperty* local)
{
    // Without the kind's default style the page edits nothing.
    if (!defaultProperty)
        local = nullptr;
    m_pDefaultProperty = defaultProperty;
    m_pLocalProperty = local;
    // The ids are kept as members because posted messages carry their addresses and are handled
    // later, when a local variable would be gone.
    m_defaultId = defaultProperty ? defaultProperty->GetID() : CLQGUID();
    m_localId = local ? local->GetID() : CLQGUID();
    CLQChartObjectBaseProperty* source = local ? local : defaultProperty;
    // The snapshot is a clone of its own, so live edits to the styles leave it untouched.
    m_pSnapshot.reset(source ? dynamic_cast<CLQChartObjectBaseProperty*>(source->GetClone()) : nullptr);
    TakeChartData();
}

// Changes the local style while the page is in use but keeps the snapshot, so the modified flag,
// reset and cancel still go by the style last given to SetProperty or applied.
void CLQChartBasePropertyWnd::SetLocalProperty(CLQChartObjectBaseProperty* local)
{
    m_pLocalProperty = m_pDefaultProperty ? local : nullptr;
    m_localId = local ? local->GetID() : CLQGUID();
    TakeChartData();
}

CLQChartObjectBaseProperty* CLQChartBasePropertyWnd::Edited() const
{
    // The local style has priority; the default is edited alone only when there is none.
    return m_pLocalProperty ? m_pLocalProperty : m_pDefaultProperty;
}

BOOL CLQChartBasePropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    m_grpShow.SubclassDlgItem(m_ids.show, this);
    m_cmbLineStyle.SubclassDlgItem(m_ids.lineStyle, this);
    m_cmbLineWeight.SubclassDlgItem(m_ids.lineWeight, this);
    m_cpLineColor.SubclassDlgItem(m_ids.lineColor, this);
    m_cmbFontSize.SubclassDlgItem(m_ids.fontSize, this);
    m_cpFontColor.SubclassDlgItem(m_ids.fontColor, this);
    if (auto* fonts = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.font)))) {
        // The installed families stand in for the kit's font combo, which lives on command bars.
        for (const QString& family : QFontDatabase::families())
            fonts->AddString(family.toUtf8().constData());
        // Widens the drop-down list only, not the combo on the page, so longer family names can be
        // read.
        if (QComboBox* combo = fonts->GetComboWidget())
            combo->view()->setMinimumWidth(kFontListWidth);
    }
    if (m_ids.decimalSpin)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(m_ids.decimalSpin))))
            spin->SetBuddy(GetDlgItem(static_cast<int>(m_ids.decimalEdit)));
    SetResize(m_ids.show, 0, 0, 1, 0);
    FillBase(true);
    return TRUE;
}

void CLQChartBasePropertyWnd::EnableLineStyle(bool enable)
{
    LQF_EnableItem(this, m_ids.styleLabel, enable);
    LQF_EnableItem(this, m_ids.colonLabel, enable);
    LQF_EnableItem(this, m_ids.lineStyle, enable);
}

void CLQChartBasePropertyWnd::FillBase(bool atOpening)
{
    CLQChartObjectBaseProperty* P = Edited();
    if (!P || !m_pDefaultProperty)
        return;
    m_bFilling = true;
    if (m_cmbLineStyle.m_hWnd)
        m_cmbLineStyle.SetCurSel(static_cast<int>(P->GetDashStyle()));
    // The rows stand for weights from 1 upwards: weight 3 is row 2, and OnLineWeight adds the 1
    // back. Fractions are cut, so 2.5 shows row 1, and a weight below 1 leaves no selection.
    if (m_cmbLineWeight.m_hWnd)
        m_cmbLineWeight.SetCurSel(static_cast<int>(P->GetLineWeight()) - 1);
    // XOR drawing in either style is enough: the picker then shows its automatic entry with black,
    // and the line style is disabled.
    const bool xorLine =
        (m_pLocalProperty && m_pLocalProperty->IsLineXOR()) || m_pDefaultProperty->IsLineXOR();
    if (m_cpLineColor.m_hWnd) {
        m_cpLineColor.SetCPStyleEx(kAutomaticEntry, FALSE);
        m_cpLineColor.SetUseEx(xorLine ? kAutomaticEntry : 0);
        m_cpLineColor.SetColor(xorLine ? RGB(0, 0, 0) : P->GetLineColor().ToCOLORREF());
        m_cpLineColor.ShowText(xorLine ? TRUE : FALSE);
    }
    EnableLineStyle(!xorLine);
    if (auto* fonts = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.font)))) {
        const char* face = P->GetLogFont().lfFaceName;
        int found = -1;
        for (int i = 0; i < fonts->GetCount() && found < 0; ++i) {
            CString text;
            fonts->GetLBText(i, text);
            if (text == face)
                found = i;
        }
        // A font that is not installed is added to the list, so the page can show the style's face
        // without changing it. An empty face name leaves the combo without a selection.
        if (found < 0 && *face)
            found = fonts->AddString(face);
        fonts->SetCurSel(found);
    }
    if (m_cmbFontSize.m_hWnd) {
        CHARFORMAT format{};
        format.cbSize = sizeof(format);
        format.dwMask = CFM_SIZE;
        // CHARFORMAT heights are in twentieths of a point, so 12 points become 240; OnFontSize
        // divides by 20 again.
        format.yHeight = P->GetFontSize() * 20;
        m_cmbFontSize.SetSelFontSize(format);
    }
    if (m_cpFontColor.m_hWnd) {
        m_cpFontColor.SetCPStyleEx(kDefaultEntry, FALSE);
        m_cpFontColor.SetDefaultColor(P->GetDefaultFontColor().ToCOLORREF());
        m_cpFontColor.SetColor(P->GetFontColor().ToCOLORREF());
    }
    if (m_ids.decimalEdit) {
        // After OnPreferenceReset both styles hold the snapshot's count, so the default's value is
        // the restored one.
        m_nDecimal = atOpening ? P->GetDecimalSize() : m_pDefaultProperty->GetDecimalSize();
        m_nDecimal = std::max(0, m_nDecimal);
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(m_ids.decimalSpin))))
            spin->SetRange32(0, DecimalLimit());
        ShowDecimal(m_nDecimal);
    }
    // The opening state is remembered for OnDisplayText and for a reset. A later fill does not
    // read the style here but shows what the caller left in m_nDisplayText.
    if (atOpening) {
        m_nDisplayText = P->IsDisplayText() ? 1 : 0;
        m_nDisplayTextOpening = m_nDisplayText;
    }
    LQF_SetCheck(this, m_ids.displayText, m_nDisplayText);
    // A local style decides by its own flag. Without one the box is unchecked at opening whatever
    // the default style says, and the default's flag counts only in later fills.
    const bool shown = m_pLocalProperty ? m_pLocalProperty->IsShow() != 0
                                        : (!atOpening && m_pDefaultProperty->IsShow() != 0);
    if (m_grpShow.m_hWnd)
        m_grpShow.SetCheck(shown ? 1 : 0);
    if (shown && m_pDefaultProperty->IsLineXOR())
        EnableLineStyle(false);
    m_bFilling = false;
}

int CLQChartBasePropertyWnd::DecimalLimit() const
{
    // The limit follows the snapshot, not the live value, so it does not creep up with each edit:
    // a saved count of 2 allows 0 to 7, and a negative one counts as 0 and allows 0 to 5.
    const int saved = m_pSnapshot ? std::max(0, m_pSnapshot->GetDecimalSize()) : 0;
    return saved + kDecimalRoom;
}

void CLQChartBasePropertyWnd::ShowDecimal(int value)
{
    // The old state is put back instead of simply cleared, because FillBase calls this in the
    // middle of its own fill and must still count as filling afterwards.
    const bool filling = m_bFilling;
    m_bFilling = true;
    LQF_SetItemInt(this, m_ids.decimalEdit, value);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(m_ids.decimalSpin))))
        spin->SetPos(value);
    m_bFilling = filling;
}

void CLQChartBasePropertyWnd::UpdateModified()
{
    CLQChartObjectBaseProperty* P = Edited();
    // Compared with the snapshot each time instead of just being set, so changing a value back by
    // hand makes the page unmodified again.
    SetModified(P && m_pSnapshot && Differs(*P, *m_pSnapshot));
}

void CLQChartBasePropertyWnd::Changed()
{
    UpdateModified();
    // Only a local style's changes are announced; edits to the default alone stay without a
    // message.
    if (m_pLocalProperty)
        LQF_PostPaneMessage(GetMessageWnd(), LQMSG_CHART_PROPERTY_CHANGED,
                            reinterpret_cast<WPARAM>(&m_localId), 0);
}

void CLQChartBasePropertyWnd::PostShow(LPARAM lParam)
{
    if (!m_pDefaultProperty)
        return;
    // Whether show or hide is sent depends on the default style's flag at this moment, so the
    // styles must be updated before the call.
    LQF_PostPaneMessage(GetMessageWnd(), m_pDefaultProperty->IsShow() ? LQMSG_CHART_SHOW : LQMSG_CHART_HIDE,
                        reinterpret_cast<WPARAM>(&m_defaultId), lParam);
}

void CLQChartBasePropertyWnd::OnLineStyle()
{
    if (!Ready() || m_cmbLineStyle.GetCurSel() < 0)
        return;
    // The row number is the enum value itself, here and in FillBase, so the combo's entries must
    // stay in the order of LQDashStyle.
    const auto style = static_cast<LQDashStyle>(m_cmbLineStyle.GetCurSel());
    ForBoth([style](CLQChartObjectBaseProperty& p) { p.SetDashStyle(style); });
    Changed();
}

void CLQChartBasePropertyWnd::OnLineWeight()
{
    if (!Ready() || m_cmbLineWeight.GetCurSel() < 0)
        return;
    const auto weight = static_cast<float>(m_cmbLineWeight.GetCurSel() + 1);
    ForBoth([weight](CLQChartObjectBaseProperty& p) { p.SetLineWeight(weight); });
    Changed();
}

void CLQChartBasePropertyWnd::OnLineColor(bool automatic)
{
    if (!Ready())
        return;
    // The automatic entry is drawing by XOR, which the style ties to opaque black.
    const COLORREF colour = automatic ? RGB(0, 0, 0) : m_cpLineColor.GetColor();
    ForBoth([colour](CLQChartObjectBaseProperty& p) { p.SetLineColor(static_cast<DWORD>(colour)); });
    // The style is asked, not the automatic flag, because black picked from the palette passes the
    // same value 0 as the automatic entry.
    EnableLineStyle(!Edited()->IsLineXOR());
    Changed();
}

void CLQChartBasePropertyWnd::OnFont()
{
    auto* fonts = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.font)));
    if (!Ready() || !fonts || fonts->GetCurSel() < 0)
        return;
    CString face;
    fonts->GetLBText(fonts->GetCurSel(), face);
    CHARFORMAT2A format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_FACE | CFM_CHARSET;
    const LOGFONTA& current = Edited()->GetLogFont();
    // Character set and pitch are carried over from the edited style, so choosing a face changes
    // the name only.
    format.bCharSet = current.lfCharSet;
    format.bPitchAndFamily = current.lfPitchAndFamily;
    // The structure was zeroed and one byte is held back, so the name stays terminated even when a
    // long one is cut.
    std::strncpy(format.szFaceName, face.GetString(), sizeof(format.szFaceName) - 1);
    ForBoth([&format](CLQChartObjectBaseProperty& p) { p.SetFont(format); });
    Changed();
}

void CLQChartBasePropertyWnd::OnFontSize()
{
    if (!Ready())
        return;
    CHARFORMAT format{};
    // Without a usable size in the combo the styles keep theirs.
    if (!m_cmbFontSize.GetSelFontSize(format))
        return;
    // Whole points only: 210 twips, which is 10.5 points, become 10.
    const int points = static_cast<int>(format.yHeight / 20);
    ForBoth([points](CLQChartObjectBaseProperty& p) { p.SetFontSize(points); });
    Changed();
}

void CLQChartBasePropertyWnd::OnFontColor()
{
    if (!Ready())
        return;
    const COLORREF colour = m_cpFontColor.GetColor();
    ForBoth([colour](CLQChartObjectBaseProperty& p) { p.SetFontColor(static_cast<DWORD>(colour)); });
    Changed();
}

void CLQChartBasePropertyWnd::OnDecimalEdit()
{
    if (!Ready())
        return;
    // Preset to the last count, which stands unless the helper reads another.
    int value = m_nDecimal;
    LQF_GetItemInt(this, m_ids.decimalEdit, value);
    const int limited = std::clamp(value, 0, DecimalLimit());
    // The field is rewritten only when needed, so normal typing is not disturbed. With a limit of
    // 7, "12" is replaced by 7 and an emptied field is filled again, while "3" is left as typed.
    if (limited != value || LQF_GetItemText(this, m_ids.decimalEdit).IsEmpty())
        ShowDecimal(limited);
    m_nDecimal = limited;
    ForBoth([limited](CLQChartObjectBaseProperty& p) { p.SetDecimalSize(limited); });
    Changed();
}

void CLQChartBasePropertyWnd::OnDecimalSpin(NMHDR* header, LRESULT* result)
{
    // The page shows the value itself; the spin keeps its own position.
    if (result)
        *result = 1;
    if (!m_bInitialized || !m_pDefaultProperty || !header)
        return;
    const auto* updown = reinterpret_cast<NMUPDOWN*>(header);
    // Steps from m_nDecimal and not from the spin's own position, so a count typed into the edit
    // is the starting point. At the limit a further step up changes nothing.
    const int value = std::clamp(m_nDecimal + updown->iDelta, 0, DecimalLimit());
    m_nDecimal = value;
    ShowDecimal(value);
    ForBoth([value](CLQChartObjectBaseProperty& p) { p.SetDecimalSize(value); });
    Changed();
}

void CLQChartBasePropertyWnd::OnShowChart()
{
    if (!Ready() || !m_grpShow.m_hWnd)
        return;
    const int show = m_grpShow.GetCheck() == 1 ? 1 : 0;
    ForBoth([show](CLQChartObjectBaseProperty& p) { p.SetShow(show); });
    if (show && (Edited()->IsLineXOR() || m_pDefaultProperty->IsLineXOR()))
        EnableLineStyle(false);
    // Changed() is not used here: visibility is announced by the show or hide message for the
    // default style's id, with this page as the sender in lParam.
    UpdateModified();
    PostShow(reinterpret_cast<LPARAM>(this));
}

void CLQChartBasePropertyWnd::OnDisplayText()
{
    if (!Ready())
        return;
    m_nDisplayText = LQF_GetCheck(this, m_ids.displayText) == 1 ? 1 : 0;
    const int display = m_nDisplayText;
    ForBoth([display](CLQChartObjectBaseProperty& p) { p.SetDisplayText(display); });
    CLQChartObjectBaseProperty* P = Edited();
    // The opening value is a second reference beside the snapshot; ticking the box and clearing it
    // again gives an unmodified page if nothing else differs.
    SetModified(m_nDisplayText != m_nDisplayTextOpening || (m_pSnapshot && Differs(*P, *m_pSnapshot)));
    if (m_pLocalProperty)
        LQF_PostPaneMessage(GetMessageWnd(), LQMSG_CHART_PROPERTY_CHANGED,
                            reinterpret_cast<WPARAM>(&m_localId), 0);
}

LRESULT CLQChartBasePropertyWnd::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CLQPreferencePage::OnKickIdle(wParam, lParam);
    // Checked again on idle, so a style changed outside this page's handlers also shows up in the
    // modified flag.
    UpdateModified();
    return result;
}

void CLQChartBasePropertyWnd::OnPreferenceApply()
{
    if (CLQChartObjectBaseProperty* P = Edited(); P && m_pSnapshot) {
        // The edited style becomes the new state to go back to. It is assigned through the style
        // base, as in AssignKeepingId, and since this replaces the snapshot's data records,
        // derived pages must fetch their pointers again.
        CLQGraphicObjectBaseProperty& snapshot = *m_pSnapshot;
        snapshot = *P;
        TakeChartData();
    }
    CLQPreferencePage::OnPreferenceApply();
}

void CLQChartBasePropertyWnd::OnPreferenceReset()
{
    if (m_pSnapshot) {
        // Both styles receive the snapshot's values, but each keeps its id, so messages and
        // lookups by id still find the right one.
        ForBoth([this](CLQChartObjectBaseProperty& p) { AssignKeepingId(p, *m_pSnapshot); });
        TakeChartData();
        if (m_hWnd) {
            // Has to come before FillBase(false), which shows this member instead of reading the
            // style.
            m_nDisplayText = m_nDisplayTextOpening;
            FillBase(false);
        }
        PostShow(reinterpret_cast<LPARAM>(this));
    }
    CLQPreferencePage::OnPreferenceReset();
}

void CLQChartBasePropertyWnd::Cancel()
{
    if (!m_pSnapshot || !m_pDefaultProperty)
        return;
    // Read before the restore, because the comparison below needs the visibility the user left. If
    // the chart was hidden while editing and the snapshot shows it, a show message follows; if
    // nothing changed, none is sent.
    const int wasShown = m_pDefaultProperty->IsShow();
    ForBoth([this](CLQChartObjectBaseProperty& p) { AssignKeepingId(p, *m_pSnapshot); });
    TakeChartData();
    // Passes 0 where a reset passes the page, so the message holds no pointer to the page being
    // cancelled.
    if (m_pDefaultProperty->IsShow() != wasShown)
        PostShow(0);
    SetModified(FALSE);
}
