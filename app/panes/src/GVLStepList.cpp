/*
 * Creates the report list for recorded steps and sets it up completely: style, grid colour, icons
 * and the two columns. The window is made first, since everything after it works on the finished
 * control, and a failed creation deletes the object and returns null.
 */
#include "GVLStepList.h"

#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiImageManager.h>
#include <lqui/LQUiPaintDC.h>
#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportPaintManager.h>

#include <gdi/SysColor.h>
#include <mfc/CBitmap.h>
#include <mfcwnd/OwnerDraw.h>

#include <algorithm>

namespace {
constexpr UINT IDS_TOOL_COLUMN = 422;
constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0x115;
constexpr int kIconSize = 16;
// Column alignments: centred both ways, and left and vertically centred.
constexpr int kCentred = DT_CENTER | DT_VCENTER;
constexpr int kLeft = DT_LEFT | DT_VCENTER;

// Icon i of the strip is its i-th 16-pixel square.
void loadIcons(LQUiImageManager& icons, UINT bitmap)
{
    CBitmap strip;
    // Without the bitmap the list is still made, only with no icons in its image manager.
    if (!strip.LoadBitmap(bitmap))
        return;
    const QImage image = LQUiBitmapToImage(strip);
    // Only whole squares count: a strip 40 pixels wide gives icons 0 and 1, and the last 8 pixels
    // are left out. A strip lower than 16 pixels is copied at its own height.
    for (int i = 0; (i + 1) * kIconSize <= image.width(); ++i)
        icons.SetIcon(image.copy(i * kIconSize, 0, kIconSize, std::min(kIconSize, image.height())),
                      static_cast<UINT>(i));
}
} // namespace

namespace GVLStepList {

CLQReportControl* Create(CWnd* parent, UINT id, UINT iconBitmap)
{
    auto* list = new CLQReportControl;
    if (!list->Create(kStyle, RECT{0, 0, 0, 0}, parent, id)) {
        delete list;
        return nullptr;
    }
    list->GetKitPaintManager()->m_clrGridLine = GetSysColor(COLOR_3DFACE);
    list->AllowColumnReorder(FALSE);
    list->AllowColumnRemove(FALSE);
    loadIcons(*list->GetImageManager(), iconBitmap);

    // The columns' item indexes are 0 for the icon and 1 for the step.
    auto* icon = new LQUiReportColumn(0, CString(), 32, FALSE, 0, FALSE);
    icon->SetAlignment(kCentred);
    list->AddColumn(icon);
    CString caption;
    caption.LoadString(IDS_TOOL_COLUMN);
    auto* step = new LQUiReportColumn(1, caption, 100, TRUE, static_cast<UINT>(-1), FALSE);
    step->SetAlignment(kLeft);
    list->AddColumn(step);
    return list;
}

} // namespace GVLStepList
