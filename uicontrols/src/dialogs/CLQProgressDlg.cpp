/*
 * Shows the progress of a long operation as text, a bar or an animation, with an optional stop
 * button. DoModeless creates the window and its input gate, or shows a hidden window again. StepIt
 * and SetInfo update it and then pump events, so that it repaints and Stop can be clicked while
 * the operation keeps the thread busy. During a pump the gate lets input through only to this
 * dialog and keeps back what was meant for other windows. Stop reaches the receiver through
 * OnCancel.
 */
#include <lquiex/CLQProgressDlg.h>

#include <lquiex/CLQManageState.h>

#include <mfcwnd/CAnimateCtrl.h>
#include <mfcwnd/CProgressCtrl.h>
#include <mfcwnd/WindowFunctions.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <cstdio>

IMPLEMENT_DYNAMIC(CLQProgressDlg, CDialog)

namespace {
constexpr int kRange = 5000;
// Input for other windows beyond this is dropped rather than held without bound.
constexpr std::size_t kMaxHeld = 4096;

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}
} // namespace

// While the dialog pumps, input for any other window is taken out of the way and given back when the
// dialog closes.
class CLQProgressDlg::InputGate : public QObject
{
public:
    explicit InputGate(QWidget* dialog) : m_dialog(dialog) {}
    ~InputGate() override { Release(); }

    void Pump()
    {
        // The filter is on the application only for the length of a pump, so input handled by the
        // program's normal event loop passes untouched.
        qApp->installEventFilter(this);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        qApp->removeEventFilter(this);
        // Stopped while pumping: what came after the Stop is no longer held back.
        if (!m_dialog || !m_dialog->isVisible())
            Release();
    }

    void Release()
    {
        // The list is emptied before anything is posted; the clear() is there because a moved-from
        // vector has no guaranteed content.
        auto held = std::move(m_held);
        m_held.clear();
        // postEvent takes ownership, hence release(). Events whose receiver was deleted in the
        // meantime are freed with the local list.
        for (auto& [receiver, event] : held)
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // m_dialog has to be tested before Belongs, which dereferences it.
        if (!IsInput(event->type()) || !m_dialog || Belongs(watched))
            return false;
        // Mouse moves are swallowed without being kept. Other events are held as clones, since the
        // original does not outlive its delivery.
        if (event->type() != QEvent::MouseMove && m_held.size() < kMaxHeld)
            m_held.emplace_back(QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone()));
        return true;
    }

private:
    // Qt delivers input to the native window first and then to the widget, so both forms must be
    // recognised, or the dialog's own clicks would be held back.
    bool Belongs(QObject* watched) const
    {
        if (auto* window = qobject_cast<QWindow*>(watched))
            return window == m_dialog->windowHandle();
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && (widget == m_dialog || m_dialog->isAncestorOf(widget));
    }

    QPointer<QWidget> m_dialog;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};

CLQProgressDlg::CLQProgressDlg(ILQProgressMessage* receiver, CWnd* parent)
    : CLQProgressDlg(receiver, static_cast<LQProgressType>(161), 1, parent)
{
}

CLQProgressDlg::CLQProgressDlg(ILQProgressMessage* receiver, LQProgressType type, int showStop, CWnd* parent)
    : CDialog(IDD_LQPROGRESS, parent), m_pReceiver(receiver), m_pParent(parent), m_type(type),
      m_nShowStop(showStop)
{
}

CLQProgressDlg::~CLQProgressDlg()
{
    // Deleting the gate posts the held input back before the window is destroyed.
    m_gate.reset();
    if (m_hWnd)
        DestroyWindow();
}

void CLQProgressDlg::SetType(LQProgressType type, int showStop)
{
    m_type = type;
    m_nShowStop = showStop;
}

void CLQProgressDlg::SetStep(int steps) { m_nSteps = steps; }

void CLQProgressDlg::DoModeless()
{
    if (m_hWnd) {
        if (!IsWindowVisible())
            ShowWindow(SW_SHOWNORMAL);
    } else {
        CLQManageState state;
        if (!Create(IDD_LQPROGRESS, m_pParent))
            return;
        QWidget* owner = m_pParent ? m_pParent->window() : nullptr;
        QRect frame = geometry();
        frame.moveCenter(owner ? owner->frameGeometry().center()
                               : (screen() ? screen()->availableGeometry().center() : QPoint(512, 384)));
        move(frame.topLeft());
        ShowWindow(SW_SHOWNORMAL);
        // The gate must exist before Refresh below, as Pump does nothing without it.
        m_gate = std::make_unique<InputGate>(this);
    }
    Refresh();
}

BOOL CLQProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Both pointers are null when the control is missing or of another class, so later uses test
    // them.
    m_pAnimate = dynamic_cast<CAnimateCtrl*>(GetDlgItem(static_cast<int>(IDC_LQPROGRESS_ANIMATE)));
    m_pProgress = dynamic_cast<CProgressCtrl*>(GetDlgItem(static_cast<int>(IDC_LQPROGRESS_BAR)));
    auto hide = [this](UINT id) {
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
            item->ShowWindow(SW_HIDE);
    };
    switch (m_type) {
    case LQPROGRESS_TEXT:
        hide(IDC_LQPROGRESS_ANIMATE);
        hide(IDC_LQPROGRESS_BAR);
        hide(IDC_LQPROGRESS_NOTE);
        break;
    case LQPROGRESS_BAR:
        hide(IDC_LQPROGRESS_ANIMATE);
        m_nStepsDone = 0;
        if (m_pProgress) {
            // Past 5000 steps a step of 5000 / steps would be 0 and the bar would never move: one
            // unit per step over a range of the steps instead.
            const bool fine = Steps() > kRange;
            // With 200 steps each one moves the bar by 25 of 5000 units; with 8000 steps the range
            // is 8000 and each moves it by 1.
            m_pProgress->SetRange32(0, fine ? Steps() : kRange);
            m_pProgress->SetPos(0);
            m_pProgress->SetStep(fine ? 1 : kRange / Steps());
        }
        break;
    default:
        // The shell's animations are the system's: our own busy animation stands in for every id.
        hide(IDC_LQPROGRESS_BAR);
        hide(IDC_LQPROGRESS_PERCENT);
        if (m_pAnimate) {
            m_pAnimate->ModifyStyle(0, ACS_TRANSPARENT);
            // The clip is looked for in the resource module first and then without naming a
            // module. If neither opens, the dialog simply has no animation. 0xFFFF plays to the
            // last frame and -1 repeats without end.
            if (m_pAnimate->Open(IDR_LQPROGRESS_AVI, CLQManageState::GetResourceHandle()) ||
                m_pAnimate->Open(IDR_LQPROGRESS_AVI))
                m_pAnimate->Play(0, 0xFFFF, static_cast<UINT>(-1));
        }
        break;
    }
    if (CWnd* stop = GetDlgItem(IDCANCEL))
        stop->ShowWindow(m_nShowStop > 0 ? SW_SHOWNORMAL : SW_HIDE);
    DoDataExchange(FALSE);
    return TRUE;
}

void CLQProgressDlg::DoDataExchange(BOOL saveAndValidate)
{
    // Data goes one way, from the members to the controls; a request to read back does nothing.
    if (saveAndValidate || !m_hWnd)
        return;
    // A text written again unchanged would repaint its static for nothing.
    auto write = [this](UINT id, const CString& text) {
        CWnd* item = GetDlgItem(static_cast<int>(id));
        if (item && GetWindowTextString(item->m_hWnd) != text) {
            SetWindowTextA(item->m_hWnd, text);
            item->repaint();
        }
    };
    write(IDC_LQPROGRESS_PERCENT, m_strPercent);
    write(IDC_LQPROGRESS_INFO, m_strInfo);
}

void CLQProgressDlg::StepIt()
{
    // For the other types this returns before the pump, so only SetInfo or Refresh keeps such a
    // dialog responding.
    if (m_type != LQPROGRESS_BAR)
        return;
    if (m_pProgress && m_hWnd) {
        m_pProgress->StepIt();
        // Painting what shows no change would only slow the operation down.
        m_pProgress->RepaintIfMoved();
    }
    ++m_nStepsDone;
    // The product is formed in 64 bits because 30 million steps times 100 would overflow an int.
    // The result is cut, not rounded: 3 of 8 steps shows 37%. Steps() is a divisor here and must
    // not be 0.
    m_strPercent.Format("%d%%", static_cast<int>(static_cast<long long>(m_nStepsDone) * 100 / Steps()));
    DoDataExchange(FALSE);
    Pump();
}

void CLQProgressDlg::SetInfo(CString info)
{
    m_strInfo = info;
    // The text is kept even without a window; OnInitDialog writes it once there is one.
    if (!m_hWnd)
        return;
    DoDataExchange(FALSE);
    Refresh();
}

void CLQProgressDlg::Refresh()
{
    if (!m_hWnd || !IsWindowVisible())
        return;
    repaint();
    Pump();
}

void CLQProgressDlg::Pump()
{
    // A hidden or closed dialog no longer pumps, so nothing more is held back for other windows.
    if (m_gate && m_hWnd && IsWindowVisible())
        m_gate->Pump();
}

void CLQProgressDlg::OnCancel()
{
    // When Stop is clicked during a pump, the receiver runs with StepIt, SetInfo or DoModeless
    // still on the stack, so it must not delete the dialog.
    if (m_pReceiver)
        m_pReceiver->OnProgressStop();
    CDialog::OnCancel();
    // Closed: what other windows were sent meanwhile reaches them once the operation lets it.
    if (m_gate)
        m_gate->Release();
}

LRESULT CLQProgressDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CDialog::WindowProc(message, wParam, lParam);
}
