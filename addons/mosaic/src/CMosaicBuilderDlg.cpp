/*
 * Runs the dialog in which image files and camera frames become tiles and are stitched into one
 * mosaic. Toolbar clicks go through runCommand, keys through PreTranslateMessage and the toolbar
 * timer through OnWndMsg; the handlers change the engine, then have the canvas view redraw and the
 * buttons follow the new state. A tile is first taken, then placed at the stage position or the
 * centre of the view, and can be stitched once it is in the Placed state. Two flags steer the
 * camera: m_stageOn makes the timer capture, and m_live remembers that video is to resume after an
 * interruption. The view and toolbar must exist and be laid out before the first canvas is made,
 * because its size comes from the viewport.
 */
#include <mosaicbuilder/CMosaicBuilderDlg.h>

#include <mosaicbuilder/CUILiveImageDlg.h>

#include <mosaicbuilder/CCanvasView.h>
#include <mosaicbuilder/CColourPopup.h>

#include <lquimanager/CLQAcquisitionManagerUI.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lquiex/CLQProgressDlg.h>
#include <lquiex/CLQThumbnailWnd.h>

#include <lqdisplay/CLQQVICodecFilter.h>

#include <lqcodec/CLQCodecLibrary.h>

#include <lqbase/CLQFileDialog.h>
#include <lqbase/CLQMessageBoxEx.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQImageQt.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/MessageBox.h>

#include <win32/WindowInput.h>

#include <QAction>
#include <QPalette>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QToolBar>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr UINT IDS_UNSUPPORTED_FORMAT = CMosaicEngine::IDS_UNSUPPORTED_FORMAT;
constexpr UINT IDS_SURE_TO_CANCEL = 40502;
constexpr UINT IDS_CANVAS_TOO_LARGE = 40503;
constexpr UINT IDS_FILTER_FIRST = 48760;
constexpr UINT IDS_ALL_FILES = 48769;
constexpr UINT IDS_OPEN = 48770;
constexpr UINT IDS_SAVE = 48771;
constexpr UINT IDS_SAVE_AS = 48772;
// Zoom levels of the list entries "12.5%", "25%", "50%", "100%".
constexpr int kZoomLevels[] = {5, 6, 7, 8};
// Entry 2 is "50%", which maps to level 7, the same level the engine sets when it initialises a
// canvas.
constexpr int kDefaultZoomIndex = 2;
constexpr int kEdge = 4;

CString text(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

// The progress dialog of one long tiling step, with Stop; the engine asks it between its steps.
class StepProgress final : public ILQProgressMessage
{
public:
    StepProgress(CMosaicEngine& engine, int steps, CWnd* parent)
        : m_engine(engine), m_dlg(this, LQPROGRESS_BAR, 1, parent)
    {
        m_dlg.SetStep(steps);
        m_dlg.DoModeless();
        // The hook holds a pointer to this object, so the destructor has to take it out of the
        // engine again. It returns 0 to stop and 1 to go on; after Stop the bar no longer
        // advances.
        m_engine.SetStepHook([this] {
            if (!m_stopped)
                m_dlg.StepIt();
            return m_stopped ? 0 : 1;
        });
    }
    ~StepProgress() { m_engine.SetStepHook(nullptr); }
    StepProgress(const StepProgress&) = delete;
    StepProgress& operator=(const StepProgress&) = delete;
    // Sets a flag and nothing more. The stitch ends when the engine next calls the hook, so a step
    // already running is completed first.
    void OnProgressStop() override { m_stopped = true; }
    CLQProgressDlg& Dlg() { return m_dlg; }

private:
    CMosaicEngine& m_engine;
    CLQProgressDlg m_dlg;
    bool m_stopped = false;
};

// Ties the wait cursor to a scope. Qt keeps override cursors on a stack, so each set needs exactly
// one restore, also on an early return; copying is forbidden because a copy would restore twice.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Reads an image file through the codec library into a 4-byte colour image; 0 when it does not read.
int readImage(const CString& path, CLQImage& image)
{
    QImage decoded;
    // The null test also catches a load that reports success but delivers no pixels.
    if (!CMosaicBuilderDlg::CodecLibrary().Load(path, decoded) || decoded.isNull())
        return 0;
    return LQF_QImageToImage(decoded, image);
}

// Caption for a thumbnail: "scans/a.png" gives "a.png", and a path without a slash comes back
// unchanged.
CString fileName(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

} // namespace

// Thumbnails of the opened files; a double click makes the item's file the tile.
class CMosaicBuilderDlg::Thumbnails : public CLQThumbnailWnd
{
public:
    explicit Thumbnails(CMosaicBuilderDlg& dlg) : m_dlg(dlg) {}
    ~Thumbnails() override
    {
        if (GetThumbnailCtrl() && GetThumbnailCtrl()->GetSafeHwnd())
            GetThumbnailCtrl()->DestroyWindow();
    }
    void OnRemoveItem(LQTHUMBITEM*) override {}
    void OnLBtnDblClk(void* header, LRESULT* result) override
    {
        // The base class handles the click first, so the selection is read after it has dealt with
        // the event.
        CLQThumbnailWnd::OnLBtnDblClk(header, result);
        if (CLQThumbnailCtrl* ctrl = GetThumbnailCtrl())
            m_dlg.TakeThumbnail(ctrl->GetNextSelected(-1));
    }

private:
    CMosaicBuilderDlg& m_dlg;
};

// The library and the extra filter are function statics, so they are set up on the first call and
// shared by all dialogs. The initialiser of the third static registers the filters, which makes it
// run once however often this is called.
CLQCodecLibrary& CMosaicBuilderDlg::CodecLibrary()
{
    static CLQCodecLibrary library;
    static CLQQVICodecFilter qvi;
    static const bool registered = [] {
        for (CLQCodecFilter* f :
             {library.GetBMPFilter(), library.GetGIFFilter(), library.GetJPEGFilter(), library.GetPNGFilter(),
              library.GetTIFFFilter(), static_cast<CLQCodecFilter*>(&qvi)})
            library.AddCodec(f);
        return true;
    }();
    (void)registered;
    return library;
}

CMosaicBuilderDlg::CMosaicBuilderDlg(CWnd* parent)
    : CLQResizeDialog(IDD, parent), m_thumbnails(std::make_unique<Thumbnails>(*this))
{
    CLQCodecLibrary& codecs = CodecLibrary();
    // Descriptions are matched to codecs by position: codec 2 gets string 48760 + 2 = 48762.
    // Registration order and string table must therefore agree, and there is room for nine codecs
    // before the numbers run into IDS_ALL_FILES (48769).
    for (int i = 0; i < codecs.GetCodecCount(); ++i)
        codecs.GetCodec(i)->SetDescription(text(IDS_FILTER_FIRST + static_cast<UINT>(i)));
    codecs.SetAllFileInfo(text(IDS_ALL_FILES));
    codecs.SetOpenTitle(text(IDS_OPEN));
    codecs.SetSaveTitle(text(IDS_SAVE));
    codecs.SetSaveAsTitle(text(IDS_SAVE_AS));
    // The engine has no user interface of its own; it reports refusals through this sink, which
    // captures the dialog.
    m_engine.SetMessageSink([this](CMosaicEngine::Message m) { show(m); });
}

CMosaicBuilderDlg::~CMosaicBuilderDlg()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

// Any message other than UnsupportedFormat gets the canvas-too-large text, so a new message value
// needs its own branch here.
void CMosaicBuilderDlg::show(CMosaicEngine::Message message)
{
    if (message == CMosaicEngine::UnsupportedFormat)
        CLQMessageBoxEx::Show(text(IDS_UNSUPPORTED_FORMAT), "", MB_OK | MB_ICONEXCLAMATION);
    else
        CLQMessageBoxEx::Show(text(IDS_CANVAS_TOO_LARGE), "", MB_OK | MB_ICONEXCLAMATION);
}

// Builds the controls in dependency order: toolbar, template controls, thumbnails and view, then
// layout, then canvas. Handlers are attached as their controls are set up, and the timer starts
// last, when everything it touches exists.
BOOL CMosaicBuilderDlg::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    AfxInstallPreTranslate();
    buildToolBar();

    auto* zoom = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_ZOOM)));
    for (const char* entry : {"12.5%", "25%", "50%", "100%"})
        zoom->AddString(entry);
    zoom->SetCurSel(kDefaultZoomIndex);
    OnCommand(IDC_ZOOM, CBN_SELCHANGE, [this, zoom] { SetZoomSelection(zoom->GetCurSel()); });

    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(IDC_AMOUNT_SPIN)));
    spin->SetRange32(0, kMaxAmount);
    static_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_AMOUNT)))->SetWindowText("400");
    spin->SetPos(kInitialAmount);
    const std::pair<UINT, char> sides[] = {
        {IDC_EXTEND_L, 'L'}, {IDC_EXTEND_T, 'T'}, {IDC_EXTEND_R, 'R'}, {IDC_EXTEND_B, 'B'}};
    // The side letter is copied into the handler, because the loop variable is gone by the time a
    // button is clicked.
    for (const auto& [id, side] : sides)
        OnCommand(id, BN_CLICKED, [this, s = side] { Extend(s); });

    OnCommand(IDC_BK_COLOR, BN_CLICKED, [this] { chooseColour(); });
    showColour();

    // A provisional rectangle; layoutChildren gives the thumbnails their real place below.
    const RECT none{0, 0, 10, 10};
    m_thumbnails->Create("", WS_CHILD | WS_VISIBLE, none, this, LQTHUMB_THEME0, nullptr, IDC_THUMBNAILS);
    m_view = new CCanvasView(m_engine, this);
    // The view can end AOI editing by itself, and this callback then releases the toolbar button.
    m_view->SetAOIEditEnded([this] {
        if (QAction* a = GetAction(ID_AOI_EDIT))
            a->setChecked(false);
    });
    m_view->show();

    // Maximising and laying out come before initializeCanvas, which reads the viewport size; the
    // other way round the canvas would be sized for a view not yet in place.
    setWindowState(Qt::WindowMaximized);
    layoutChildren();
    initializeCanvas();
    m_stageOn = m_live = false;
    // Stage mode needs both an active stage and a valid calibration, since a stage position is
    // turned into pixels through the calibration. The answer is stored here and used by OnStageOn
    // and updateToolBar.
    m_stageAllowed =
        LQF_GetStageManager().GetActiveStage() && LQF_GetCalibrationManager().CheckActiveCalibration();
    SetTimer(kTimerToolbar, kTimerToolbarMs, nullptr);
    updateToolBar();
    return TRUE;
}

// Creates one action per command id, with 0 standing for a separator. The id is stored as the
// action's data, which is how GetAction finds it later.
void CMosaicBuilderDlg::buildToolBar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const UINT ids[] = {ID_STAGE_ON, ID_LIVE_IMAGE,  ID_CAPTURE,       0,       ID_FILE_OPEN,
                        0,           ID_AUTO_STITCH, ID_MANUAL_STITCH, ID_UNDO, 0,
                        ID_AOI_MER,  ID_AOI_EDIT,    ID_AOI_SHOW,      0,       ID_INITIALIZE,
                        ID_FINISH};
    for (UINT id : ids) {
        if (!id) {
            m_toolbar->addSeparator();
            continue;
        }
        const CString prompt = text(id);
        // A prompt string holds the status text, a line break and the label: "Opens images\nOpen"
        // gives the label "Open" and the tip "Opens images". Without a line break the whole string
        // serves as both.
        const int split = prompt.Find('\n');
        QAction* action = m_toolbar->addAction(
            QString::fromUtf8(split >= 0 ? prompt.Mid(split + 1).GetString() : prompt.GetString()));
        action->setData(id);
        action->setStatusTip(
            QString::fromUtf8(split >= 0 ? prompt.Left(split).GetString() : prompt.GetString()));
        action->setToolTip(action->statusTip());
        action->setCheckable(id == ID_STAGE_ON || id == ID_LIVE_IMAGE || id == ID_AOI_EDIT ||
                             id == ID_AOI_SHOW);
        // The triggered signal comes from user activation and not from setChecked, so
        // updateToolBar can set the check marks without running the commands again.
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
    }
}

// Common entry for the toolbar buttons. Qt flips a checkable button before the command runs, so
// the refresh at the end sets it back if the command was refused.
void CMosaicBuilderDlg::runCommand(UINT id)
{
    switch (id) {
    case ID_FILE_OPEN: {
        CLQCodecLibrary& codecs = CodecLibrary();
        CLQFileDialog dialog(codecs.GetOpenTitle(), codecs.GetOpenFilter(), nullptr);
        dialog.SetAllFileInfo(codecs.GetAllFileInfo());
        dialog.SetMultiSelect(1);
        if (dialog.Open() == IDOK) {
            // Cleared before the files are read. With Stage On, a set flag would let the next
            // timer tick replace the file's tile with a camera frame, and a later stitch would
            // restart the video.
            m_live = false;
            CStringArray paths;
            for (int i = 0; i < dialog.GetFileCount(); ++i)
                paths.Add(dialog.GetFilePath(i));
            OpenFiles(paths);
        }
        break;
    }
    case ID_AUTO_STITCH:
        OnAutoStitch();
        break;
    case ID_MANUAL_STITCH:
        OnManualStitch();
        break;
    case ID_UNDO:
        OnUndo();
        break;
    case ID_AOI_MER:
        OnAOIMER();
        break;
    case ID_AOI_EDIT:
        OnAOIEdit();
        break;
    case ID_AOI_SHOW:
        OnAOIShow();
        break;
    case ID_INITIALIZE:
        OnInitialize();
        break;
    case ID_FINISH:
        OnFinish();
        break;
    case ID_LIVE_IMAGE:
        OnLiveImage();
        break;
    case ID_CAPTURE:
        OnCapture();
        break;
    case ID_STAGE_ON:
        OnStageOn();
        break;
    default:
        break;
    }
    updateToolBar();
}

void CMosaicBuilderDlg::resizeEvent(QResizeEvent* event)
{
    CLQResizeDialog::resizeEvent(event);
    layoutChildren();
}

// Runs on each resize and once during start-up. Toolbar on top, thumbnails below the canvas group
// on the left, and the view in the remaining space.
void CMosaicBuilderDlg::layoutChildren()
{
    // Resize events can arrive before OnInitDialog has created these two.
    if (!m_toolbar || !m_view)
        return;
    const int bar = m_toolbar->sizeHint().height();
    m_toolbar->setGeometry(0, 0, width(), bar);
    // The template's controls sit below the toolbar once.
    if (m_top == 0) {
        // A zero m_top marks the first pass. Setting it here keeps later resizes from pushing the
        // controls down by another toolbar height.
        m_top = bar;
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != m_toolbar && child != m_view && child != m_thumbnails.get())
                child->move(child->x(), child->y() + bar);
    }
    const QWidget* group = GetDlgItem(static_cast<int>(IDC_CANVAS_GROUP));
    const QWidget* zoom = GetDlgItem(static_cast<int>(IDC_ZOOM));
    // QRect::right() is left + width - 1, hence the + 1. A group at x 0 and 200 wide gives 200; in
    // a dialog 1000 wide the view then starts at 204 and is 1000 - 200 - 4 - 3 = 793 wide, which
    // leaves 3 pixels at the right.
    m_leftWidth = group ? group->geometry().right() + 1 : 0;
    const int top = group ? group->geometry().bottom() + 1 + kEdge : m_top;
    // The lower limit of 1 keeps width and height positive when the window is smaller than the
    // controls.
    m_thumbnails->setGeometry(kEdge, top, std::max(1, m_leftWidth - kEdge),
                              std::max(1, height() - top - kEdge));
    const int viewTop = zoom ? zoom->y() : m_top;
    m_view->setGeometry(m_leftWidth + 4, viewTop, std::max(1, width() - m_leftWidth - 4 - 3),
                        std::max(1, height() - viewTop - 3));
}

// The engine makes the canvas larger than the viewport by the inverse of its initial zoom, so that
// the scaled canvas just fills the view.
void CMosaicBuilderDlg::initializeCanvas()
{
    const QSize client = m_view->viewport()->size();
    m_engine.InitializeCanvas(client.width(), client.height());
    m_view->UpdateFromEngine();
    showCanvasSize();
}

// Shows the size in canvas pixels, which does not depend on the zoom.
void CMosaicBuilderDlg::showCanvasSize()
{
    CString size;
    size.Format("%dx%d", m_engine.Canvas().cols, m_engine.Canvas().rows);
    static_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_CURRENT)))->SetWindowText(size);
}

// Separators carry no data and read as 0, so 0 is not a usable command id. The result is null
// before the toolbar is built.
QAction* CMosaicBuilderDlg::GetAction(UINT id) const
{
    if (m_toolbar)
        for (QAction* action : m_toolbar->actions())
            if (action->data().toUInt() == id)
                return action;
    return nullptr;
}

int CMosaicBuilderDlg::GetThumbnailCount() const
{
    return m_thumbnails->GetThumbnailCtrl() ? m_thumbnails->GetThumbnailCtrl()->GetItemCount() : 0;
}

// Derives the button states from the engine, the acquisition manager and the dialog's flags, so
// handlers need not track single buttons. The stitch condition is the same one OnAutoStitch and
// OnManualStitch test. Capture is disabled in stage mode, where the timer does the capturing.
void CMosaicBuilderDlg::updateToolBar()
{
    const bool stitch = m_engine.IsStitchAllowed() && m_engine.GetTileState() == CMosaicEngine::Placed;
    const bool playing = LQF_GetAcquisitionManager().GetCurrentMode() == LQACQ_MODE_PLAY;
    const std::pair<UINT, bool> enabled[] = {{ID_STAGE_ON, m_stageAllowed},
                                             {ID_CAPTURE, !m_stageOn && playing},
                                             {ID_AUTO_STITCH, stitch},
                                             {ID_MANUAL_STITCH, stitch},
                                             {ID_UNDO, m_engine.HasUndo() != 0}};
    for (const auto& [id, on] : enabled)
        if (QAction* a = GetAction(id))
            a->setEnabled(on);
    if (QAction* a = GetAction(ID_STAGE_ON))
        a->setChecked(m_stageOn);
    // Follows the mode of the acquisition manager and not m_live, so the button is also right when
    // the video was started or stopped elsewhere.
    if (QAction* a = GetAction(ID_LIVE_IMAGE))
        a->setChecked(playing);
    if (QAction* a = GetAction(ID_AOI_EDIT))
        a->setChecked(m_view && m_view->IsAOIEditing());
    if (QAction* a = GetAction(ID_AOI_SHOW))
        a->setChecked(m_aoiShown);
}

BOOL CMosaicBuilderDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Sent by the popup from chooseColour; the control id in lParam tells which colour button it
    // belongs to.
    if (message == kColourChosen && lParam == static_cast<LPARAM>(IDC_BK_COLOR)) {
        // "Automatic" (0xFF000000) paints black: only the low three bytes are a colour.
        m_engine.SetBackgroundColor(static_cast<COLORREF>(wParam) & 0x00FFFFFF);
        showColour();
        m_view->UpdateFromEngine();
        if (result)
            *result = 0;
        return TRUE;
    }
    // In stage mode each tick takes a new frame as the tile. It runs before the refresh so that
    // the buttons already reflect the new tile.
    if (message == WM_TIMER && wParam == kTimerToolbar && m_stageOn && m_live)
        OnCapture();
    if (message == WM_KICKIDLE || (message == WM_TIMER && wParam == kTimerToolbar))
        updateToolBar();
    return CLQResizeDialog::OnWndMsg(message, wParam, lParam, result);
}

void CMosaicBuilderDlg::chooseColour()
{
    QWidget* button = GetDlgItem(static_cast<int>(IDC_BK_COLOR));
    if (!button)
        return;
    // The callback holds a QPointer, which becomes null when the dialog is destroyed, so a choice
    // made after that is dropped. A valid choice comes back through SendMessage and is applied in
    // OnWndMsg.
    auto* popup = new CColourPopup(
        m_engine.GetBackgroundColor(),
        [self = QPointer<CMosaicBuilderDlg>(this)](UINT code, COLORREF colour) {
            if (self && code == CColourPopup::kChosen)
                self->SendMessage(kColourChosen, colour, static_cast<LPARAM>(IDC_BK_COLOR));
        },
        this);
    popup->ShowBelow(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
}

void CMosaicBuilderDlg::showColour()
{
    QWidget* button = GetDlgItem(static_cast<int>(IDC_BK_COLOR));
    if (!button)
        return;
    // A COLORREF keeps red in its lowest byte, so the components are taken out one by one instead
    // of passing the number to QColor.
    const COLORREF c = m_engine.GetBackgroundColor();
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

// Lets the keyboard place a tile by imitating the mouse. Return drops a dragged tile and stitches
// it, and an arrow key picks up a placed tile and moves it by one display pixel. TRUE marks the
// key as used; other messages are left alone.
BOOL CMosaicBuilderDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message != WM_KEYDOWN || !m_view)
        return FALSE;
    QWidget* viewport = m_view->viewport();
    // sendEvent delivers the press before it returns, so the code after a click can already test
    // the tile state it produced.
    const auto click = [viewport](const QPoint& at) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
    };
    const QPoint pointer = viewport->mapFromGlobal(QCursor::pos());
    switch (msg->wParam) {
    case VK_RETURN:
        if (m_engine.GetTileState() == CMosaicEngine::Dragged)
            click(pointer);
        if (m_engine.IsStitchAllowed() && m_engine.GetTileState() == CMosaicEngine::Placed)
            OnManualStitch();
        return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
        QPoint at = pointer;
        // The tile rectangle is in display coordinates, so the scroll position is subtracted to
        // get viewport ones. A tile at (300, 200) of 100 x 80 with the view scrolled by (250, 150)
        // is clicked at (100, 90), and the left arrow then moves to (99, 90).
        if (m_engine.GetTileState() == CMosaicEngine::Placed) {
            const cv::Rect& r = m_engine.TileRect();
            at = QPoint(r.x + r.width / 2, r.y + r.height / 2) - m_view->ScrollPosition();
            click(at);
        }
        at += msg->wParam == VK_LEFT    ? QPoint(-1, 0)
              : msg->wParam == VK_RIGHT ? QPoint(1, 0)
              : msg->wParam == VK_UP    ? QPoint(0, -1)
                                        : QPoint(0, 1);
        // The real pointer moves along, because the next arrow key, with the tile now dragged,
        // starts from the pointer position.
        QCursor::setPos(viewport->mapToGlobal(at));
        // The view gets its move event directly and need not wait for one caused by the cursor
        // change.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// Makes one file the current tile. If the file cannot be used the previous tile is kept, because
// the engine replaces it after a successful conversion.
int CMosaicBuilderDlg::takeFile(const CString& path)
{
    CLQImage image;
    if (!readImage(path, image)) {
        show(CMosaicEngine::UnsupportedFormat);
        return 0;
    }
    // No message is needed here: the engine has already reported the refusal through the sink.
    if (!m_engine.TakeTileFromFile(image, path.GetString()))
        return 0;
    placeCentred();
    m_view->UpdateFromEngine();
    return 1;
}

// Lists the readable files as thumbnails and makes the first one the engine accepts the tile. The
// result counts decoded files, including those already listed: three paths with one unreadable
// give one message box and 2.
int CMosaicBuilderDlg::OpenFiles(const CStringArray& paths)
{
    int taken = 0;
    bool tileSet = false;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        CLQImage image;
        if (!readImage(paths[i], image)) {
            show(CMosaicEngine::UnsupportedFormat);
            continue;
        }
        // A path already in the list is not added a second time, but it can still become the tile.
        if (CLQThumbnailCtrl* ctrl = m_thumbnails->GetThumbnailCtrl();
            ctrl && ctrl->FindItemThumb(paths[i]) < 0)
            ctrl->AddItemThumb(paths[i], image, fileName(paths[i]), 32, 0, 1, CSize(0, 0), LQTHUMB_STILL);
        ++taken;
        if (!tileSet && m_engine.TakeTileFromFile(image, paths[i].GetString())) {
            tileSet = true;
            placeCentred();
            m_view->UpdateFromEngine();
        }
    }
    updateToolBar();
    return taken;
}

// The list item supplies just the path; the file is decoded again, so the tile has the file's full
// resolution and its present content.
int CMosaicBuilderDlg::TakeThumbnail(int index)
{
    CLQThumbnailCtrl* ctrl = m_thumbnails->GetThumbnailCtrl();
    if (!ctrl || index < 0 || index >= ctrl->GetItemCount())
        return 0;
    const LQTHUMBITEM* item = ctrl->GetItemThumb(index);
    const int taken = item ? takeFile(item->strPath) : 0;
    updateToolBar();
    return taken;
}

// Reads the leading number of the field: "12abc" gives 12, while "abc" and an empty field give 0.
// Negative values are raised to 0, values above kMaxAmount lowered to it, and a number too large
// for long gives 0.
int CMosaicBuilderDlg::GetAmount() const
{
    const CString typed = static_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_AMOUNT)))->GetWindowText();
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE has to be
    // removed first.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(typed.GetString(), &end, 10);
    if (end == typed.GetString() || errno == ERANGE)
        return 0;
    return static_cast<int>(std::clamp<long>(value, 0, kMaxAmount));
}

// Grows one side and passes 0 for the others: 'T' with 400 becomes ExtendCanvas(0, 400, 0, 0).
void CMosaicBuilderDlg::Extend(char side)
{
    const int amount = GetAmount();
    m_engine.ExtendCanvas(side == 'L' ? amount : 0, side == 'T' ? amount : 0, side == 'R' ? amount : 0,
                          side == 'B' ? amount : 0);
    m_view->UpdateFromEngine();
    showCanvasSize();
}

// Maps a list index to a zoom level, so index 3 gives level 8. An index outside the list, such as
// -1 for no selection, falls back to level 7.
void CMosaicBuilderDlg::SetZoomSelection(int index)
{
    WaitCursor wait;
    m_engine.SetZoomLevel(index >= 0 && index < static_cast<int>(std::size(kZoomLevels)) ? kZoomLevels[index]
                                                                                         : 7);
    m_view->UpdateFromEngine();
}

// Shared ending of both stitches. A stitched file leaves the thumbnail list; after a refused or
// stopped stitch it stays there to be tried again.
void CMosaicBuilderDlg::afterStitch(int stitched)
{
    if (stitched && !m_engine.CurrentFile().empty())
        m_thumbnails->RemoveImage(CString(m_engine.CurrentFile().c_str()));
    m_view->UpdateFromEngine();
    showCanvasSize();
    updateToolBar();
}

// Pauses the video, stitches with registration and resumes. In stage mode nothing is restarted
// here, because the next timer capture ends by starting the video itself while m_live is set.
void CMosaicBuilderDlg::OnAutoStitch()
{
    if (!m_engine.IsStitchAllowed() || m_engine.GetTileState() != CMosaicEngine::Placed)
        return;
    stopLive();
    {
        WaitCursor wait;
        std::unique_ptr<StepProgress> progress;
        // Small canvases go without a progress dialog, and then the engine has no hook and cannot
        // be stopped.
        if (static_cast<std::int64_t>(m_engine.Canvas().total()) > m_progressPixels)
            progress = std::make_unique<StepProgress>(m_engine, CMosaicEngine::AutoStitchSteps(), this);
        if (m_progressShown)
            m_progressShown(progress ? &progress->Dlg() : nullptr);
        // With the stage on the search reaches 32 pixels instead of 64, as the stage position
        // already fixes the place. A stopped stitch returns 0.
        afterStitch(m_engine.AutoStitch(m_stageOn ? 32 : 64));
    }
    if (!m_stageOn && m_live)
        OnLiveImage();
}

void CMosaicBuilderDlg::OnManualStitch()
{
    if (!m_engine.IsStitchAllowed() || m_engine.GetTileState() != CMosaicEngine::Placed)
        return;
    stopLive();
    afterStitch(m_engine.ManualStitch());
    if (!m_stageOn && m_live)
        OnLiveImage();
}

// The engine still holds the tile after a stitch, so once the pixels are restored the tile can be
// placed and stitched again.
void CMosaicBuilderDlg::OnUndo()
{
    if (m_engine.Undo())
        placeAgain();
    m_view->UpdateFromEngine();
    updateToolBar();
}

// Centring is the fallback when there is no usable stage or calibration. A stage position off the
// canvas still counts as placed and is not centred.
void CMosaicBuilderDlg::placeAgain()
{
    if (m_engine.Tile().empty())
        return;
    if (!m_stageOn || !placeByStage())
        placeCentred();
}

// Hands the engine the stage position and a conversion function; the engine supplies the base
// points the conversion refers to. True means the stage was used, not that stitching is allowed
// there.
bool CMosaicBuilderDlg::placeByStage()
{
    CLQStageBase* stage = LQF_GetStageManager().GetActiveStage();
    if (!stage || !LQF_GetCalibrationManager().CheckActiveCalibration())
        return false;
    const LQPoint3D p = stage->Get3DPos(1);
    const LQCalibrationUnit unit = LQF_GetStageManager().GetActiveOutputFormat();
    m_engine.PlaceByStage(LQPointD(p.X, p.Y),
                          [unit](const LQPointD& at, const LQPointD& pixelBase, const LQPointD& unitBase) {
                              return LQF_GetCalibrationManager().GetPixelPoint(at, pixelBase, unitBase, unit);
                          });
    return true;
}

void CMosaicBuilderDlg::placeCentred()
{
    const QRect visible = m_view->VisibleDisplayRect();
    m_engine.PlaceCentred(cv::Rect(visible.x(), visible.y(), visible.width(), visible.height()));
}

int CMosaicBuilderDlg::startLive(bool minimised)
{
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    // Offers the selection window when no device is chosen. Leaving it without a choice gives 0
    // and changes no state.
    if (!manager.IsSelected()) {
        CLQAcquisitionManagerUI::ShowSelectionWnd("");
        if (!manager.IsSelected())
            return 0;
    }
    CUILiveImageDlg* live = CUILiveImageDlg::Get();
    if (!live)
        return 0;
    // When the live window is closed m_live goes false, which also stops the timer captures.
    live->SetClosed([this] { m_live = false; });
    live->ShowLive(minimised);
    manager.PlayVideo();
    m_live = true;
    return 1;
}

int CMosaicBuilderDlg::OnLiveImage()
{
    const int started = startLive(false);
    updateToolBar();
    return started;
}

// Switching on also starts the minimised live window. Switching off leaves the video running and
// just ends the timer captures.
void CMosaicBuilderDlg::OnStageOn()
{
    if (!m_stageAllowed)
        return;
    m_stageOn = !m_stageOn;
    m_view->SetStageOn(m_stageOn);
    if (m_stageOn)
        startLive(true);
    updateToolBar();
}

// Serves both the button and the timer in stage mode. Takes the current frame as the tile and
// places it; without an open live window it does nothing.
void CMosaicBuilderDlg::OnCapture()
{
    CUILiveImageDlg* live = CUILiveImageDlg::Existing();
    if (!live)
        return;
    // A capture by hand halts the video and minimises the live window. A timer capture leaves both
    // as they are, since it repeats at each tick.
    if (!m_stageOn) {
        stopLive();
        live->ShowLive(true);
    }
    CLQImage frame;
    if (live->GetCanvasImage(frame)) {
        // With a calibration and a stage the tile goes where the stage stands, Stage On or not, so that
        // the mosaic's base points are the stage's; with a calibration but no stage it stays as it was.
        if (LQF_GetCalibrationManager().CheckActiveCalibration()) {
            if (LQF_GetStageManager().GetActiveStage() && m_engine.TakeTile(frame, true))
                placeByStage();
        } else if (m_engine.TakeTile(frame, true)) {
            placeCentred();
        }
        m_view->UpdateFromEngine();
    }
    // Resumes the video after a capture if it was meant to be running.
    if (m_live)
        LQF_GetAcquisitionManager().PlayVideo();
}

// Leaves m_live as it is, so that callers can tell whether to resume; closeLive clears it.
void CMosaicBuilderDlg::stopLive()
{
    if (LQF_GetAcquisitionManager().IsSelected())
        LQF_GetAcquisitionManager().StopVideo();
}

void CMosaicBuilderDlg::closeLive()
{
    stopLive();
    CUILiveImageDlg::Destroy();
    m_live = false;
}

// Editing is switched off first because OnAOIEdit returns at once while it is on.
void CMosaicBuilderDlg::OnAOIMER()
{
    if (m_engine.ComputeAOIAsMER()) {
        m_view->SetAOIEditing(false);
        OnAOIEdit();
    }
    m_view->UpdateFromEngine();
}

void CMosaicBuilderDlg::OnAOIEdit()
{
    // The short circuit keeps an existing AOI and computes one when there is none. With an empty
    // canvas there is still none, and the refresh releases the button the click had pressed.
    if (m_view->IsAOIEditing() || (!m_engine.HasAOI() && !m_engine.ComputeAOIAsMER())) {
        updateToolBar();
        return;
    }
    // The AOI is in canvas pixels and the view in display pixels: a corner at (400, 300) is at
    // (200, 150) at 50%.
    const cv::Rect& aoi = m_engine.AOI();
    const double f = m_engine.ZoomFactor();
    const QPoint corner(static_cast<int>(aoi.x * f), static_cast<int>(aoi.y * f));
    // May scroll, so it has to come before ScrollPosition is read for the cursor.
    m_view->EnsureVisible(corner);
    QCursor::setPos(m_view->viewport()->mapToGlobal(corner - m_view->ScrollPosition()));
    m_view->SetAOIEditing(true);
    OnAOIShow();
}

void CMosaicBuilderDlg::OnAOIShow()
{
    m_aoiShown = !m_aoiShown;
    m_view->SetAOIShown(m_aoiShown);
    updateToolBar();
}

// Starts a new canvas sized from the view's frame less 2 pixels on each side: 800 x 600 gives 796
// x 596 and, at the initial 50%, a canvas of 1592 x 1192.
void CMosaicBuilderDlg::OnInitialize()
{
    WaitCursor wait;
    QRect r = m_view->geometry().adjusted(2, 2, -2, -2);
    m_engine.InitializeCanvas(r.width(), r.height());
    m_view->SetAOIEditing(false);
    m_view->UpdateFromEngine();
    showCanvasSize();
    updateToolBar();
}

void CMosaicBuilderDlg::OnOK()
{
    stopLive();
    // Without an AOI chosen by the user the result is cut to the covered area. On an empty canvas
    // there is still no AOI after this.
    if (!m_engine.HasAOI())
        m_engine.ComputeAOIAsMER();
    closeLive();
    KillTimer(kTimerToolbar);
    EndDialog(IDOK);
}

void CMosaicBuilderDlg::OnCancel()
{
    // Any answer but Yes returns before the camera and the timer are touched, so work goes on
    // unchanged.
    if (CLQMessageBoxEx::Show(text(IDS_SURE_TO_CANCEL), "", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    closeLive();
    KillTimer(kTimerToolbar);
    EndDialog(IDCANCEL);
}
