/*
 * Measures how sharp the camera image is along a stage movement and keeps track of the position
 * where it was sharpest. Images are pushed in through SetFocusImage, which drops them while the
 * pane is hidden, paused, not ready or busy. The rest go to RecordFocusValue, which asks for the
 * stage position, sums the filtered image in FocusValue and hands both to the graph. The graph
 * holds the points of the current run; the readout, the buttons and TakeMax work from it. Commands
 * change the pause flag or the graph, then call UpdateControls so that the buttons follow.
 */
#include <quendalpanes/CGVLFocusIndicatorWnd.h>

#include "GVLPaneToolBar.h"

#include <quendalservices/CGVLStageMonitor.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEProgramLogicManager.h>

#include <lqip/CLQIPConvolution.h>
#include <lqip/LQIPFilter.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdata/CLQGImage.h>

#include <mfcwnd/MenuResource.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <algorithm>
#include <cmath>
#include <cstring>

IMPLEMENT_DYNCREATE(CGVLFocusIndicatorWnd, CLQDockingDialog)

namespace {

constexpr UINT kAcceleratorTable = 110;
constexpr UINT kToolBarBitmap = 233;
constexpr UINT kAlphaToolBarBitmap = 234;
constexpr DWORD kToolBarStyle = 0x50400010;
constexpr int kReadoutIntegerPlaces = 3;

// One source shared by all panes of this class. As a function-local static it is built on first
// use, so it does not depend on the order in which other globals are set up.
CGVLFocusIndicatorWnd::PositionSource& positionSource()
{
    static CGVLFocusIndicatorWnd::PositionSource source;
    return source;
}

// The stage monitor knows a position once it follows a stage.
BOOL stagePosition(LQPoint3D& position)
{
    // A source that has been set replaces the monitor altogether: when it answers FALSE, the
    // monitor is not asked as a fallback.
    if (const CGVLFocusIndicatorWnd::PositionSource& source = positionSource())
        return source(position);
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    if (!monitor.GetHookedStage())
        return FALSE;
    position = monitor.GetPosition();
    return TRUE;
}

CRect childRect(CWnd* dialog, UINT id)
{
    CRect rect;
    if (CWnd* wnd = CWnd::FromHandle(::GetDlgItem(dialog->GetSafeHwnd(), static_cast<int>(id)))) {
        wnd->GetWindowRect(&rect);
        // ScreenToClient converts single points, so both corners go through it. With the client
        // origin at screen (100, 200), a control at (110, 230)-(310, 430) ends up at (10,
        // 30)-(210, 230).
        POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
        dialog->ScreenToClient(&corners[0]);
        dialog->ScreenToClient(&corners[1]);
        rect = CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    }
    return rect;
}

} // namespace

// Passing an empty function brings the stage monitor back, because stagePosition tests the source
// before calling it.
void CGVLFocusIndicatorWnd::SetPositionSource(PositionSource source) { positionSource() = std::move(source); }

CGVLFocusIndicatorWnd::CGVLFocusIndicatorWnd() : CLQDockingDialog(IDD, nullptr) {}

CGVLFocusIndicatorWnd::~CGVLFocusIndicatorWnd()
{
    // The window has to go while the object is still of this class, so that OnDestroy runs here
    // and frees the accelerator table and the bar.
    if (m_hWnd)
        DestroyWindow();
}

CWnd* CGVLFocusIndicatorWnd::Create(CWnd* parent)
{
    // A pane that already has its window also answers null, so null does not mean that no window
    // exists.
    if (!parent || GetSafeHwnd())
        return nullptr;
    return CreatePane(parent);
}

int CGVLFocusIndicatorWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CLQDockingDialog::OnCreate(createStruct) == -1)
        return -1;
    // The picture count of 3 goes with the three command ids; a new button changes both.
    m_pToolBar = GVLPaneToolBar::Create(this, kToolBarId, {kPlayId, kPauseId, kResetId},
                                        GVLPaneToolBar::LoadPictures(kAlphaToolBarBitmap, kToolBarBitmap, 3));
    if (!m_pToolBar)
        return -1;
    m_pToolBar->ModifyStyle(0, kToolBarStyle);
    if (!m_hAccel)
        m_hAccel = LoadAcceleratorsA(nullptr, MAKEINTRESOURCE(kAcceleratorTable));
    return 0;
}

BOOL CGVLFocusIndicatorWnd::OnInitDialog()
{
    CLQDockingDialog::OnInitDialog();
    m_max.SubclassDlgItem(kMaxId, this);
    m_readout.SubclassDlgItem(kReadoutId, this);
    m_max.EnableResizeFont(TRUE);
    // FALSE because the graph window does not exist yet: this sets the number of digits and leaves
    // the value out.
    RefreshFocusText(FALSE);
    CRect client;
    GetClientRect(&client);
    LayoutToolBar(client.Width());
    if (!m_focusGraph.GetSafeHwnd())
        m_focusGraph.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, childRect(this, kGraphId), this,
                            kGraphId);
    // The graph takes the placeholder's id; the placeholder itself stays hidden below it.
    SetResize(kGraphId, 0, 0, 1, 1);
    SetResize(kMaxId, 0, 1, 0, 1);
    SetResize(kReadoutId, 0, 1, 1, 1);
    OnCommand(kPlayId, CN_COMMAND, [this] { Play(); });
    OnCommand(kPauseId, CN_COMMAND, [this] { Pause(); });
    OnCommand(kResetId, CN_COMMAND, [this] { Reset(); });
    OnCommand(kMaxId, BN_CLICKED, [this] { TakeMax(); });
    // Set last, since SetFocusImage turns images away until the readout and the graph are in
    // place.
    m_bReady = TRUE;
    UpdateControls();
    return TRUE;
}

void CGVLFocusIndicatorWnd::OnSize(UINT type, int cx, int cy)
{
    CLQDockingDialog::OnSize(type, cx, cy);
    LayoutToolBar(cx);
}

void CGVLFocusIndicatorWnd::OnDestroy()
{
    // Cleared first, so that an image arriving during the teardown is ignored.
    m_bReady = FALSE;
    if (m_hAccel) {
        DestroyAcceleratorTable(m_hAccel);
        m_hAccel = nullptr;
    }
    CLQDockingDialog::OnDestroy();
    // A window made again makes its own bar.
    m_pToolBar.reset();
}

void CGVLFocusIndicatorWnd::LayoutToolBar(int width)
{
    // OnSize can come before OnCreate has made the bar, hence the test for both the object and its
    // window.
    if (!m_pToolBar || !m_pToolBar->GetSafeHwnd())
        return;
    m_pToolBar->MoveWindow(0, 0, width, m_pToolBar->CalcSize().cy);
    m_pToolBar->RecalcLayout();
    m_pToolBar->Invalidate();
}

void CGVLFocusIndicatorWnd::RefreshFocusText(BOOL withValue)
{
    if (!m_readout.GetSafeHwnd())
        return;
    m_readout.SetDecimalPoint(kReadoutIntegerPlaces, CGEConfig::DROProperty.GetDecimalSize());
    if (withValue)
        ShowBestFocus();
}

void CGVLFocusIndicatorWnd::ShowBestFocus()
{
    CString text;
    // The configured format must contain exactly one floating-point conversion, as Format cannot
    // check it against the Z value passed.
    text.Format(CGEConfig::DROProperty.GetDecimalFormat().GetString(), m_focusGraph.GetPosFVMax().Z);
    m_readout.SetText(text);
}

void CGVLFocusIndicatorWnd::SetFocusImage(CLQGImage* gray, CLQGImage* mask, CRect* area)
{
    if (!GetSafeHwnd() || !IsWindowVisible() || m_bPause || !m_bReady || m_bBusy || !gray || !area)
        return;
    // Both images are borrowed, not copied, and are read within the RecordFocusValue call below.
    // The mask may be null; the image and the area may not.
    m_pGray = gray;
    m_pMask = mask;
    m_area = *area;
    RecordFocusValue();
}

void CGVLFocusIndicatorWnd::RecordFocusValue()
{
    LQPoint3D position;
    if (!stagePosition(position))
        return;
    // From here on SetFocusImage refuses further images, so a nested call cannot change the image,
    // the mask or the area in the middle of a pass. Each way out below has to clear the flag
    // again.
    m_bBusy = TRUE;
    // Single precision, as the graph compares positions.
    const LQPoint3D p(static_cast<float>(position.X), static_cast<float>(position.Y),
                      static_cast<float>(position.Z));
    if (m_focusGraph.GetCount() > 0) {
        const LQPoint3D& current = m_focusGraph.GetPosCur();
        // A stage standing still adds no further points: the image is not even filtered when the
        // position equals the latest one.
        if (current.X == p.X && current.Y == p.Y && current.Z == p.Z) {
            m_bBusy = FALSE;
            return;
        }
        const LQPoint3D& start = m_focusGraph.GetPosStart();
        const float dx = static_cast<float>(start.X) - static_cast<float>(p.X);
        const float dy = static_cast<float>(start.Y) - static_cast<float>(p.Y);
        // Z is left out on purpose of this sum: moving through focus continues the run, while
        // moving sideways can end it.
        float distance = std::sqrt(dx * dx + dy * dy);
        // Converts the distance in place from the stage's output unit to micrometres, the unit of
        // kRunRadius. With millimetres as output, offsets of 0.03 and 0.04 give 0.05, which
        // becomes 50.
        CLQCalibrationManager::ChangeUnit(distance, LQF_GetStageManager().GetActiveOutputFormat(), LQCU_UM);
        if (distance > kRunRadius)
            m_focusGraph.Clear(FALSE);
    }
    const unsigned long long sum = FocusValue(*m_pGray, m_pMask, m_area);
    m_focusGraph.SetFocusValue(p, static_cast<double>(sum), TRUE);
    ShowBestFocus();
    m_bBusy = FALSE;
    UpdateControls();
}

unsigned long long CGVLFocusIndicatorWnd::FocusValue(CLQGImage& gray, CLQGImage* mask, const CRect& area)
{
    // An area reaching past the image counts only its part inside.
    CRect clipped(std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0),
                  std::min<LONG>(area.right, gray.Width()), std::min<LONG>(area.bottom, gray.Height()));
    // The right and bottom edges are exclusive. In a 640 by 480 image, an area of (-10, 20)-(700,
    // 100) is clipped to (0, 20)-(640, 100); one lying wholly outside yields 0.
    if (clipped.left >= clipped.right || clipped.top >= clipped.bottom)
        return 0;
    // Without a mask the operator would take the whole image and drop the area.
    CLQGImage everywhere;
    if (!mask) {
        everywhere.Create(gray.Width(), gray.Height(), 0);
        for (int y = 0; y < gray.Height(); ++y)
            std::memset(everywhere.GetLine(y), 255, static_cast<std::size_t>(gray.Width()));
        // The substitute mask is declared outside this block because the convolution below still
        // reads it through this pointer.
        mask = &everywhere;
    }
    CLQGImage filtered;
    CLQIPConvolution convolution;
    if (!convolution.SetImage(&filtered, &gray, mask, &clipped) || !convolution.Convolution(LQIPF_LAPLACE4))
        return 0;
    // A wide total, since at 255 per pixel 32 bits would overflow beyond about 16.8 million
    // pixels.
    unsigned long long sum = 0;
    for (int y = clipped.top; y < clipped.bottom; ++y)
        for (int x = clipped.left; x < clipped.right; ++x)
            sum += filtered.GetAt(x, y);
    return sum;
}

void CGVLFocusIndicatorWnd::Play()
{
    // Points recorded before the pause stay in the graph, so measuring carries on with the same
    // run unless the stage has moved sideways too far.
    m_bPause = FALSE;
    UpdateControls();
}

void CGVLFocusIndicatorWnd::Pause()
{
    m_bPause = TRUE;
    UpdateControls();
}

void CGVLFocusIndicatorWnd::Reset()
{
    m_focusGraph.Clear(TRUE);
    UpdateControls();
}

void CGVLFocusIndicatorWnd::TakeMax()
{
    if (m_focusGraph.GetCount() == 0)
        return;
    // Taken as a copy before Clear empties the graph it comes from.
    LQPoint3D best = m_focusGraph.GetPosFVMax();
    GetGEProgramLogicManager().AddDevicePoint(best);
    m_focusGraph.Clear(TRUE);
    UpdateControls();
}

BOOL CGVLFocusIndicatorWnd::IsCommandEnabled(UINT id) const
{
    switch (id) {
    case kPlayId:
    case kPauseId:
        return TRUE;
    case kResetId:
    case kMaxId:
        // Strictly TRUE or FALSE, because UpdateControls compares the result directly with the
        // state of the control.
        return m_focusGraph.GetCount() > 0 ? TRUE : FALSE;
    default:
        return FALSE;
    }
}

BOOL CGVLFocusIndicatorWnd::IsCommandChecked(UINT id) const
{
    if (id == kPlayId)
        return !m_bPause;
    if (id == kPauseId)
        return m_bPause ? TRUE : FALSE;
    return FALSE;
}

void CGVLFocusIndicatorWnd::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    if (m_max.GetSafeHwnd())
        ::EnableWindow(m_max.GetSafeHwnd(), IsCommandEnabled(kMaxId));
    if (!m_pToolBar)
        return;
    bool changed = false;
    for (int i = 0; i < m_pToolBar->GetControlCount(); ++i) {
        LQUiControl* control = m_pToolBar->GetControl(i);
        const BOOL enabled = IsCommandEnabled(control->GetID());
        const BOOL checked = IsCommandChecked(control->GetID());
        // This runs after each recorded point, so the bar is repainted only when a button really
        // changes.
        if (control->GetEnabled() != enabled || control->GetChecked() != checked) {
            control->SetEnabled(enabled);
            control->SetChecked(checked);
            changed = true;
        }
    }
    if (changed)
        m_pToolBar->Invalidate();
}
