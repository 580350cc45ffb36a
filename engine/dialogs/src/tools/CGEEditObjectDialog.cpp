/*
 * Runs the editing dialog for a fitted element and its points: a tool bar, a zoom bar, a view, and
 * two alternative ways to set the distance limit, by sigma factor or by percent of the largest
 * distance. A derived class supplies the content through LoadObjects and UpdateView. The manager's
 * object 0 is the element and the objects after it are its points, an order that the selection
 * tools and the Apply methods rely on. User input changes the element first, then the view is
 * rebuilt, and UpdateToolBar brings the buttons in line.
 */
#include <gaugeengine/CGEEditObjectDialog.h>

#include "facade/CGEManageState.h"
#include "support/GEDialogImages.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEEditBase.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQString.h>
#include <lqbase/CLQWindowPos.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqui/LQUiControl.h>

#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/WindowFunctions.h>

#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr UINT kIcon = 18390;
// These limits serve both as slider ranges and as the clamp for typed values, so the edit and the
// slider can show the same number.
constexpr int kSigmaMin = 1, kSigmaMax = 10, kPercentMin = 1, kPercentMax = 100;
// The order here is the order on the tool bar. SetupToolBar picks the captioned buttons by
// comparing ids, so the numeric order of the ids matters too.
constexpr UINT kTools[] = {
    CGEEditObjectDialog::ID_INCLUDE_ALL,       CGEEditObjectDialog::ID_INCLUDE_SELECTION,
    CGEEditObjectDialog::ID_EXCLUDE_SELECTION, CGEEditObjectDialog::ID_ZOOM_IN,
    CGEEditObjectDialog::ID_ZOOM_OUT,          CGEEditObjectDialog::ID_ZOOM_FIT,
    CGEEditObjectDialog::ID_HAND_TOOL,         CGEEditObjectDialog::ID_CLEAR_SELECTION};
constexpr int kToolSide = 16;

// Tells the fitted element from a point's shape.
bool isElementKind(const CLQGUID& kind)
{
    return kind == CLQGUID(GEID_EDIT_LINE) || kind == CLQGUID(GEID_EDIT_CIRCLE) ||
           kind == CLQGUID(GEID_EDIT_ARC);
}

// The number of a unit edit's text ("3 X", "3"): false when it holds none.
bool typedNumber(CWnd& edit, int& value)
{
    CString text = GetWindowTextString(edit.GetSafeHwnd());
    text.Trim();
    // Cuts the unit off the end until a digit or a point is left: "12.6 %" loses the sign, then
    // the blank, reads as 12.6 and rounds to 13.
    while (!text.IsEmpty() && !std::isdigit(static_cast<unsigned char>(text[text.GetLength() - 1])) &&
           text[text.GetLength() - 1] != '.')
        text = text.Left(text.GetLength() - 1);
    double number = 0.0;
    // The bound of 1e6 keeps the rounded value well inside the range of int.
    if (!CLQString::IsOneNumber(text, &number) || !std::isfinite(number) || std::fabs(number) > 1e6)
        return false;
    value = static_cast<int>(std::lround(number));
    return true;
}

// The kit's tool bar draws its entries; a click on one is the command of its id to the dialog.
class GEEditToolBar : public CLQToolBarEx
{
protected:
    // A hit on an enabled control sends its command and skips the kit's own handling; other
    // releases go on to the base. The right and bottom edges do not count as inside, so a click on
    // the border of two touching buttons hits only one.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        for (int i = 0; i < GetControlCount(); ++i) {
            LQUiControl* control = GetControl(i);
            const CRect r = control ? control->GetRect() : CRect();
            if (control && control->GetEnabled() && at.x() >= r.left && at.x() < r.right && at.y() >= r.top &&
                at.y() < r.bottom) {
                if (CWnd* parent = GetParent())
                    parent->SendMessage(
                        WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control->GetID()), static_cast<WORD>(0)), 0);
                return;
            }
        }
        CLQToolBarEx::mouseReleaseEvent(event);
    }
};

} // namespace

CGEEditObjectDialog::CGEEditObjectDialog(CWnd* parent) : CLQResizeDialog(kTemplate, parent)
{
    // The notification code 0 matches what GEEditToolBar sends. The id is captured by value
    // because the handler outlives the loop.
    for (UINT id : kTools)
        OnCommand(id, 0, [this, id] { OnToolCommand(id); });
    OnCommand(IDC_SIGMA, BN_CLICKED, [this] { OnMethod(true); });
    OnCommand(IDC_DISTANCE, BN_CLICKED, [this] { OnMethod(false); });
    OnCommand(IDC_SIGMA_EDIT, EN_KILLFOCUS, [this] { OnSigmaTyped(); });
    OnCommand(IDC_DISTANCE_EDIT, EN_KILLFOCUS, [this] { OnDistanceTyped(); });
    OnCommand(IDC_RESET, BN_CLICKED, [this] { OnReset(); });
}

CGEEditObjectDialog::~CGEEditObjectDialog()
{
    // The window goes before the objects, so the view cannot draw shapes that are being deleted.
    if (GetSafeHwnd())
        DestroyWindow();
    m_manager.DeleteAllObjects();
}

INT_PTR CGEEditObjectDialog::DoModal()
{
    // Has to stay in scope until the modal loop ends.
    CGEManageState state;
    return CLQResizeDialog::DoModal();
}

// Only ties controls to members; the values are moved by ShowSigma, ShowDistance and ApplyZoom.
void CGEEditObjectDialog::DoDataExchange(CDataExchange* dx)
{
    CLQResizeDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SIGMA, m_sigmaBox);
    DDX_Control(dx, IDC_DISTANCE, m_distanceBox);
    DDX_Control(dx, IDC_SIGMA_SLIDER, m_sigmaSlider);
    DDX_Control(dx, IDC_DISTANCE_SLIDER, m_distanceSlider);
    DDX_Control(dx, IDC_SIGMA_EDIT, m_sigmaEdit);
    DDX_Control(dx, IDC_DISTANCE_EDIT, m_distanceEdit);
    DDX_Control(dx, IDC_ZOOM, m_zoom);
}

void CGEEditObjectDialog::SetupToolBar()
{
    m_toolbar = std::make_unique<GEEditToolBar>();
    m_toolbar->Create(this, ID_TOOLBAR);
    m_toolbar->SetAccelTips(TRUE);
    for (UINT id : kTools) {
        auto control = std::make_unique<LQUiControl>();
        control->SetID(id);
        const CString prompt = GELoadString(id);
        // A prompt with a line break gives the part behind it as the tip, so "Enlarge the
        // view\nZoom in" yields "Zoom in"; without a break the whole text is used.
        const int breakAt = prompt.Find('\n');
        const CString tip = breakAt >= 0 ? prompt.Mid(breakAt + 1) : prompt;
        control->SetTooltip(tip);
        // The first three show their caption beside the icon.
        if (id <= ID_EXCLUDE_SELECTION)
            control->SetCaption(tip);
        m_toolbar->AddControl(std::move(control));
    }
    CRect client;
    GetClientRect(&client);
    m_toolbar->setGeometry(0, 0, client.Width(), kToolSide + 8);
    m_toolbar->RecalcLayout();
    UpdateToolBar();
}

// Builds the dialog from the outside in: controls, tool bar, view, resize rules, stored placement,
// and the objects last. LoadObjects sets slider positions and fits the view, so ranges, view and
// final size must be ready by then.
BOOL CGEEditObjectDialog::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    UpdateData(FALSE);
    const QPixmap icon = QPixmap::fromImage(GELoadDialogImage(kIcon, RT_ICON));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    for (CLQBitmapSlider* slider : {&m_sigmaSlider, &m_distanceSlider}) {
        // Without the pictures the slider draws its plain form.
        slider->SetBitmapThumb(18364, 18365, TRUE);
        slider->SetBitmapChannel(18367, 18368);
        slider->SetBitmapDisable(18369, 18366);
        slider->DrawFocusRect(FALSE);
        slider->SetMargin(1, 1, 1, 1);
    }
    m_sigmaSlider.SetRange(kSigmaMin, kSigmaMax);
    m_distanceSlider.SetRange(kPercentMin, kPercentMax);
    m_sigmaBox.SetGroupID(0);
    m_distanceBox.SetGroupID(0);
    SetupToolBar();
    // Each slider ends 3 pixels before its edit.
    for (auto [slider, edit] : {std::pair<CWnd*, CWnd*>{&m_sigmaSlider, &m_sigmaEdit},
                                std::pair<CWnd*, CWnd*>{&m_distanceSlider, &m_distanceEdit}}) {
        // A slider at x 20 with its edit at 150 gets a width of 127 and so ends at 147; the width
        // never falls below 10.
        const QRect s = slider->geometry(), e = edit->geometry();
        slider->setGeometry(s.x(), s.y(), std::max(10, e.x() - 3 - s.x()), s.height());
    }
    // Used as it stands only if the template has no placeholder.
    RECT area{0, 0, 300, 200};
    if (CWnd* placeholder = GetDlgItem(IDC_VIEW)) {
        const QRect r = placeholder->geometry();
        area = RECT{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
        placeholder->ShowWindow(SW_HIDE);
    }
    m_view.Create(this);
    m_view.setGeometry(area.left, area.top, area.right - area.left, area.bottom - area.top);
    m_view.GetDisplayProperty().SetGraphicWndOnly(1);
    m_view.AddGraphicManager(&m_manager);
    m_view.SetActiveGraphicManager(0);
    m_manager.SetMSGReceiveWnd(this);
    m_manager.SetDisplayWnd(&m_view);
    m_manager.SetUseControlKey(0);
    m_view.SetEditManager(&m_manager);
    // Follows SetEditManager because SetPanning passes the selection state on only when the view
    // has a manager.
    m_view.SetPanning(false);
    m_view.show();
    SetResize(IDC_SIGMA, 0, 0, 0.5f, 0);
    SetResize(IDC_SIGMA_SLIDER, 0, 0, 0.5f, 0);
    SetResize(IDC_SIGMA_EDIT, 0.5f, 0, 0.5f, 0);
    SetResize(IDC_DISTANCE, 0.5f, 0, 1, 0);
    SetResize(IDC_DISTANCE_SLIDER, 0.5f, 0, 1, 0);
    SetResize(IDC_DISTANCE_EDIT, 1, 0, 1, 0);
    SetResize(IDC_ZOOM_CAPTION, 1, 0, 1, 0);
    SetResize(IDC_ZOOM, 1, 0, 1, 1);
    SetResize(IDC_ZOOM_LABEL, 1, 1, 1, 1);
    // The hidden placeholder follows its rule and the view follows the placeholder.
    SetResize(IDC_VIEW, 0, 0, 1, 1);
    SetResize(IDC_RESET, 0, 1, 0, 1);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    CLQWindowPos placement(this);
    placement.LoadWindowPos(GetSection());
    // Without content m_loaded stays false and the zoom bar is left without a range.
    if (LoadObjects()) {
        m_loaded = true;
        m_zoom.SetRange(kZoomMin, kZoomMax);
        m_zoom.SetTicFreq(kZoomPage);
        m_zoom.SetPageSize(kZoomPage);
        m_zoom.SetLineSize(1);
        ApplyZoom(static_cast<int>(std::lround(m_zoomScale * 100.0f)));
    }
    UpdateToolBar();
    return TRUE;
}

// A resize can arrive before OnInitDialog has created the view and the tool bar, hence the checks.
void CGEEditObjectDialog::resizeEvent(QResizeEvent* event)
{
    CLQResizeDialog::resizeEvent(event);
    if (CWnd* placeholder = GetDlgItem(IDC_VIEW); placeholder && m_view.GetSafeHwnd())
        m_view.setGeometry(placeholder->geometry());
    if (m_toolbar && m_toolbar->GetSafeHwnd())
        m_toolbar->setGeometry(0, 0, width(), m_toolbar->height());
}

// Yields null for an empty manager and when object 0 is not a line, circle or arc. The cast is
// there only to reach the manager's accessors; nothing is changed.
CGEEditBase* CGEEditObjectDialog::GetElementEdit() const
{
    auto& manager = const_cast<CGEEditObjectManager&>(m_manager);
    if (manager.GetObjectCount(1) < 1)
        return nullptr;
    CLQGraphicObjectBase* shape = manager.GetObject(0);
    return shape && isElementKind(shape->GetShape()) ? manager.GetEdit(shape) : nullptr;
}

int CGEEditObjectDialog::GetPointCount() const
{
    auto& manager = const_cast<CGEEditObjectManager&>(m_manager);
    // Leaves out the element: five objects mean four points, and an empty manager gives 0 rather
    // than -1.
    return std::max(0, manager.GetObjectCount(1) - 1);
}

CGEEditBase* CGEEditObjectDialog::GetPointEdit(int index) const
{
    auto& manager = const_cast<CGEEditObjectManager&>(m_manager);
    // Point 0 is object 1, so with five objects the last valid index is 3.
    if (index < 0 || index + 1 >= manager.GetObjectCount(1))
        return nullptr;
    return manager.GetEdit(manager.GetObject(index + 1));
}

int CGEEditObjectDialog::GetZoomPosition() const { return m_zoom.GetSafeHwnd() ? m_zoom.GetPos() : 0; }

// Keeps the zoom bar, the label, m_zoomScale and the view in step. The position is a percentage:
// 150 gives a scale of 1.5, and values beyond the bar's limits are clamped first.
void CGEEditObjectDialog::ApplyZoom(int position)
{
    position = std::clamp(position, kZoomMin, kZoomMax);
    m_zoom.SetPos(position);
    CString label;
    label.Format("%d%%", position);
    if (CWnd* shown = GetDlgItem(IDC_ZOOM_LABEL))
        ::SetWindowTextA(shown->GetSafeHwnd(), label);
    m_zoomScale = static_cast<float>(position) * 0.01f;
    m_view.Zoom(m_zoomScale);
    UpdateToolBar();
}

void CGEEditObjectDialog::OnVScroll(UINT, UINT, CWnd* scrollBar)
{
    // The position is read from the bar itself, so the scroll code and position in the message are
    // not needed.
    if (scrollBar == &m_zoom || (scrollBar && scrollBar->GetSafeHwnd() == m_zoom.GetSafeHwnd()))
        ApplyZoom(m_zoom.GetPos());
}

// Derives the answer from the present objects on each call, so there is no stored state to keep
// current. Including needs a selected point that is excluded, and excluding needs a selected point
// that is included.
bool CGEEditObjectDialog::IsToolEnabled(UINT id)
{
    int excluded = 0, selectedExcluded = 0, selectedIncluded = 0, selected = 0;
    for (int i = 0; i < GetPointCount(); ++i) {
        CGEEditBase* point = GetPointEdit(i);
        CLQGraphicObjectBase* shape = point ? point->GetGraphicObject() : nullptr;
        if (!point || !shape)
            continue;
        const bool in = point->IsInclude() != 0, chosen = shape->IsSelected() != 0;
        excluded += !in;
        selectedExcluded += chosen && !in;
        selectedIncluded += chosen && in;
    }
    // Counts the element as well as the points, so the selection can be cleared even if only the
    // element is selected.
    for (int i = 0; i < m_manager.GetObjectCount(1); ++i)
        if (m_manager.GetObject(i) && m_manager.GetObject(i)->IsSelected())
            ++selected;
    switch (id) {
    case ID_INCLUDE_ALL:
        return excluded > 0;
    case ID_INCLUDE_SELECTION:
        return selectedExcluded > 0;
    case ID_EXCLUDE_SELECTION:
        return selectedIncluded > 0;
    case ID_ZOOM_IN:
        return m_loaded && GetZoomPosition() < kZoomMax;
    case ID_ZOOM_OUT:
        return m_loaded && GetZoomPosition() > kZoomMin;
    case ID_CLEAR_SELECTION:
        return selected > 0;
    default:
        return true;
    }
}

bool CGEEditObjectDialog::IsToolChecked(UINT id) { return id == ID_HAND_TOOL && m_view.IsPanning(); }

void CGEEditObjectDialog::UpdateToolBar()
{
    // May be called before the bar exists; it then does nothing.
    if (!m_toolbar || !m_toolbar->GetSafeHwnd())
        return;
    for (int i = 0; i < m_toolbar->GetControlCount(); ++i)
        if (LQUiControl* control = m_toolbar->GetControl(i)) {
            control->SetEnabled(IsToolEnabled(control->GetID()));
            control->SetChecked(IsToolChecked(control->GetID()));
        }
    m_toolbar->update();
}

void CGEEditObjectDialog::OnToolCommand(UINT id)
{
    // Tests the present state instead of relying on the button, which may not have been refreshed
    // yet.
    if (!IsToolEnabled(id))
        return;
    CGEEditBase* element = GetElementEdit();
    switch (id) {
    case ID_INCLUDE_ALL: {
        // All flags are set first, so the element and the view are brought up to date once and not
        // for each point.
        bool changed = false;
        for (int i = 0; i < GetPointCount(); ++i)
            if (CGEEditBase* point = GetPointEdit(i); point && !point->IsInclude()) {
                point->SetInclude(1);
                changed = true;
            }
        if (changed) {
            if (element)
                element->SetSelection(1);
            UpdateView(1);
        }
        break;
    }
    case ID_INCLUDE_SELECTION:
    case ID_EXCLUDE_SELECTION:
        // A result of 0 from SetSelection leaves the view as it is.
        if (element && element->SetSelection(id == ID_INCLUDE_SELECTION ? 1 : 0))
            UpdateView(1);
        break;
    case ID_ZOOM_IN:
        ApplyZoom(std::min(GetZoomPosition() + kZoomPage, kZoomMax));
        break;
    case ID_ZOOM_OUT:
        ApplyZoom(std::max(GetZoomPosition() - kZoomPage, kZoomMin));
        break;
    case ID_ZOOM_FIT: {
        // Does not go through ApplyZoom, which would zoom to a whole percent and lose the exact
        // fit. A fitted scale of 0.734 stays in the view while the bar and the label show 73%.
        m_view.SetWindowFit(1);
        m_zoomScale = m_view.GetScale();
        const int position =
            std::clamp(static_cast<int>(std::lround(m_zoomScale * 100.0f)), kZoomMin, kZoomMax);
        m_zoom.SetPos(position);
        CString label;
        label.Format("%d%%", position);
        if (CWnd* shown = GetDlgItem(IDC_ZOOM_LABEL))
            ::SetWindowTextA(shown->GetSafeHwnd(), label);
        break;
    }
    case ID_HAND_TOOL:
        m_view.SetPanning(!m_view.IsPanning());
        break;
    case ID_CLEAR_SELECTION:
        m_manager.UnSelectObjects();
        m_view.ForceInvalidate();
        break;
    default:
        break;
    }
    UpdateToolBar();
}

// Changes only what is displayed; the record and the limit are left to ApplySigma.
void CGEEditObjectDialog::ShowSigma(int ratio)
{
    m_sigmaSlider.SetPos(ratio);
    m_sigmaEdit.Init(ratio, 0, 0, "X");
}

void CGEEditObjectDialog::ShowDistance(int percent)
{
    m_distanceSlider.SetPos(percent);
    m_distanceEdit.Init(percent, 0, 0, "%");
}

// Exactly one method is active: its box is checked and its edit and slider are enabled, while the
// other pair is disabled.
void CGEEditObjectDialog::EnableMethods(bool sigma)
{
    m_sigmaBox.SetCheck(sigma ? BST_CHECKED : BST_UNCHECKED);
    m_distanceBox.SetCheck(sigma ? BST_UNCHECKED : BST_CHECKED);
    m_sigmaEdit.setEnabled(sigma);
    m_sigmaSlider.Enable(sigma);
    m_distanceEdit.setEnabled(!sigma);
    m_distanceSlider.Enable(!sigma);
}

// The limit is the factor times the record's sigma, so factor 3 with a sigma of 1.5 pixels gives
// 4.5. The factor and the method are stored only after the element has accepted the distance;
// otherwise the record keeps its former settings and the result is false.
bool CGEEditObjectDialog::ApplySigma(int ratio)
{
    CGEEditBase* element = GetElementEdit();
    CGEBestFitInfo* record = element ? element->GetBestFitInfo() : nullptr;
    if (!record || !element->SetDistance(ratio * record->GetDistanceSigma()))
        return false;
    record->SetSigmaFactor(ratio);
    record->SetUseSigma(1);
    UpdateView(1);
    UpdateToolBar();
    return true;
}

bool CGEEditObjectDialog::ApplyDistance(int percent)
{
    CGEEditBase* element = GetElementEdit();
    CGEBestFitInfo* record = element ? element->GetBestFitInfo() : nullptr;
    // The percent is taken of the largest distance: 40 with a maximum of 12 pixels gives 4.8.
    if (!record || !element->SetDistance(percent * record->GetDistanceMax() * 0.01))
        return false;
    record->SetPercent(percent);
    record->SetUseSigma(0);
    UpdateView(1);
    UpdateToolBar();
    return true;
}

void CGEEditObjectDialog::OnSigmaTyped()
{
    int value = 0;
    // Text without a number is replaced by the slider's value and nothing is recalculated. A
    // number out of range is pulled in, so 25 becomes 10.
    if (!typedNumber(m_sigmaEdit, value)) {
        ShowSigma(m_sigmaSlider.GetPos());
        return;
    }
    value = std::clamp(value, kSigmaMin, kSigmaMax);
    ShowSigma(value);
    ApplySigma(value);
}

void CGEEditObjectDialog::OnDistanceTyped()
{
    int value = 0;
    if (!typedNumber(m_distanceEdit, value)) {
        ShowDistance(m_distanceSlider.GetPos());
        return;
    }
    // Typing 150 gives 100, and 0 gives 1.
    value = std::clamp(value, kPercentMin, kPercentMax);
    ShowDistance(value);
    ApplyDistance(value);
}

void CGEEditObjectDialog::OnSliderMoved(UINT sliderId, int position)
{
    const bool sigma = sliderId == IDC_SIGMA_SLIDER;
    CLQUnitEdit& edit = sigma ? m_sigmaEdit : m_distanceEdit;
    int shown = 0;
    // Must be worked out before the new position is shown, since showing it overwrites the edit.
    // The slider sends messages both while moving and at the end; a repeat of the same position
    // then finds the edit equal and skips the recalculation.
    const bool differs = !typedNumber(edit, shown) || shown != position;
    if (sigma)
        ShowSigma(position);
    else
        ShowDistance(position);
    if (differs) {
        if (sigma)
            ApplySigma(position);
        else
            ApplyDistance(position);
    }
}

// Switching applies the value already on the chosen slider at once, so the limit matches the
// checked box.
void CGEEditObjectDialog::OnMethod(bool sigma)
{
    EnableMethods(sigma);
    if (sigma)
        ApplySigma(m_sigmaSlider.GetPos());
    else
        ApplyDistance(m_distanceSlider.GetPos());
}

void CGEEditObjectDialog::OnReset()
{
    // The element restores its defaults, and the controls then switch to the distance method at
    // 100 percent. No Apply method is called here.
    if (CGEEditBase* element = GetElementEdit())
        element->ResetDefault();
    UpdateView(1);
    EnableMethods(false);
    ShowDistance(kPercentMax);
    UpdateToolBar();
}

LRESULT CGEEditObjectDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == LQUXM_SLIDER_MOVING || message == LQUXM_SLIDER_CHANGED) {
        const UINT id = static_cast<UINT>(wParam);
        if (id == IDC_SIGMA_SLIDER || id == IDC_DISTANCE_SLIDER)
            OnSliderMoved(id, static_cast<int>(lParam));
        // Slider messages end here, also those from sliders with other ids.
        return 0;
    }
    const LRESULT result = CLQResizeDialog::WindowProc(message, wParam, lParam);
    // The base has handled the message by now, so the buttons reflect any selection or value it
    // changed.
    if (message == WM_LBUTTONUP || message == WM_COMMAND)
        UpdateToolBar();
    return result;
}
