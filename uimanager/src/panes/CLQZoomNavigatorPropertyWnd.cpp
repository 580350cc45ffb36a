#include <lquimanager/CLQZoomNavigatorPropertyWnd.h>

#include "common/CLQUIManageState.h"
#include "acquisition/LQAcquisitionPageTools.h"
#include "LQPaneSupport.h"

#include <mfcwnd/CComboBox.h>

namespace {

constexpr DWORD kAutomaticEntry = 1;
constexpr DWORD kDefaultEntry = 2;
constexpr Gdiplus::ARGB kOpaqueBlack = 0xFF000000;

COLORREF ToColorRef(Gdiplus::ARGB argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

Gdiplus::ARGB ToArgb(COLORREF colour)
{
    return 0xFF000000u | (static_cast<Gdiplus::ARGB>(GetRValue(colour)) << 16) |
           (static_cast<Gdiplus::ARGB>(GetGValue(colour)) << 8) | GetBValue(colour);
}

} // namespace

CLQZoomNavigatorPropertyWnd::CLQZoomNavigatorPropertyWnd(CLQZoomProperty* liveZoom,
                                                         CLQNavigatorProperty* liveNavigator, CWnd* parent)
    : CLQPreferencePage(IDD_LQZOOMNAVIGATOR_PROPERTY, parent), m_pLocalZoom(liveZoom),
      m_pLocalNavigator(liveNavigator)
{
    if (liveZoom)
        m_zoomProperty = *liveZoom;
    if (liveNavigator)
        m_navigatorProperty = *liveNavigator;
    SetSection("ZoomNavigatorProperty Window");
    OnCommand(IDC_LQZOOMNAV_ZOOM_LIST, CBN_SELCHANGE, [this] { OnZoomIndex(); });
    OnCommand(IDC_LQZOOMNAV_ZOOM_COLOR, LQCPN_SELENDOK, [this] { OnZoomColor(false); });
    OnCommand(IDC_LQZOOMNAV_ZOOM_COLOR, LQCPN_SELNOFILL, [this] { OnZoomColor(true); });
    OnCommand(IDC_LQZOOMNAV_BORDER_COLOR, LQCPN_SELENDOK, [this] { OnBorderColor(); });
    OnCommand(IDC_LQZOOMNAV_BORDER_COLOR, LQCPN_SELNOFILL, [this] { OnBorderColor(); });
}

BOOL CLQZoomNavigatorPropertyWnd::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

BOOL CLQZoomNavigatorPropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    LQF_SetPaneIcon(this);
    m_cpZoomColor.SubclassDlgItem(IDC_LQZOOMNAV_ZOOM_COLOR, this);
    m_cpBorderColor.SubclassDlgItem(IDC_LQZOOMNAV_BORDER_COLOR, this);
    FillControls();
    SetResize(IDC_LQZOOMNAV_ZOOM_GROUP, 0, 0, 1, 0);
    SetResize(IDC_LQZOOMNAV_NAVIGATOR_GROUP, 0, 0, 1, 0);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    if (!IsPage())
        LQF_RestorePanePlacement(this);
    return TRUE;
}

void CLQZoomNavigatorPropertyWnd::FillControls()
{
    if (m_pLocalZoom) {
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LQZOOMNAV_ZOOM_LIST))) {
            list->ResetContent();
            CLQIntArray& scales = m_zoomProperty.GetZoomScales();
            for (INT_PTR i = 0; i < scales.GetSize(); ++i) {
                CString text;
                text.Format("%d%%", scales[i] * 100);
                list->AddString(text);
            }
            list->SetCurSel(m_zoomProperty.GetZoomIndex());
        }
        if (m_cpZoomColor.m_hWnd) {
            m_cpZoomColor.SetCPStyleEx(kAutomaticEntry, FALSE);
            if (m_zoomProperty.IsLineXOR()) {
                m_cpZoomColor.SetUseEx(kAutomaticEntry);
                m_cpZoomColor.SetColor(ToColorRef(kOpaqueBlack));
                m_cpZoomColor.ShowText(TRUE);
            } else {
                m_cpZoomColor.SetUseEx(0);
                m_cpZoomColor.ShowText(FALSE);
                m_cpZoomColor.SetColor(ToColorRef(m_zoomProperty.GetLineColor()));
            }
        }
    }
    if (m_pLocalNavigator && m_cpBorderColor.m_hWnd) {
        m_cpBorderColor.SetCPStyleEx(kDefaultEntry, FALSE);
        m_cpBorderColor.SetDefaultColor(m_navigatorProperty.GetDefaultBorderColor());
        m_cpBorderColor.SetColor(m_navigatorProperty.GetBorderColor());
    }
}

void CLQZoomNavigatorPropertyWnd::OnZoomIndex()
{
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LQZOOMNAV_ZOOM_LIST));
    if (!list || list->GetCurSel() < 0)
        return;
    m_zoomProperty.SetZoomIndex(list->GetCurSel());
    UpdateModified();
}

void CLQZoomNavigatorPropertyWnd::OnZoomColor(bool automatic)
{
    // The automatic entry is drawing by XOR, which the record ties to opaque black.
    m_zoomProperty.SetLineColor(automatic ? kOpaqueBlack : ToArgb(m_cpZoomColor.GetColor()));
    UpdateModified();
}

void CLQZoomNavigatorPropertyWnd::OnBorderColor()
{
    m_navigatorProperty.SetBorderColor(m_cpBorderColor.GetColor());
    UpdateModified();
}

void CLQZoomNavigatorPropertyWnd::UpdateModified()
{
    const bool zoom = m_pLocalZoom && *m_pLocalZoom != m_zoomProperty;
    const bool navigator = m_pLocalNavigator && *m_pLocalNavigator != m_navigatorProperty;
    SetModified(zoom || navigator);
}

void CLQZoomNavigatorPropertyWnd::OnPreferenceApply()
{
    if (m_pLocalZoom && *m_pLocalZoom != m_zoomProperty)
        *m_pLocalZoom = m_zoomProperty;
    if (m_pLocalNavigator && *m_pLocalNavigator != m_navigatorProperty)
        *m_pLocalNavigator = m_navigatorProperty;
    CLQPreferencePage::OnPreferenceApply();
}

void CLQZoomNavigatorPropertyWnd::OnPreferenceReset()
{
    if (m_pLocalZoom)
        m_zoomProperty = *m_pLocalZoom;
    if (m_pLocalNavigator)
        m_navigatorProperty = *m_pLocalNavigator;
    if (m_hWnd)
        FillControls();
    CLQPreferencePage::OnPreferenceReset();
}
