#include <quendalpanes/CGVLDROWnd.h>

#include <lquimanager/CLQCalibrationManagerUI.h>

#include <mfcwnd/WindowFunctions.h>

IMPLEMENT_DYNCREATE(CGVLDROWnd, CGVLPaneWnd)

namespace {
constexpr UINT IDS_DRO_UNIT = 778;
}

CGVLDROWnd::CGVLDROWnd() = default;
CGVLDROWnd::~CGVLDROWnd() = default;

void CGVLDROWnd::UpdateUnit(LQCalibrationUnit unit)
{
    CString caption;
    caption.LoadString(IDS_DRO_UNIT);
    m_strUnitCaption = caption + CLQCalibrationManagerUI::GetUnitMark(unit);
    if (GetSafeHwnd()) {
        SetWindowTextA(GetSafeHwnd(), m_strUnitCaption.GetString());
        Invalidate();
    }
}
