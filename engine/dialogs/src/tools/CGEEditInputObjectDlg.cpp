/*
 * Loads an input's result points and best-fit record into the editing view of CGEEditObjectDialog
 * and writes the user's choices back on OK. The base calls LoadObjects once its controls and view
 * exist, and calls UpdateView after each change to the points or the limit. The view works in
 * pixels while the input keeps its own units, so LoadObjects converts copies and OnOK returns only
 * include flags and settings. The input is not written to before OnOK.
 */
#include <gaugeengine/CGEEditInputObjectDlg.h>

#include "support/GEDialogRegistry.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEEditBase.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct KindRow
{
    GUID input;
    GUID edit;
};
constexpr KindRow kKinds[] = {{GEID_INPUT_BOX_PROFILE, GEID_EDIT_LINE},
                              {GEID_INPUT_CIRCLE_PROFILE, GEID_EDIT_CIRCLE},
                              {GEID_INPUT_ARC_PROFILE, GEID_EDIT_ARC}};

// The constructor and OnDestroy share this path, so a saved scale is found again.
CString keyPath()
{
    return LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\" + CGEEditInputObjectDlg::SectionName();
}

// The edit kind of the input's kind, or an empty id for the kinds without one.
CLQGUID editKindOf(CGEInputBase& input)
{
    // Either the tool id or the id of the drawn shape may match, so a tool with another id still
    // gets an edit if it draws one of the listed shapes.
    const CLQGUID tool = input.GetInputID();
    const CLQGraphicObjectBase* shape = input.GetGraphicObject();
    for (const KindRow& row : kKinds)
        if (tool == CLQGUID(row.input) || (shape && shape->GetShape() == CLQGUID(row.input)))
            return CLQGUID(row.edit);
    return CLQGUID();
}

} // namespace

CGEEditInputObjectDlg::CGEEditInputObjectDlg(CGEInputBase* input, CWnd* parent)
    : CGEEditObjectDialog(parent), m_input(input)
{
    SetSection(SectionName());
    double scale = 1.0;
    CLQRegistry reg;
    if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, keyPath()))
        GEGetRegistryNumber(reg, "Zoom Scale", scale, 1e9);
    // Outside input: a stored scale only ever within the zoom bar's reach.
    m_zoomScale = static_cast<float>(std::clamp(scale, double(kZoomScaleMin), double(kZoomScaleMax)));
}

CGEEditInputObjectDlg::~CGEEditInputObjectDlg()
{
    // The window must go while the object is still of this class: from the base destructor on, the
    // OnDestroy override is no longer reached and the zoom would not be saved.
    if (GetSafeHwnd())
        DestroyWindow();
}

int CGEEditInputObjectDlg::LoadObjects()
{
    // Each return of 0 leaves the dialog open but not loaded, so the base sets no zoom range and
    // keeps zooming in and out disabled.
    if (!m_input || m_input->GetResultPointCount(0) < 1)
        return 0;
    const CLQGUID kind = editKindOf(*m_input);
    if (kind.IsEmpty())
        return 0;
    CGEEditBase* element = m_manager.CreateEdit(kind);
    if (!element)
        return 0;
    // The element has to be the first object: GetElementEdit looks only at object 0, and
    // GetPointEdit counts the points from object 1.
    m_manager.AddObject(element->GetGraphicObject());
    const LQCalibrationUnit unit = LQF_GetStageManager().GetActiveOutputFormat();
    const CLQCalibrationManager& calibration = LQF_GetCalibrationManager();
    CGEDevicePointRefArray points;
    CGEDevicePointRefArray& found = m_input->GetResultPointArray();
    // Order and count follow the result array, since OnOK writes the include flags back by index.
    for (int i = 0; i < found.GetCount(); ++i)
        points.Add(
            CGEDevicePoint(calibration.GetPixelPoint(found[i].GetPoint(), unit), found[i].IsInclude()));
    if (const CGEBestFitInfo* own = m_input->GetBestFitInfo()) {
        // Working on a copy leaves the input's own record in its units. The sigma factor and the
        // percent are ratios and need no conversion.
        CGEBestFitInfo copy = *own;
        copy.SetDistance(calibration.GetPixelLength(own->GetDistance(), unit));
        copy.SetDistanceMin(calibration.GetPixelLength(own->GetDistanceMin(), unit));
        copy.SetDistanceMax(calibration.GetPixelLength(own->GetDistanceMax(), unit));
        copy.SetDistanceSigma(calibration.GetPixelLength(own->GetDistanceSigma(), unit));
        for (int v = 0; v < CGEBestFitInfo::kValueCount; ++v)
            // Only the lengths: an arc's angles (values 1 and 2) stay degrees.
            if (v == 0 || kind != CLQGUID(GEID_EDIT_ARC))
                copy.SetValue(calibration.GetPixelLength(own->GetValue(v), unit), v);
        for (int p = 0; p < CGEBestFitInfo::kPointCount; ++p)
            copy.SetPoint(calibration.GetPixelPoint(own->GetPoint(p), unit), p);
        element->SetBestFitInfo(&copy);
        ShowSigma(std::clamp(own->GetSigmaFactor(), 1, 10));
        ShowDistance(std::clamp(own->GetPercent(), 1, 100));
        EnableMethods(own->IsUseSigma() != 0);
    }
    element->Calculate(points);
    element->GetGraphicObject()->SetFinished(1);
    // The canvas gets its size here, before the fit that depends on it. The fitted scale is what
    // OnInitDialog then passes to ApplyZoom.
    UpdateView(0);
    m_view.SetWindowFit(1);
    m_zoomScale = m_view.GetScale();
    return 1;
}

// Shifts the drawn points so that the smallest coordinates land on 8, and sizes the canvas to
// match. With x from 100 to 300, dx is -92, the points are drawn from 8 to 208 and the width is
// 200 + 16 = 216.
void CGEEditInputObjectDlg::UpdateView(int redraw)
{
    const int count = m_manager.GetObjectCount(1);
    // The bounds start inverted, so left stays greater than right when there is no finite point,
    // and the canvas is then left as it was.
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (int i = 0; i < count; ++i)
        if (CGEEditBase* edit = m_manager.GetEdit(m_manager.GetObject(i)))
            for (int p = 0; p < edit->GetDevicePointCount(); ++p) {
                const LQPoint3D q = edit->GetDevicePoint(p).GetPoint();
                if (!std::isfinite(q.X) || !std::isfinite(q.Y))
                    continue;
                left = std::min(left, q.X), right = std::max(right, q.X);
                top = std::min(top, q.Y), bottom = std::max(bottom, q.Y);
            }
    if (left > right)
        return;
    const double dx = 8.0 - left, dy = 8.0 - top;
    for (int i = 0; i < count; ++i) {
        CLQGraphicObjectBase* shape = m_manager.GetObject(i);
        CGEEditBase* edit = m_manager.GetEdit(shape);
        if (!edit)
            continue;
        // Only the drawn array is rebuilt; the edit's device points keep their place, so repeated
        // calls do not add up the shift.
        LQPointFArray& drawn = shape->GetPointArray();
        drawn.RemoveAll();
        for (int p = 0; p < edit->GetDevicePointCount(); ++p) {
            const LQPoint3D q = edit->GetDevicePoint(p).GetPoint();
            drawn.Add(LQPointF(static_cast<float>(q.X + dx), static_cast<float>(q.Y + dy)));
        }
    }
    // Large but sane: a canvas of the points' extent and a margin of 8 on each side.
    const double width = std::min(std::ceil(right - left) + 16.0, 100000.0);
    const double height = std::min(std::ceil(bottom - top) + 16.0, 100000.0);
    m_view.SetCanvasSize(LQSize(static_cast<int>(width), static_cast<int>(height)));
    if (redraw) {
        m_manager.PrepareDrawPath();
        m_view.ForceInvalidate();
    }
}

void CGEEditInputObjectDlg::OnOK()
{
    CGEEditBase* element = GetElementEdit();
    if (m_input && element) {
        CGEDevicePointRefArray& points = m_input->GetResultPointArray();
        // Stops at the shorter of the two lists, as the view and the input are counted separately.
        for (int i = 0; i < GetPointCount() && i < points.GetCount(); ++i)
            if (CGEEditBase* point = GetPointEdit(i))
                points[i].SetInclude(point->IsInclude());
        const CGEBestFitInfo* edited = element->GetBestFitInfo();
        if (const CGEBestFitInfo* own = m_input->GetBestFitInfo(); own && edited) {
            // The view's record is in pixels: only the chosen settings go back into the input's own.
            CGEBestFitInfo kept = *own;
            kept.SetUseSigma(edited->IsUseSigma());
            kept.SetSigmaFactor(edited->GetSigmaFactor());
            kept.SetPercent(edited->GetPercent());
            m_input->SetBestFitInfo(&kept);
        } else if (edited) {
            CGEBestFitInfo copy = *edited;
            m_input->SetBestFitInfo(&copy);
        }
        // Comes after the flags and the settings are stored, so the fit and the outlier removal
        // work with the user's choices.
        m_input->UpdateBestFit(1);
        m_input->OutlierRemove(1);
    }
    EndDialog(IDOK);
}

void CGEEditInputObjectDlg::OnDestroy()
{
    // Saves once per dialog object, and before the base call, while the view can still be asked
    // for its scale. Without a view window the last known m_zoomScale is stored.
    if (!m_zoomSaved) {
        m_zoomSaved = true;
        CLQRegistry reg;
        if (reg.CreateKey(CLQRegistry::HKeyCurrentUser, keyPath()))
            GEPutRegistryNumber(reg, "Zoom Scale", m_view.GetSafeHwnd() ? m_view.GetScale() : m_zoomScale);
    }
    CGEEditObjectDialog::OnDestroy();
}
