/*
 * Gives the construct option dialogs their common parts: option flags with registry storage and
 * check boxes, and previews drawn by a graphic manager. A derived constructor sets the key and
 * layout, and its OnInitDialog places the controls and builds the previews. FitPreview then scales
 * the preview points in place, and ArrangePreview moves them to the origin and sizes the canvas. A
 * click on a bound box rebuilds m_optionFlags from the boxes and hands it to the previews as
 * option 0.
 */
#include <gaugeengine/CGEOptionDisplayDialog.h>

#include "facade/CGEManageState.h"

#include <mfcwnd/DialogPlaceholder.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionObjectManager.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQWindowPos.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQRectF.h>
#include <lqmath/CLQGeometryDatum.h>

#include <mfcwnd/CButton.h>

#include <cmath>

namespace {

constexpr COLORREF kWhite = 0x00FFFFFF;

// Every point set of a preview, mapped in place.
template <class Map> void MapPoints(CGEOptionBase& option, Map map)
{
    // The four point sets go through the same map so that the parts of a preview stay aligned. A
    // radius is not a point, so a map that scales needs a separate step for it, as in FitPreview.
    for (int g = 0; g < option.GetInputIndex(); ++g)
        for (int i = 0; i < option.GetInputPointCount(g); ++i)
            option.SetInputPoint(map(option.GetInputPoint(g, i)), g, i);
    for (int g = 0; g < option.GetResultIndex(); ++g)
        for (int i = 0; i < option.GetResultPointCount(g); ++i)
            option.SetResultPoint(map(option.GetResultPoint(g, i)), g, i);
    for (int i = 0; i < option.GetGuidePointCount(); ++i)
        option.SetGuidePoint(map(option.GetGuidePoint(i)), i);
    for (int i = 0; i < option.GetSelectedPointCount(); ++i)
        option.SetSelectedPoint(map(option.GetSelectedPoint(i)), i);
}

// A NaN or infinite bound would spread to each mapped point and to the canvas size, so callers
// give up and leave the previews as they are.
bool Finite(const LQRectF& r)
{
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

} // namespace

CGEOptionDisplayDialog::CGEOptionDisplayDialog(UINT templateId, CGEMeasurePtrArray* measures, CWnd* parent)
    : CLQDisplayDialog(templateId, parent), m_measures(measures)
{
    m_previewManager = new CGEOptionObjectManager;
    SetGraphicManager(m_previewManager);
    // The OK button asks IsConstructable on each command update, so it follows the flags and
    // previews without a call from the code that changes them.
    OnUpdateCommandUI(IDOK, [this](CCmdUI* ui) { ui->Enable(IsConstructable()); });
}

CGEOptionDisplayDialog::~CGEOptionDisplayDialog()
{
    // The previews belong to the manager's list; the display dialog base deletes the manager itself.
    if (m_previewManager)
        m_previewManager->DeleteAllObjects();
}

// The base answer is no; OnInitDialog returns FALSE unless a derived dialog supplies its own
// check.
int CGEOptionDisplayDialog::QueryCanConstruct() { return 0; }

// Keeps the current scale: after the option is set, the previews are only moved back to the origin
// and the canvas is sized again. PassToPreviews with refit also rescales.
void CGEOptionDisplayDialog::SetOption(unsigned long option, CLQDataCell& value)
{
    for (int i = 0; i < m_previewManager->GetObjectCount(1); ++i)
        if (CGEOptionBase* preview = m_previewManager->GetOptionObject(m_previewManager->GetObject(i)))
            preview->SetOption(option, value);
    ArrangePreview();
}

// Without refit the window is only repainted, so the picture keeps its scale and place while a
// value is being changed. Use refit when the value alters the extent of the drawing.
void CGEOptionDisplayDialog::PassToPreviews(unsigned long option, CLQDataCell& value, bool refit)
{
    for (int i = 0; i < m_previewManager->GetObjectCount(1); ++i)
        if (CGEOptionBase* preview = m_previewManager->GetOptionObject(m_previewManager->GetObject(i)))
            preview->SetOption(option, value);
    if (refit) {
        FitPreview();
        ArrangePreview();
    } else if (m_displayWnd.GetSafeHwnd()) {
        m_displayWnd.Invalidate(FALSE);
    }
}

// Call this once points, radii and angles are set, because Calculate works from them. The flags go
// in before fitting, so the bound is taken with the option applied. A null preview is accepted and
// reported as failure.
int CGEOptionDisplayDialog::FinishPreview(CGEOptionBase* preview)
{
    if (!preview || !preview->Calculate())
        return 0;
    CLQDataCell flags(static_cast<int>(m_optionFlags));
    preview->SetOption(0, flags);
    FitPreview();
    ArrangePreview();
    return 1;
}

void CGEOptionDisplayDialog::InitFlagsKey(UINT templateId, const CString& key, const char* value,
                                          unsigned long defaultFlags, unsigned long shown)
{
    SetDialogKey(key);
    // The template must number its text, group and placeholder controls directly after its own id,
    // or the layout points at other controls.
    SetLayout({templateId + 1, templateId + 2, templateId + 3});
    // The default goes in first and survives when the key or the value is missing. A stored value
    // with none of the shown bits gives 0, not the default.
    m_optionFlags = defaultFlags;
    CLQRegistry registry;
    if (OpenRegistry(registry)) {
        ReadFlags(registry, value, m_optionFlags, shown);
        registry.CloseKey();
    }
}

// Derived destructors call this, so the flags are stored whether the dialog ended with OK or
// Cancel.
void CGEOptionDisplayDialog::WriteFlags(const char* value) const
{
    WriteRegistry([this, value](CLQRegistry& r) { r.SetValue(value, static_cast<DWORD>(m_optionFlags)); });
}

// Turns the angle into the active datum and then mirrors it, because FitPreview flips Y and so
// reverses the sense of rotation. A transformed angle of 30 gives 330, and 0 gives 360. Callers
// negate the sweep for the same reason. The arc must not be null.
double CGEOptionDisplayDialog::ArcStartInfo(CGEMeasureBase* arc, bool result)
{
    double a = result ? arc->GetResultStartAngle() : arc->GetStartAngle();
    ActiveDatum().TransformAngle(a);
    return 360.0 - a;
}

void CGEOptionDisplayDialog::SetFloatInfo(CGEOptionBase& preview, unsigned long id, double value)
{
    CLQDataCell cell(static_cast<float>(value));
    preview.SetInfo(id, cell);
}

// An empty or absent measure list fails, so the loop cannot pass for lack of anything to reject.
int CGEOptionDisplayDialog::AllCirclesOrArcs() const
{
    if (MeasureCount() < 1)
        return 0;
    for (int i = 0; i < MeasureCount(); ++i) {
        const GEObjectType t = CGEHelper::GetObjectType(Measure(i));
        if (t != GEOBJECT_CIRCLE && t != GEOBJECT_ARC)
            return 0;
    }
    return 1;
}

void CGEOptionDisplayDialog::MoveOnto(CWnd& window, UINT placeholder)
{
    CWnd* place = GetDlgItem(static_cast<int>(placeholder));
    if (!place || !window.GetSafeHwnd())
        return;
    CRect rect;
    place->GetWindowRect(&rect);
    place->ShowWindow(SW_HIDE);
    // GetWindowRect gives screen coordinates while MoveWindow wants those of the parent's client
    // area. Only the corner needs converting, since width and height are the same in both.
    CPoint topLeft = rect.TopLeft();
    ScreenToClient(&topLeft);
    window.MoveWindow(topLeft.x, topLeft.y, rect.Width(), rect.Height(), TRUE);
}

// One calculated preview among several is enough, but with no flag set nothing would be
// constructed, so the answer is no whatever the previews hold.
int CGEOptionDisplayDialog::IsConstructable()
{
    if (!m_optionFlags)
        return 0;
    for (int i = 0; i < m_previewManager->GetObjectCount(1); ++i)
        if (CGEOptionBase* preview = m_previewManager->GetOptionObject(m_previewManager->GetObject(i));
            preview && preview->IsCalculated())
            return 1;
    return 0;
}

// Uses one scale and one common bound for all previews, which keeps their positions relative to
// each other. The short side becomes 100 units, and Y is flipped so that the lowest point lands at
// 100 and the highest at 0.
void CGEOptionDisplayDialog::FitPreview()
{
    LQRectF bound;
    if (!m_previewManager->GetBoundOfAllObject(bound) || !Finite(bound))
        return;
    const float w = bound.Width, h = bound.Height;
    const float s = std::min(w, h), l = std::max(w, h);
    // Collinear points along an axis have no short side: the long side sets the scale, and a single
    // point keeps its size, so no division by zero reaches a preview.
    const float c = s > 0.0f ? 100.0f / s : (l > 0.0f ? 100.0f / l : 1.0f);
    // For a bound 40 wide and 30 high, c is 3.333, e is 133.33 and o is half of 134 minus 133.33,
    // about 0.33. As the width is the long side, o goes to X and Y gets 0.
    const float e = c * l;
    const float o = (std::ceil(e) - e) * 0.5f;
    const float ox = w >= h ? o : 0.0f, oy = w >= h ? 0.0f : o;
    const float bx = bound.X, by = bound.Y;
    for (int i = 0; i < m_previewManager->GetObjectCount(1); ++i) {
        CGEOptionBase* preview = m_previewManager->GetOptionObject(m_previewManager->GetObject(i));
        if (!preview)
            continue;
        MapPoints(*preview,
                  [&](LQPointF p) { return LQPointF((p.X - bx) * c + ox, c * (h - (p.Y - by)) + oy); });
        // A radius takes the scale but neither the shift nor the flip. Previews that report no
        // radius are left alone.
        float radius = 0.0f;
        if (preview->GetRadius(radius))
            preview->SetRadius(radius * c);
    }
}

void CGEOptionDisplayDialog::ArrangePreview()
{
    // Measured once, before the loop, so that each preview moves by the same amount. Measuring
    // again inside the loop would shift later previews differently.
    LQRectF bound;
    if (!m_previewManager->GetBoundOfAllObject(bound) || !Finite(bound))
        return;
    for (int i = 0; i < m_previewManager->GetObjectCount(1); ++i)
        if (CGEOptionBase* preview = m_previewManager->GetOptionObject(m_previewManager->GetObject(i)))
            MapPoints(*preview, [&](LQPointF p) { return LQPointF(p.X - bound.X, p.Y - bound.Y); });
    // Must follow the move, since it measures the bound again.
    UpdateCanvasSize();
    if (m_displayWnd.GetSafeHwnd())
        m_displayWnd.SetWindowFit(1);
}

void CGEOptionDisplayDialog::UpdateCanvasSize()
{
    LQRectF bound;
    if (!m_previewManager->GetBoundOfAllObject(bound) || !Finite(bound))
        return;
    // Rounds up so that a fraction is not cut off: 133.33 becomes 134. A horizontal line has
    // height 0 and still gets a canvas one unit high.
    const int w = std::max(1, static_cast<int>(std::ceil(bound.Width)));
    const int h = std::max(1, static_cast<int>(std::ceil(bound.Height)));
    m_displayWnd.SetCanvasSize(LQSize(w, h));
}

int CGEOptionDisplayDialog::OnCreate(CREATESTRUCT* createStruct)
{
    // The base goes first, and its -1 is passed on because that value stops the creation of the
    // window.
    if (CLQDisplayDialog::OnCreate(createStruct) == -1)
        return -1;
    m_displayWnd.ModifyStyle(WS_BORDER, 0);
    m_previewManager->SetUseSelectionTracker(0);
    CLQDisplayProperty& display = m_displayWnd.GetDisplayProperty();
    display.SetGraphicWndOnly(1);
    display.SetBKOutsideColor(kWhite);
    display.SetBKColor(kWhite);
    return 0;
}

BOOL CGEOptionDisplayDialog::OnInitDialog()
{
    CLQDisplayDialog::OnInitDialog();
    return m_measures && m_previewManager && QueryCanConstruct() ? TRUE : FALSE;
}

BOOL CGEOptionDisplayDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The base handles the message first, so a new size has been dealt with before PlaceDisplay
    // reads the placeholder's rectangle.
    const BOOL handled = CLQDisplayDialog::OnWndMsg(message, wParam, lParam, result);
    if (message == WM_SIZE) {
        PlaceDisplay();
        if (m_displayWnd.GetSafeHwnd())
            m_displayWnd.SetWindowFit(1);
    }
    return handled;
}

void CGEOptionDisplayDialog::PlaceDisplay()
{
    CRect rect;
    // Size messages can arrive before the display window exists, so the handle is tested first.
    // The placeholder is kept because later resizes read it again.
    if (m_displayWnd.GetSafeHwnd() &&
        LQTakePlaceholder(this, GetPlaceholderID(), rect, LQPlaceholderUse::Keep))
        m_displayWnd.MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

// Has to run before OpenRegistry, WriteRegistry or RestorePlacement, which use the path and key
// set here.
void CGEOptionDisplayDialog::SetDialogKey(const CString& key)
{
    m_dialogKey = key;
    m_registryPath = LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\" + key;
    SetSection(key);
}

void CGEOptionDisplayDialog::SetLayout(const Layout& layout)
{
    m_layout = layout;
    SetPlaceholderID(layout.placeholder);
}

// A nonzero result means the key is open and the caller has to close it. On failure callers simply
// keep the values they already hold.
int CGEOptionDisplayDialog::OpenRegistry(CLQRegistry& registry) const
{
    return registry.OpenKey(CLQRegistry::HKeyCurrentUser, m_registryPath);
}

// Creates the key if needed and closes it after the callback, so the callback must not keep the
// reference. If the key cannot be created, the settings are dropped without a message, which suits
// the destructors that call this.
void CGEOptionDisplayDialog::WriteRegistry(const std::function<void(CLQRegistry&)>& write) const
{
    CLQRegistry registry;
    if (!registry.CreateKey(CLQRegistry::HKeyCurrentUser, m_registryPath))
        return;
    if (write)
        write(registry);
    registry.CloseKey();
}

// Leaves value untouched when nothing is stored. Otherwise bits outside mask are removed, since no
// check box could show or clear them: 0x1011 with mask 0x111 becomes 0x11.
void CGEOptionDisplayDialog::ReadFlags(CLQRegistry& registry, const char* name, unsigned long& value,
                                       unsigned long mask)
{
    DWORD stored = 0;
    if (registry.GetValue(name, stored))
        value = static_cast<unsigned long>(stored) & mask;
}

void CGEOptionDisplayDialog::SetResizeAnchors(std::initializer_list<UINT> optionControls)
{
    // An id of 0 in the layout means the dialog has no such control.
    if (m_layout.text)
        SetResize(m_layout.text, 0, 0, 1, 0);
    if (m_layout.group)
        SetResize(m_layout.group, 0, 0, 1, 1);
    if (m_layout.placeholder)
        SetResize(m_layout.placeholder, 0, 0, 1, 1);
    for (UINT id : optionControls)
        SetResize(id, 1, 0, 1, 0);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
}

void CGEOptionDisplayDialog::RestorePlacement()
{
    CLQWindowPos placement(this);
    placement.LoadWindowPos(m_dialogKey);
    // Loading the placement may change the dialog's size, so the display is placed afterwards.
    PlaceDisplay();
}

// The manager keeps the preview and the destructor deletes it through DeleteAllObjects, so callers
// must not delete it. They do have to test for null.
CGEOptionBase* CGEOptionDisplayDialog::CreatePreviewObject(const GUID& kind)
{
    return m_previewManager->CreateOption(CLQGUID(kind));
}

// Without an active alignment this is a default datum shared by all calls. Use the reference at
// once rather than keeping it, because the active alignment can change.
const CLQGeometryDatum& CGEOptionDisplayDialog::ActiveDatum()
{
    static const CLQGeometryDatum machine;
    CGEAlignBase* active = GetGEAlignManager().GetActiveAlign();
    return active ? active->GetGeometryDatum() : machine;
}

LQPoint3D CGEOptionDisplayDialog::ToActiveSystem(const LQPoint3D& point)
{
    // TransformPoint works in place, so a copy protects the caller's point.
    LQPoint3D p = point;
    ActiveDatum().TransformPoint(p);
    return p;
}

void CGEOptionDisplayDialog::AddPoint(CGEOptionBase& preview, const LQPoint3D& stagePoint)
{
    const LQPoint3D p = ToActiveSystem(stagePoint);
    // Z is dropped and the values are narrowed to float only after the transform, which still runs
    // in double.
    preview.AddDevicePoint(LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
}

void CGEOptionDisplayDialog::AddResultPoints(CGEOptionBase& preview, CGEMeasureBase* measure)
{
    if (!measure)
        return;
    for (int j = 0; j < measure->GetResultPointCount(); ++j)
        AddPoint(preview, measure->GetResultPoint(j));
}

// An index out of range or an absent list gives null, so callers can ask for Measure(1) without
// checking the count, but must test the result.
CGEMeasureBase* CGEOptionDisplayDialog::Measure(int index) const
{
    return m_measures && index >= 0 && index < m_measures->GetSize() ? m_measures->GetAt(index) : nullptr;
}

int CGEOptionDisplayDialog::MeasureCount() const
{
    return m_measures ? static_cast<int>(m_measures->GetSize()) : 0;
}

void CGEOptionDisplayDialog::ApplyFlags(unsigned long flags)
{
    // The member is set as well as the previews, because IsConstructable, the record methods and
    // WriteFlags read it.
    m_optionFlags = flags;
    CLQDataCell value(static_cast<int>(flags));
    SetOption(0, value);
}

// The table is the only link between boxes and bits. Each box gets the same handler, which reads
// the whole table again instead of working out which box was clicked.
void CGEOptionDisplayDialog::BindCheckBoxes(std::vector<CheckBit> table)
{
    m_checks = std::move(table);
    for (const CheckBit& check : m_checks)
        OnCommand(check.id, BN_CLICKED, [this] { OnCheckChanged(); });
}

void CGEOptionDisplayDialog::SetChecksFromFlags()
{
    for (const CheckBit& check : m_checks)
        SetChecked(check.id, (m_optionFlags & check.bit) != 0);
}

// Starts from 0, so a bit without a box in the table is lost at the first click. Boxes for 0x100
// and 0x10 ticked together give 0x110.
unsigned long CGEOptionDisplayDialog::FlagsFromChecks() const
{
    unsigned long flags = 0;
    for (const CheckBit& check : m_checks)
        if (IsChecked(check.id))
            flags |= check.bit;
    return flags;
}

void CGEOptionDisplayDialog::OnCheckChanged()
{
    UpdateData(TRUE);
    ApplyFlags(FlagsFromChecks());
}

// A missing control, or one that is not a button, counts as unticked.
int CGEOptionDisplayDialog::IsChecked(UINT id) const
{
    auto* button = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id)));
    return button && button->GetCheck() == BST_CHECKED ? 1 : 0;
}

void CGEOptionDisplayDialog::SetChecked(UINT id, int checked)
{
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id))))
        button->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void CGEOptionDisplayDialog::EnableControl(UINT id, BOOL enable)
{
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
        control->setEnabled(enable != FALSE);
}

void CGEOptionDisplayDialog::InitOptionControls(std::initializer_list<UINT> optionControls)
{
    SetResizeAnchors(optionControls);
    RestorePlacement();
    SetChecksFromFlags();
    UpdateData(FALSE);
}

// The records follow the order of the list, not the value of the bits: flags 0x11 with the order
// 0x10, 0x1 give the record for 0x10 first.
void CGEOptionDisplayDialog::AppendBaseRecords(CGEOptionDataPtrArray& records,
                                               std::initializer_list<unsigned long> order) const
{
    for (unsigned long bit : order)
        if (m_optionFlags & bit) {
            auto* record = new CGEOptionDataBase;
            record->SetOption(bit);
            records.Add(record);
        }
}

// The comparison is strict: with moreThan 3, four measures give one point each. With three or
// fewer, only the first measure is used, through its polygon points. If it has none, no point is
// added and the later Calculate has to decide.
void CGEOptionDisplayDialog::AddPointsOrPolygon(CGEOptionBase& preview, int moreThan) const
{
    if (MeasureCount() > moreThan) {
        for (int i = 0; i < MeasureCount(); ++i)
            if (CGEMeasureBase* measure = Measure(i))
                AddPoint(preview, measure->GetResultPoint());
        return;
    }
    LQPoint3DArray points;
    if (CGEMeasureBase* first = Measure(0); first && first->GetConstructPolyPoints(&points))
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            AddPoint(preview, points[i]);
}

INT_PTR CGEOptionDisplayDialog::DoModal()
{
    // The named local lives until the modal loop has returned. An unnamed temporary would be
    // destroyed before the dialog ran.
    CGEManageState state;
    return CLQDisplayDialog::DoModal();
}
