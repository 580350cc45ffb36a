/*
 * Drives a repeating cycle of aligning and tracking. OnAlign freezes the angle, crosshair, stage
 * positions and calibration, resets the counters and polls ReadCounter; once they read zero,
 * FinishAlign shifts the live copies and runs the task's hook. A WM_COPYDATA preview switches
 * tracking on, after which each stored stage position is drawn by OnPositionUpdate, where
 * PasteFrame extends the mosaic. UpdateProgress ends tracking when every copy is done, and
 * OnFinish adds the comparison rows and starts over. The lock m_lock guards the stage position
 * shared with the notifying thread.
 */
#include <quendalnavigator/CGVLNavigatorDlg.h>

#include <quendalnavigator/CGVLFocusBoxManager.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalresults/CGVLResultRecordItemColor.h>
#include <quendalresults/CGVLResultRescanRecord.h>
#include <quendalresults/CGVLResultRescanWnd.h>
#include <quendalresults/IGVLResultManager.h>

#include <gaugeengine/CGEDXFReader.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqip/CLQIPColorConversion.h>

#include <lqappinfo/CLQProductManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectManagerMessages.h>

#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiColorRef.h>
#include <lqui/LQUiReportRecordItem.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQImageQt.h>

#include <mfcwnd/CDataExchange.h>

#include <QPixmap>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <mfc/CSingleLock.h>

#include <gdi/BitmapFile.h>

#include <QPainter>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Bitmaps: English and Korean ids.
constexpr UINT kNormalBitmap = 171, kNormalBitmapKo = 161;
constexpr UINT kGuideBitmap = 178, kGuideBitmapKo = 170;
constexpr UINT kCloseBitmap = 163;
constexpr UINT kMinimizeBitmap = 162;
constexpr UINT kAlignBitmap = 172, kAlignBitmapKo = 165;
constexpr UINT kFinishBitmap = 174, kFinishBitmapKo = 168;

// A COLORREF holds blue, green and red from the high to the low byte, so this key is red 141,
// green 22, blue 22.
constexpr COLORREF kTransparencyKey = 0x0016168D;
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kFrameGreen = 0x0000FF00;
constexpr COLORREF kDifferGroup = 0x000000C8;

constexpr int kDrawModeResized = 4;

// The drawing preview: 263 x 131, the drawing fitted into 253 x 121 with a 4-pixel margin.
constexpr int kPreviewWidth = GEDXF_THUMBNAIL_WIDTH;
constexpr int kPreviewHeight = GEDXF_THUMBNAIL_HEIGHT;
// A field-of-view frame beyond this side covers the picture many times over; it is neither drawn nor
// pasted (a tiny drawing under a large camera image would otherwise ask for a huge bitmap).
constexpr int kMaxFrameSide = 4096;

constexpr UINT kResetButtonString = 112;
constexpr UINT kSampleDataString = 386;
constexpr UINT kModifiedString = 387;
constexpr UINT kExitZeroBaseString = 388;
constexpr UINT kExitModifyString = 389;

constexpr int kStageResetCommand = 4;
// OnAlign reads once at once and the timer every 500 ms after that. The eleventh failed reading,
// about 5 seconds after the click, is the first to exceed 10 and brings up the question.
constexpr int kCounterQuestionAfter = 10;
// Asked in this wording whatever the display language.
constexpr const char* kCounterQuestion = "카운터가 초기화 되지 않고 있습니다.\n모든 작업을 취소하시겠습니까?";
constexpr const char* kTitle = "DXF Object Navigator";

CGVLNavigatorHooks& hooks()
{
    // Created at the first call, so hooks can be set whatever the order in which global objects
    // are initialised. All dialogs of the program share this one set.
    static CGVLNavigatorHooks instance;
    return instance;
}

CString loadString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

QColor qcolor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QImage whiteImage(int width, int height)
{
    // A picture control without an area gives a null image; frameImage and PasteFrame test for
    // that before they paint.
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The field-of-view frame: white (the layer's key) with a 1-pixel green border.
QImage frameImage(int width, int height)
{
    QImage frame = whiteImage(width, height);
    if (!frame.isNull()) {
        QPainter painter(&frame);
        painter.setPen(qcolor(kFrameGreen));
        // A 1-pixel outline drawn by QPainter covers one pixel more than the given size in each
        // direction, so the size is reduced by 1 to keep the right and bottom edges inside.
        painter.drawRect(0, 0, width - 1, height - 1);
    }
    return frame;
}

CImageLayer makeLayer(int id, const char* name, BOOL transparent, POINT at, const QImage& picture)
{
    CImageLayer layer;
    layer.m_nID = id;
    layer.m_strName = name;
    layer.m_bTransparent = transparent ? 1 : 0;
    layer.m_crKey = kWhite;
    layer.m_ptPosition = at;
    layer.SetImage(picture);
    return layer;
}

LQPointD stagePoint3D()
{
    CLQStageBase* stage = LQF_GetStageManager().GetActiveStage();
    // Without an active stage the position counts as (0, 0). ReadCounter then sees zeroed counters
    // through stagePoint2D, so alignment finishes on its first reading.
    if (!stage)
        return LQPointD(0, 0);
    const LQPoint3D at = stage->Get3DPos(1);
    return LQPointD(at.X, at.Y);
}

LQPointD stagePoint2D()
{
    CLQStageBase* stage = LQF_GetStageManager().GetActiveStage();
    return stage ? stage->Get2DPos(1) : LQPointD(0, 0);
}

LQPointD crossHair()
{
    const LQPoint3D k = GetGEInputObjectManager().GetCrossHairPosition(1);
    return LQPointD(k.X, k.Y);
}

// The live copies of a window whose copy and measure still exist (a deleted copy or measure leaves its
// record behind until the window prunes it).
template <class Visit> void forEachLiveCopy(CGVLImageWnd* window, Visit visit)
{
    if (!window)
        return;
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    CLQGraphicObjectManager* copies = window->GetAnnotationManager();
    CGVLLinkList& links = window->GetLabelLinks();
    for (int i = 0; i < links.GetCount(); ++i) {
        // The stored pointers may outlive their objects, so they are merely compared with what a
        // lookup by id returns. The visitor gets a link, and may follow its pointers, only once
        // both lookups agree.
        CGVLLabelLink& link = *links.GetAt(i);
        if (!link.m_pLabel || !link.m_pMeasure || !copies ||
            copies->FindObject(link.m_labelID) != link.m_pLabel ||
            measures.FindObject(link.m_measureID) != link.m_pMeasure)
            continue;
        visit(link);
    }
}

// The frame lock of the main frame around changes of the live copies; none without a frame.
CCriticalSection* frameLock()
{
    const CGVLImageWndServices& services = CGVLImageWnd::Services();
    return services.frameLock ? services.frameLock() : nullptr;
}

// The result elements a rescan group shows, in walk order, with the measure of each and its
// hide-measure flag: the measure name shows only on the row of the measure's very first element.
struct SampleElement
{
    CGEMeasureBase* measure;
    CGEResultElement* element;
    int hideMeasure;
};

std::vector<SampleElement> sampleElements(CGVLImageWnd* window)
{
    std::vector<SampleElement> elements;
    forEachLiveCopy(window, [&](CGVLLabelLink& link) {
        CGEMeasureBase* measure = GetGEMeasureObjectManager().GetMeasure(link.m_pMeasure);
        if (!measure)
            return;
        // Set to 1 after the measure's first element even when that element is skipped. If the
        // first of three elements is not shown, the other two both carry the flag.
        int hide = 0;
        for (int r = 0; r < measure->GetMeasureResultCount(); ++r) {
            CGEResultBase* result = measure->GetMeasureResult(r);
            for (int e = 0; result && e < result->GetResultElementCount(); ++e) {
                CGEResultElement* element = result->GetResultElement(e);
                if (element && element->IsSupport() && element->IsShowResult())
                    elements.push_back({measure, element, hide});
                hide = 1;
            }
        }
    });
    return elements;
}

CGVLResultRescanWnd* rescanWindow()
{
    // Null when there is no result manager or the slot holds another kind of window; the callers
    // then leave the list alone.
    IGVLResultManager* manager = GetGVLResultManager();
    return manager
               ? dynamic_cast<CGVLResultRescanWnd*>(manager->GetResultWndOf(IGVLResultManager::kRescanSlot))
               : nullptr;
}

// Adds one group of rows (a top row with the caption, children with empty captions and white colour
// cells); `mark` is asked for each row with the element's index in the walk.
template <class Mark>
void addGroup(CLQReportControl* report, const std::vector<SampleElement>& elements, const CString& caption,
              Mark mark)
{
    // The first element makes the top row and the later ones its children, so element i above 0 is
    // child i - 1, a layout AddModifiedRows relies on. An empty element list adds nothing, not
    // even the caption.
    CGVLResultRescanRecord* top = nullptr;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const SampleElement& e = elements[i];
        CGVLResultRescanRecord* row = nullptr;
        if (!top) {
            row = new CGVLResultRescanRecord(caption, e.measure, e.element, 0, nullptr);
            report->AddRecordEx(row);
            top = row;
        } else {
            row = new CGVLResultRescanRecord("", e.measure, e.element, e.hideMeasure, top);
            report->AddRecordEx(row, top);
            if (auto* colour = dynamic_cast<CGVLResultRecordItemColor*>(
                    row->GetItem(CGVLResultRescanRecord::kItemColor)))
                colour->SetColor(kWhite);
        }
        // Called once the row is in the report. For the first element, row and top are the same
        // record.
        mark(static_cast<int>(i), e, *row, *top);
    }
}

// Painting of the list off while its rows change; on again redraws it.
void lockPainting(CLQReportControl* report, BOOL lock)
{
    report->setUpdatesEnabled(!lock);
    if (!lock)
        report->RedrawControl();
}

void showLastRow(CLQReportControl* report)
{
    // An empty list has no last row, and the index would be -1.
    LQUiReportRows* rows = report->GetRows();
    if (rows->GetCount() > 0)
        report->EnsureVisible(rows->GetAt(rows->GetCount() - 1));
}

// A frame as a 32-bit image: converted when it has another pixel format; FALSE when it cannot be.
BOOL toRGBA(const CLQImage& frame, CLQImage& out)
{
    if (!frame.IsCreated())
        return FALSE;
    // The conversion works in place on this output image. After FALSE it may hold an unconverted
    // frame, so callers use it only on TRUE.
    out = frame;
    if (frame.GetColorModel() == LQCM_RGBA8 && frame.GetByteCount() == 4)
        return TRUE;
    CLQIPColorConversion conversion;
    return conversion.SetImage(&out, 1, nullptr, nullptr) && conversion.CONVERTtoRGBA8() &&
           out.GetColorModel() == LQCM_RGBA8 && out.IsCreated() && out.GetByteCount() == 4;
}

} // namespace

// The two status texts take their colour from the dialog (its answer to WM_CTLCOLOR).
class CGVLNavigatorDlg::CColorText : public CTransparentStatic
{
public:
    // Keeps a reference, not a value, so a new colour in the dialog takes effect at the next
    // paint. The dialog declares its colour members after the text controls; binding the reference
    // before they get their values is allowed because nothing is read here.
    explicit CColorText(const COLORREF& colour) : m_colour(colour) {}
    BOOL CtlColor(CtlColors& colors) override
    {
        // The base runs first because the colour set here has to be the last one written.
        CTransparentStatic::CtlColor(colors);
        colors.text = m_colour;
        return TRUE;
    }

private:
    const COLORREF& m_colour;
};

CGVLNavigatorDlg::CGVLNavigatorDlg(CWnd* parent)
    : CBitmapBackgroundDlg(IDD, parent), m_strTitle(kTitle),
      m_txtClear(std::make_unique<CColorText>(m_crClear)),
      m_txtUpdate(std::make_unique<CColorText>(m_crUpdate)), m_strPercent("0.00%")
{
    // The two title buttons post system commands instead of calling handlers, so a click and the
    // window's own system command take the same path through WindowProc.
    OnCommand(kCloseId, BN_CLICKED, [this] { PostMessage(kSysCommand, kSysClose, 0); });
    OnCommand(kMinimizeId, BN_CLICKED, [this] { PostMessage(kSysCommand, kSysMinimize, 0); });
    OnCommand(kAlignId, BN_CLICKED, [this] { OnAlign(); });
    OnCommand(kFinishId, BN_CLICKED, [this] { OnFinish(); });
}

CGVLNavigatorDlg::~CGVLNavigatorDlg() = default;

void CGVLNavigatorDlg::SetHooks(CGVLNavigatorHooks value) { hooks() = std::move(value); }

CGVLNavigatorHooks& CGVLNavigatorDlg::Hooks() { return hooks(); }

void CGVLNavigatorDlg::DoDataExchange(CDataExchange* dx)
{
    CBitmapBackgroundDlg::DoDataExchange(dx);
    DDX_Control(dx, kPictureId, m_wndPicture);
    DDX_Control(dx, kCloseId, m_btnClose);
    DDX_Control(dx, kMinimizeId, m_btnMinimize);
    DDX_Control(dx, kAlignId, m_btnAlign);
    DDX_Control(dx, kFinishId, m_btnFinish);
    DDX_Control(dx, kClearTextId, *m_txtClear);
    DDX_Control(dx, kUpdateTextId, *m_txtUpdate);
}

// ---- initialisation ----------------------------------------------------------------------------------

BOOL CGVLNavigatorDlg::OnInitDialog()
{
    // Runs first because it creates the controls and attaches them to the members; the strips,
    // positions and texts below need existing windows.
    CBitmapBackgroundDlg::OnInitDialog();
    ShowWindow(SW_SHOWMINIMIZED);
    ShowWindow(SW_HIDE);
    SetDragMove(TRUE);
    // Has to be read before the first Pick, which chooses between English and Korean resources by
    // it.
    m_nLanguage = static_cast<int>(LQF_GetGlobalAppInfo().GetCurrentLanguage());

    // A missing bitmap leaves the dialog without a skin, not without a window.
    SetBitmap(Pick(kNormalBitmap, kNormalBitmapKo));
    SetTransparency(kTransparencyKey, TRUE);
    ::SetWindowTextA(GetSafeHwnd(), m_strTitle.GetString());
    SetBitmapMode(kDrawModeResized);

    // The strips are the program's own bitmaps, not the UI library's of the same ids.
    const auto strip = [](UINT id) { return QPixmap::fromImage(LoadBitmapResource(id)); };
    m_btnClose.SetStrip(strip(kCloseBitmap));
    m_btnMinimize.SetStrip(strip(kMinimizeBitmap));
    m_btnAlign.SetStrip(strip(Pick(kAlignBitmap, kAlignBitmapKo)));
    m_btnFinish.SetStrip(strip(Pick(kFinishBitmap, kFinishBitmapKo)));
    m_btnClose.MoveWindow(271, 7, 15, 16);
    m_btnMinimize.MoveWindow(251, 7, 15, 16);
    m_btnAlign.MoveWindow(8, 185, 72, 21);
    m_btnFinish.MoveWindow(215, 185, 72, 21);
    m_btnAlign.ShowWindow(SW_HIDE);
    for (CHoverButton* button : {&m_btnClose, &m_btnMinimize, &m_btnAlign, &m_btnFinish})
        button->SetToolTipText(0);

    m_txtClear->MoveWindow(90, 220, 82, 13);
    m_txtUpdate->MoveWindow(231, 220, 60, 13);
    ::SetWindowTextA(m_txtUpdate->GetSafeHwnd(), m_strPercent.GetString());
    // Placed before InitLayers, because the mosaic takes its size from the picture's client area.
    m_wndPicture.MoveWindow(16, 38, 262, 130);
    m_wndPicture.SetBackground(0, 0);
    m_wndPicture.EnableToolTips(0);
    InitLayers();
    return TRUE;
}

void CGVLNavigatorDlg::InitLayers()
{
    // The live layer is added first and the two transparent ones after it. Until a drawing
    // arrives, only the white live layer is shown.
    ResetLiveLayer();
    m_wndPicture.AddLayer(
        makeLayer(kDiagramLayer, "Diagram", TRUE, POINT{0, 0}, whiteImage(kPreviewWidth, kPreviewHeight)));
    m_wndPicture.AddLayer(makeLayer(kCurrentLayer, "Current Image", TRUE, POINT{1, 1}, frameImage(30, 26)));
    m_wndPicture.ShowLayer(kLiveLayer, 1);
    m_wndPicture.ShowLayer(kDiagramLayer, 0);
    m_wndPicture.ShowLayer(kCurrentLayer, 0);
    m_wndPicture.Refresh();
}

void CGVLNavigatorDlg::ResetLiveLayer()
{
    RECT client{};
    m_wndPicture.GetClientRect(&client);
    // Replacing the mosaic drops all frames pasted so far. Its size matches the picture, so
    // PasteFrame can use picture coordinates without converting them.
    m_mosaic = whiteImage(client.right, client.bottom);
    ShowMosaic();
}

void CGVLNavigatorDlg::ShowMosaic()
{
    m_wndPicture.ShowLayer(kLiveLayer, 0);
    // The layer is replaced as a whole and so loses its place in the stack. Callers that show the
    // other layers put them on top again afterwards.
    m_wndPicture.RemoveLayer(kLiveLayer);
    m_wndPicture.AddLayer(makeLayer(kLiveLayer, "Live Image", FALSE, POINT{0, 0}, m_mosaic));
}

void CGVLNavigatorDlg::RestackLayers()
{
    m_wndPicture.ShowLayer(kLiveLayer, 1);
    // The order matters: the diagram is raised first and the field-of-view frame second, so the
    // frame ends above the drawing and both lie above the mosaic.
    m_wndPicture.BringLayerToTop(kDiagramLayer);
    m_wndPicture.ShowLayer(kCurrentLayer, 1);
    m_wndPicture.BringLayerToTop(kCurrentLayer);
    m_wndPicture.Refresh();
}

// ---- alignment ---------------------------------------------------------------------------------------

void CGVLNavigatorDlg::ShowFocusBox(BOOL show)
{
    // Both the hook and the manager it returns may be missing. The live window is repainted in
    // either case, which makes the box appear or disappear on screen.
    if (CGVLFocusBoxManager* box = hooks().liveFocusBox ? hooks().liveFocusBox() : nullptr)
        box->SetShow(show);
    if (CGVLImageWnd* live = GetGVLLiveImageWnd())
        live->Invalidate();
}

void CGVLNavigatorDlg::StartAlignment(int task)
{
    // Just remembered here; FinishAlign acts on it after the counters have reached zero. From the
    // next line on, UpdateProgress ignores moved copies.
    m_nTask = task;
    m_bZeroBaseMode = 1;
    SetBitmap(Pick(kGuideBitmap, kGuideBitmapKo));
    SetTransparency(kTransparencyKey, TRUE);
    SetBitmapMode(kDrawModeResized);
    m_btnClose.ShowWindow(SW_SHOW);
    m_btnMinimize.ShowWindow(SW_SHOW);
    m_btnAlign.ShowWindow(SW_SHOW);
    m_btnFinish.ShowWindow(SW_HIDE);
    m_txtClear->ShowWindow(SW_HIDE);
    m_txtUpdate->ShowWindow(SW_HIDE);
    m_wndPicture.ShowWindow(SW_HIDE);
    if (hooks().selectInputTool)
        hooks().selectInputTool(CLQGUID(GEID_INPUT_CROSSHAIR_POINT));
    ShowFocusBox(TRUE);
}

void CGVLNavigatorDlg::OnAlign()
{
    // A second click while the counters are awaited changes nothing.
    if (m_bCounterWait)
        return;
    m_nRetry = 0;
    ShowFocusBox(FALSE);
    CGVLFocusBoxManager* box = hooks().liveFocusBox ? hooks().liveFocusBox() : nullptr;
    // The angle, crosshair and both stage positions have to be taken before the reset command
    // below, which sets the counters back and would lose the offset MoveLiveCopies needs.
    m_dAxisAngle = box ? box->GetAxisAngle() : 0.0;
    const LQPointD k = crossHair();
    m_ptCrossHair = LQPoint3D(k.X, k.Y, 0.0);
    const LQPointD s3 = stagePoint3D();
    m_ptAlignStage3D = LQPoint3D(s3.X, s3.Y, 0.0);
    // A copy of its own, so the live copies are moved by the calibration valid at the click even
    // if another one becomes active during the wait.
    m_pAlignCalibration =
        std::make_unique<CLQCalibration>(LQF_GetCalibrationManager().GetActiveCalibration());
    m_nAlignUnit = LQF_GetStageManager().GetActiveOutputFormat();
    const LQPointD s2 = stagePoint2D();
    m_ptAlignStage2D = LQPoint3D(s2.X, s2.Y, 0.0);

    if (CLQStageBase* stage = LQF_GetStageManager().GetActiveStage()) {
        stage->Command(kStageResetCommand, 0, 0);
        // This stage cannot zero its counters by command.
        if (stage->GetName() == "Union DM")
            AfxMessageBox(loadString(kResetButtonString).GetString(), MB_OK);
    }
    // Counters that already read zero finish the alignment right here, without a timer. The wait
    // flag is still clear during this first reading, which is why ReadCounter tests it before it
    // touches the timer.
    if (ReadCounter())
        return;
    m_bCounterWait = TRUE;
    SetTimer(kCounterTimer, kCounterInterval, nullptr);
}

BOOL CGVLNavigatorDlg::ReadCounter()
{
    const LQPointD q = stagePoint2D();
    // Zero means at least 0 and below 1 on both axes: 0.4 passes, while 1.0 and -0.2 (rounded down
    // to -1) do not.
    if (std::floor(q.X) == 0 && std::floor(q.Y) == 0) {
        FinishAlign();
        return TRUE;
    }
    ++m_nRetry;
    if (m_nRetry > kCounterQuestionAfter) {
        // No reading while the question is open: the box's own loop would run the timer again.
        if (m_bCounterWait)
            KillTimer(kCounterTimer);
        if (AfxMessageBox(kCounterQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES)
            return TRUE; // given up: the alignment step stays shown
        // Answering no starts a new round of ten readings. The wait flag stayed set while the
        // question was open, so another click on ALIGN had no effect.
        m_nRetry = 0;
        if (m_bCounterWait)
            SetTimer(kCounterTimer, kCounterInterval, nullptr);
    }
    CLQStageBase* stage = LQF_GetStageManager().GetActiveStage();
    // The reset is repeated on every second failed reading, about once a second. After a no the
    // count is 0, which is even, so the command goes out again immediately.
    if (m_nRetry % 2 == 0 && stage)
        stage->Command(kStageResetCommand, 0, 0);
    return FALSE;
}

void CGVLNavigatorDlg::OnTimer(UINT_PTR id)
{
    if (id != kCounterTimer) {
        CBitmapBackgroundDlg::OnTimer(id);
        return;
    }
    // FinishAlign clears the flag before it runs a hook. A tick delivered while that hook runs a
    // message loop therefore stops the timer here instead of reading the counters again.
    if (!m_bCounterWait) {
        KillTimer(kCounterTimer);
        return;
    }
    // Also reached when the user gave up; the flag then has to be cleared here, or OnAlign would
    // ignore every later click.
    if (ReadCounter()) {
        KillTimer(kCounterTimer);
        m_bCounterWait = FALSE;
    }
}

void CGVLNavigatorDlg::ShowNormalStep()
{
    SetBitmap(Pick(kNormalBitmap, kNormalBitmapKo));
    SetTransparency(kTransparencyKey, TRUE);
    Invalidate();
    SetBitmapMode(kDrawModeResized);
    m_btnAlign.ShowWindow(SW_HIDE);
    m_btnClose.ShowWindow(SW_SHOW);
    m_btnMinimize.ShowWindow(SW_SHOW);
    m_btnFinish.ShowWindow(SW_SHOW);
    m_txtClear->ShowWindow(SW_SHOW);
    m_txtUpdate->ShowWindow(SW_SHOW);
    m_wndPicture.ShowWindow(SW_SHOW);
    // Captured after the new skin is set, so the two texts are painted over the normal step's
    // background and not over the guide's.
    m_txtClear->CaptureBackground();
    m_txtUpdate->CaptureBackground();
}

void CGVLNavigatorDlg::MoveLiveCopies()
{
    CGVLImageWnd* live = GetGVLLiveImageWnd();
    if (!live || !m_pAlignCalibration)
        return;
    const auto unit = static_cast<LQCalibrationUnit>(m_nAlignUnit);
    const LQPointD k(m_ptCrossHair.X, m_ptCrossHair.Y);
    const LQPointD s3(m_ptAlignStage3D.X, m_ptAlignStage3D.Y);
    const LQPointD s2(m_ptAlignStage2D.X, m_ptAlignStage2D.Y);
    // Filled under the frame lock, but handed over after the lock's block has ended. SendMessage
    // returns only when the window has handled the message, so the local array lives long enough.
    CLQGraphicObjectPtrArray moved;
    {
        // With no lock object the second argument is FALSE, so a null pointer is never locked.
        CSingleLock lock(frameLock(), frameLock() != nullptr);
        forEachLiveCopy(live, [&](CGVLLabelLink& link) {
            CLQGraphicObjectBase* copy = link.m_pLabel;
            for (int p = 0; p < copy->GetPointCount(); ++p) {
                const LQPointF point = copy->GetPoint(p);
                // Each point goes from pixels to stage units, is shifted by the old counter
                // position and goes back to pixels with the same reference values. A point at (12,
                // 7) with counters at (10, 5) becomes (2, 2), its place relative to the new zero.
                const LQPointD unitPoint =
                    m_pAlignCalibration->GetUnitPoint(LQPointD(point.X, point.Y), k, s3, unit);
                const LQPointD pixel = m_pAlignCalibration->GetPixelPoint(
                    LQPointD(unitPoint.X - s2.X, unitPoint.Y - s2.Y), k, s3, unit);
                copy->SetPoint(LQPointF(static_cast<float>(pixel.X), static_cast<float>(pixel.Y)), p);
            }
            moved.Add(copy);
        });
    }
    // The window takes the moved copies over into their measures.
    live->SendMessage(LQGOM_MOVED, reinterpret_cast<WPARAM>(&moved), 0);
}

void CGVLNavigatorDlg::FinishAlign()
{
    m_bCounterWait = FALSE;
    ShowNormalStep();
    // Done while the zero-base flag is still set: UpdateProgress returns early then, so copies
    // shifted by the alignment are not counted as progress.
    MoveLiveCopies();
    // The dialog stays hidden until OnCopyData receives a drawing preview and shows it again.
    ShowWindow(SW_HIDE);
    m_bZeroBaseMode = 0;
    const double angle = m_dAxisAngle;
    switch (m_nTask) {
    case GVLNAVIGATOR_EXPORT:
        if (hooks().exportDXF)
            hooks().exportDXF(angle);
        break;
    case GVLNAVIGATOR_IMPORT:
        // Cleared before the import, because the preview it sends makes OnCopyData call
        // FillSampleData only while this is 0.
        m_bSamplesTaken = 0;
        if (hooks().importDXF)
            hooks().importDXF(-angle);
        break;
    case GVLNAVIGATOR_REPEAT:
        // Keeps the first sample's rows: the preview of the repeated import must not replace the
        // group that later samples are compared with.
        m_bSamplesTaken = 1;
        if (hooks().reimportDXF)
            hooks().reimportDXF(-angle);
        // Runs after the hook, so the done flags cleared are those of the copies the window holds
        // once the import has returned.
        ResetTracking();
        break;
    default:
        break;
    }
}

// ---- drawing preview and tracking -------------------------------------------------------------------

LRESULT CGVLNavigatorDlg::OnCopyData(const COPYDATASTRUCT* copy)
{
    // The preview comes from the drawing reader; anything else of another size is not for us.
    if (!copy || !copy->lpData || copy->cbData != sizeof(GEDXFPreviewData))
        return 0;
    // The structure holds a pointer to the bitmap handle and one to the extents. WM_COPYDATA does
    // not carry over what they point to, so the sender has to share this process and keep both
    // alive until the call returns.
    const auto* data = static_cast<const GEDXFPreviewData*>(copy->lpData);
    if (!data->bitmap || !data->extents)
        return 0;

    // A new drawing starts with an empty mosaic, since frames pasted for the previous one used
    // another scale and origin.
    ResetLiveLayer();
    m_wndPicture.BringLayerToTop(kDiagramLayer);
    m_wndPicture.BringLayerToTop(kCurrentLayer);
    m_wndPicture.ShowLayer(kLiveLayer, 1);

    // Only what fits the 263 x 131 picture is copied; the rest stays white.
    QImage preview = whiteImage(kPreviewWidth, kPreviewHeight);
    const QImage thumbnail = ImageFromBitmap(static_cast<HBITMAP>(*data->bitmap));
    if (!thumbnail.isNull()) {
        QPainter painter(&preview);
        painter.drawImage(QPoint(0, 0), thumbnail, QRect(0, 0, kPreviewWidth, kPreviewHeight));
    }
    m_wndPicture.RemoveLayer(kDiagramLayer);
    m_wndPicture.AddLayer(makeLayer(kDiagramLayer, "Diagram", TRUE, POINT{0, 0}, preview));
    // The diagram layer has just been added anew, so the field-of-view frame has to be raised
    // above it once more.
    m_wndPicture.BringLayerToTop(kCurrentLayer);
    m_wndPicture.ShowLayer(kDiagramLayer, 1);

    m_rcDrawing = *data->extents;
    {
        // The position at this moment becomes the origin from which OnPositionUpdate measures the
        // stage's travel; it is stored under the lock that method holds while reading it.
        CSingleLock lock(&m_lock, TRUE);
        CLQStageBase* stage = LQF_GetStageManager().GetActiveStage();
        m_ptStageOrigin = stage ? stage->Get3DPos(1) : LQPoint3D(0.0, 0.0, 0.0);
    }
    // Posted rather than sent, so it is handled after this method returns. By then the tracking
    // flag is set, without which OnPositionUpdate would do nothing.
    PostMessage(GVLMSG_NAVIGATOR_POSITION, 0, 0);
    m_wndPicture.Refresh();
    m_bTrackingMode = 1;
    if (!m_bSamplesTaken)
        FillSampleData();
    ShowWindow(SW_SHOW);
    return DefWindowProc(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(copy));
}

void CGVLNavigatorDlg::SetStagePosition(double x, double y, double z)
{
    {
        // The lock covers just the store, and the message is posted after its release, so the
        // caller does not wait for the drawing. If several positions arrive before the dialog
        // handles them, each message draws the latest one.
        CSingleLock lock(&m_lock, TRUE);
        m_ptStage = LQPoint3D(x, y, z);
    }
    PostMessage(GVLMSG_NAVIGATOR_POSITION, 0, 0);
}

LQPoint3D CGVLNavigatorDlg::GetStagePosition() const
{
    CSingleLock lock(&m_lock, TRUE);
    return m_ptStage;
}

void CGVLNavigatorDlg::SetClearText(LPCSTR text, COLORREF color)
{
    // Stored before the repaint is requested, because the text control reads this member through
    // its reference when it paints.
    m_crClear = color;
    ::SetWindowTextA(m_txtClear->GetSafeHwnd(), text);
    m_txtClear->Invalidate();
}

CString CGVLNavigatorDlg::GetClearText() const { return GetWindowTextString(m_txtClear->GetSafeHwnd()); }

LRESULT CGVLNavigatorDlg::OnPositionUpdate()
{
    // Held to the end of the method, so origin and position cannot change between the
    // calculations.
    CSingleLock lock(&m_lock, TRUE);
    if (!m_bTrackingMode)
        return 0;
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    const double wc = acquisition.GetWidth(), hc = acquisition.GetHeight();
    // In 64 bits: extents from a file may be far apart.
    const double wd = static_cast<double>(m_rcDrawing.right) - m_rcDrawing.left;
    const double hd = static_cast<double>(m_rcDrawing.bottom) - m_rcDrawing.top;
    // The factors come to 253 divided by the width and 121 divided by the height, and the smaller
    // one is used so that the whole drawing fits. Extents of 2530 x 605 give 0.1 and 0.2, so the
    // scale is 0.1.
    const double kx = (0.01 / wd) * 25300, ky = (0.01 / hd) * 12100;
    const double k = kx < ky ? kx : ky;

    // The old frame goes before the checks, so a position that cannot be placed shows no frame
    // rather than an outdated one.
    m_wndPicture.ShowLayer(kCurrentLayer, 0);
    m_wndPicture.RemoveLayer(kCurrentLayer);
    // A drawing without width or height has no scale: no frame is placed, the preview still shows.
    const bool scaled = wd > 0 && hd > 0 && std::isfinite(k) && k > 0;
    if (scaled) {
        // The tighter direction starts at the 4-pixel margin and the other one is centred. At
        // scale 0.1 a height of 605 fills 60.5 of 121 pixels, so the drawing starts at x 4 and y 4
        // + 30.25 = 34.25.
        const double ox = kx < ky ? 4 : 4 + std::fabs((253 - wd * k) * 0.5);
        const double oy = kx < ky ? 4 + std::fabs((121 - hd * k) * 0.5) : 4;
        const LQPointD s0(m_ptStageOrigin.X, m_ptStageOrigin.Y);
        const LQPointD s1(m_ptStage.X, m_ptStage.Y);
        // The point converted lies as far beyond the current position as that is from the origin:
        // origin 10 and position 13 give 16.
        const LQPointD target(s0.X + 2 * (s1.X - s0.X), s0.Y + 2 * (s1.Y - s0.Y));
        const LQPointD p = LQF_GetCalibrationManager().GetActiveCalibration().GetPixelPoint(
            target, crossHair(), stagePoint3D(), LQF_GetStageManager().GetActiveOutputFormat());
        // Half the frame size is taken off so that the frame is centred on the point. With scale
        // 0.1, left edge 100, pixel x 600 and a camera width of 640, this is 50 + 4 - 32 = 22, for
        // a frame 64 wide.
        const double fx = (p.X - m_rcDrawing.left) * k + ox - wc * k * 0.5;
        const double fy = (p.Y - m_rcDrawing.top) * k + oy - hc * k * 0.5;
        const double fw = wc * k, fh = hc * k;
        // Checked before the conversions to integers, because infinity and NaN have no integer
        // value. A camera width of 640 at scale 10 would need 6400 pixels and is left out.
        const bool placeable = std::isfinite(fx) && std::isfinite(fy) && fw >= 1 && fh >= 1 &&
                               fw <= kMaxFrameSide && fh <= kMaxFrameSide;
        if (placeable) {
            const POINT at{static_cast<LONG>(std::trunc(fx)), static_cast<LONG>(std::trunc(fy))};
            const int w = static_cast<int>(fw), h = static_cast<int>(fh);
            m_wndPicture.AddLayer(makeLayer(kCurrentLayer, "Current Image", TRUE, at, frameImage(w, h)));
            // Tests only the corner against one picture size in each direction. A frame that
            // passes but lies partly or wholly outside is clipped by the painter.
            if (-263 < fx && fx < 263 && -131 < fy && fy < 131)
                PasteFrame(QRect(at.x, at.y, w, h));
        }
    }
    // Has to come last: pasting replaces the live layer, and the frame layer was hidden above.
    RestackLayers();
    return 1;
}

void CGVLNavigatorDlg::PasteFrame(const QRect& place)
{
    CLQImage frame;
    BOOL obtained = FALSE;
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    // While the camera plays, a new frame is acquired. Otherwise the live window's canvas is
    // taken, with its painting locked during the copy and unlocked whether or not that succeeds.
    if (acquisition.GetCurrentMode() & LQACQ_MODE_PLAY) {
        obtained = acquisition.Acquire(frame) != 0;
    } else if (CGVLImageWnd* live = GetGVLLiveImageWnd()) {
        live->LockPaint(1);
        obtained = live->GetCanvasImage(frame, LQRect(), -1);
        live->LockPaint(0);
    }
    CLQImage rgba;
    // Any failing step ends in the Fail label and leaves the mosaic as it is: no frame, no
    // conversion, a blurred image or a mosaic without an area.
    if (obtained && toRGBA(frame, rgba) && IsImageClear(rgba) && !m_mosaic.isNull()) {
        // Drawn as a plain copy: the fourth byte of a frame is no alpha.
        QImage picture = LQF_ImageToQImage(rgba);
        picture.reinterpretAsFormat(QImage::Format_RGB32);
        {
            // The inner block ends the painter before ShowMosaic reads the image. The camera frame
            // is scaled to the target rectangle without smoothing.
            QPainter painter(&m_mosaic);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(place, picture);
        }
        ShowMosaic();
        SetClearText("Ok", kColorGreen);
    } else {
        SetClearText("Fail", kColorOrange);
    }
}

BOOL CGVLNavigatorDlg::IsImageClear(const CLQImage& frame)
{
    // The test reads the first two bytes of 32-bit pixels; other formats are converted first.
    if (frame.GetColorModel() != LQCM_RGBA8 || frame.GetByteCount() != 4) {
        CLQImage rgba;
        // Goes one level deep at most, since a successful conversion yields exactly the format
        // tested above.
        return toRGBA(frame, rgba) && IsImageClear(rgba);
    }
    std::int64_t sum = 0, count = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        // Starts at 1 because each pixel is compared with its left neighbour; an image one pixel
        // wide has no pairs and counts as not sharp.
        for (int x = 1; x < frame.Width(); ++x) {
            const BYTE* a = frame.GetAt(x, y);
            const BYTE* b = frame.GetAt(x - 1, y);
            // First bytes 100 and 110 with second bytes 100 and 115 give 10 + 2 * 15 = 40, which
            // counts. A difference of exactly 30 does not.
            const int d = std::abs(a[0] - b[0]) + 2 * std::abs(a[1] - b[1]);
            if (d > 30) {
                sum += d;
                ++count;
            }
        }
    }
    // Whole-number division drops the fraction, so a sum of 75 over 2 pairs gives 37 and fails;
    // the true mean has to reach 38. An even image has no strong pairs and gets 0.
    const std::int64_t mean = count ? sum / count : 0;
    return mean > 37;
}

// ---- progress and results ------------------------------------------------------------------------------

void CGVLNavigatorDlg::UpdateProgress()
{
    // Copies shifted by the alignment itself arrive here too and must not count as done.
    if (m_bZeroBaseMode)
        return;
    CGVLImageWnd* window = GetGVLActiveImageWnd();
    const int n = window ? window->GetLabelLinks().GetCount() : 0;
    int d = 0;
    for (int i = 0; i < n; ++i)
        if (window->GetLabelLinks().GetAt(i)->m_nChanged)
            ++d;
    // Without live copies there is nothing to be done, so nothing is finished either.
    const int p = n > 0 ? (d * 100) / n : 0;
    // The percentage was cut to a whole number before it is formatted, so 2 of 3 copies show as
    // 66.00%.
    m_strPercent.Format("%.2f%%", static_cast<double>(p));
    ::SetWindowTextA(m_txtUpdate->GetSafeHwnd(), m_strPercent.GetString());
    // The first matching limit decides, so they have to stay in falling order; 66 percent takes
    // the colour for 60 and above.
    m_crUpdate = p >= 90   ? 0x0089F3B9
                 : p >= 80 ? 0x005CEFA5
                 : p >= 60 ? 0x0000C8C8
                 : p >= 40 ? 0x00009BC8
                           : kColorOrange;
    m_txtUpdate->Invalidate();
    if (n > 0 && d == n) {
        ::EnableWindow(m_btnFinish.GetSafeHwnd(), TRUE);
        // Position messages still in the queue are dropped by the check at the start of
        // OnPositionUpdate.
        m_bTrackingMode = 0;
    }
}

void CGVLNavigatorDlg::OnFinish()
{
    // The rows are written first, while the results still belong to the finished workpiece; the
    // alignment that follows moves the live copies again.
    AddModifiedRows();
    StartAlignment(GVLNAVIGATOR_REPEAT);
}

void CGVLNavigatorDlg::FillSampleData()
{
    // A new sample restarts the group numbers, list or not.
    m_nModifyCount = 0;
    CGVLResultRescanWnd* rescan = rescanWindow();
    CLQReportControl* report = rescan ? rescan->GetReportControl() : nullptr;
    if (!report)
        return;
    // The new sample becomes the first record, which AddModifiedRows takes as its reference, so
    // the groups of earlier samples have to go first.
    report->GetRecords()->RemoveAll();
    report->Populate();
    // Painting stays off until the rows are in place; each path that turns it off has to turn it
    // on again, or the list stops updating.
    lockPainting(report, TRUE);
    const CString caption = loadString(kSampleDataString);
    addGroup(report, sampleElements(GetGVLActiveImageWnd()), caption,
             [](int, const SampleElement&, CGVLResultRescanRecord&, CGVLResultRescanRecord&) {});
    report->Populate();
    showLastRow(report);
    lockPainting(report, FALSE);
}

void CGVLNavigatorDlg::AddModifiedRows()
{
    // Counted even when there is no list to write to, so group numbers follow the finished
    // workpieces and not the rows shown.
    ++m_nModifyCount;
    CGVLResultRescanWnd* rescan = rescanWindow();
    CLQReportControl* report = rescan ? rescan->GetReportControl() : nullptr;
    if (!report)
        return;
    lockPainting(report, TRUE);
    LQUiReportRecords* records = report->GetRecords();
    // Fetched before the new group is added. In an empty list there is no reference, so nothing is
    // marked and the group added now is the first record for the next comparison.
    LQUiReportRecord* reference = records->GetCount() > 0 ? records->GetAt(0) : nullptr;
    double allowed = 0;
    CLQCalibrationManager::ChangeUnit(allowed, LQCU_UM, LQF_GetStageManager().GetActiveOutputFormat());

    // The value of cell 4 of the reference group's row for the i-th element; false when the group has
    // no such row.
    auto referenceValue = [reference](int i, double& value) {
        // Mirrors the layout made by addGroup: element 0 is the top row itself and element 3 is
        // its child with index 2.
        if (!reference)
            return false;
        LQUiReportRecord* row = reference;
        if (i > 0) {
            LQUiReportRecords* children = reference->HasChildren() ? reference->GetChilds() : nullptr;
            if (!children || i - 1 >= children->GetCount())
                return false;
            row = children->GetAt(i - 1);
        }
        LQUiReportRecordItem* cell = row ? row->GetItem(CGVLResultRescanRecord::kItemMeasure) : nullptr;
        if (!cell)
            return false;
        // Both sides are compared as numbers read from their displayed text, so digits that the
        // format leaves out play no part. Text that does not start with a number reads as 0.
        value = std::atof(cell->GetCaption(nullptr).GetString());
        return true;
    };

    CString caption;
    caption.Format(loadString(kModifiedString).GetString(), m_nModifyCount);
    addGroup(report, sampleElements(GetGVLActiveImageWnd()), caption,
             [&](int i, const SampleElement& e, CGVLResultRescanRecord& row, CGVLResultRescanRecord& top) {
                 // Nothing to compare with: nothing is marked.
                 if (!reference)
                     return;
                 double expected = 0;
                 const bool paired = referenceValue(i, expected);
                 const double current = std::atof(e.element->GetStringMeasure().GetString());
                 // Only a value with a partner in the reference and within the tolerance stays
                 // unmarked; an element without a partner counts as different.
                 if (paired && !(std::fabs(current - expected) > allowed))
                     return;
                 if (LQUiReportRecordItem* cell = row.GetItem(CGVLResultRescanRecord::kItemMeasure))
                     cell->SetBackgroundColor(LQUiColorRef::LIGHTRED);
                 // One differing row is enough to colour the group's top row, and later matching
                 // rows do not take the colour back.
                 if (auto* colour = dynamic_cast<CGVLResultRecordItemColor*>(
                         top.GetItem(CGVLResultRescanRecord::kItemColor)))
                     colour->SetColor(kDifferGroup);
             });
    report->Populate();
    showLastRow(report);
    lockPainting(report, FALSE);
}

void CGVLNavigatorDlg::ResetTracking()
{
    m_bTrackingMode = 1;
    if (CGVLImageWnd* window = GetGVLActiveImageWnd()) {
        // Held for the flags alone; the picture is rebuilt after the block has ended.
        CSingleLock lock(frameLock(), frameLock() != nullptr);
        CGVLLinkList& links = window->GetLabelLinks();
        for (int i = 0; i < links.GetCount(); ++i)
            links.GetAt(i)->m_nChanged = 0;
    }
    // The new live layer needs the restacking that follows, or it could cover the drawing and the
    // frame.
    ResetLiveLayer();
    RestackLayers();
    m_strPercent = "0%";
    ::SetWindowTextA(m_txtUpdate->GetSafeHwnd(), m_strPercent.GetString());
    m_crUpdate = kColorOrange;
    SetClearText("Fail", kColorOrange);
}

// ---- messages ------------------------------------------------------------------------------------------

void CGVLNavigatorDlg::OnSysClose()
{
    // Alignment is tested first because the tracking flag may be set at the same time; the user
    // then gets the question for the step on screen.
    if (m_bZeroBaseMode) {
        CString question = loadString(kExitZeroBaseString);
        if (AfxMessageBox(question.GetString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        m_bZeroBaseMode = 0;
        // A counter wait in progress ends with the step.
        if (m_bCounterWait) {
            KillTimer(kCounterTimer);
            m_bCounterWait = FALSE;
        }
    } else if (m_bTrackingMode) {
        CString question = loadString(kExitModifyString);
        if (AfxMessageBox(question.GetString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        m_bTrackingMode = 0;
    } else {
        // With neither step active there is nothing to leave, and the window stays as it is.
        return;
    }
    ShowFocusBox(FALSE);
    ShowWindow(SW_HIDE);
}

BOOL CGVLNavigatorDlg::PreTranslateMessage(MSG* msg)
{
    // Returning TRUE ends the message before the dialog's keyboard handling can turn Enter or
    // Escape into a button command.
    return msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE);
}

LRESULT CGVLNavigatorDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kSysCommand:
        // Windows uses the low four bits of this parameter internally, so they are masked off:
        // 0xF063 still counts as the close command 0xF060.
        if ((wParam & 0xFFF0) == kSysClose) {
            OnSysClose();
            // The base does not get the command, so closing merely hides the dialog and it can be
            // started again.
            return 0;
        }
        if ((wParam & 0xFFF0) == kSysMinimize) {
            ShowWindow(SW_MINIMIZE);
            return 0;
        }
        break;
    case WM_COPYDATA:
        return OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case GVLMSG_NAVIGATOR_POSITION:
        return OnPositionUpdate();
    case WM_KEYDOWN:
        // Catches the same two keys when they reach the window directly, without passing through
        // PreTranslateMessage.
        if (wParam == VK_RETURN || wParam == VK_ESCAPE)
            return 0;
        break;
    case WM_DESTROY:
        // The timer is stopped while the window still exists, and clearing the flag lets no later
        // reading start. The message then goes on to the base.
        if (m_bCounterWait) {
            KillTimer(kCounterTimer);
            m_bCounterWait = FALSE;
        }
        break;
    default:
        break;
    }
    return CBitmapBackgroundDlg::WindowProc(message, wParam, lParam);
}
