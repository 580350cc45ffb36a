#pragma once
// A modeless "Please wait..." dialog for a long operation that runs on the UI thread: a step bar with a
// percentage, a busy animation or only text, an information line and an optional Stop button.
//
// While the dialog is shown, DoModeless, StepIt and SetInfo repaint it and let the input waiting for it
// through, so a Stop press reaches OnProgressStop before the next StepIt returns; input for other
// windows waits until the dialog closes, so the running operation is never entered again.

#include <lquiex/lquiex_export.h>

#include <lquiex/ILQProgressMessage.h>

#include <mfcwnd/CDialog.h>

#include <mfc/CString.h>

#include <QPointer>

#include <memory>
#include <vector>

class CAnimateCtrl;
class CProgressCtrl;
class QEvent;

// Any value other than the three below names a busy animation of the shell (our own one stands in).
enum LQProgressType : int
{
    LQPROGRESS_TEXT = -1,
    LQPROGRESS_BAR = 0,
    LQPROGRESS_ANIMATION = 1,
};

constexpr UINT IDD_LQPROGRESS = 17500;
constexpr UINT IDC_LQPROGRESS_ANIMATE = 17501;
constexpr UINT IDC_LQPROGRESS_BAR = 17502;
constexpr UINT IDC_LQPROGRESS_PERCENT = 17503;
constexpr UINT IDC_LQPROGRESS_INFO = 17504;
constexpr UINT IDC_LQPROGRESS_NOTE = 17505;
constexpr UINT IDR_LQPROGRESS_AVI = 17190;

class LQUIEX_EXPORT CLQProgressDlg : public CDialog
{
    DECLARE_DYNAMIC(CLQProgressDlg)

public:
    // The shell animation 161 with a Stop button.
    CLQProgressDlg(ILQProgressMessage* receiver, CWnd* parent = nullptr);
    CLQProgressDlg(ILQProgressMessage* receiver, LQProgressType type, int showStop, CWnd* parent = nullptr);
    ~CLQProgressDlg() override;

    // Stored only: they take effect when the dialog is created.
    void SetType(LQProgressType type, int showStop);
    // A count below 1 counts as one step.
    void SetStep(int steps);
    // Creates (first call) or shows the dialog again, centred and painted at once.
    void DoModeless();
    // Bar dialogs only: one step further, with the percentage of steps done.
    void StepIt();
    void SetInfo(CString info);

    LQProgressType GetType() const { return m_type; }
    int GetStepsDone() const { return m_nStepsDone; }
    CString GetPercentText() const { return m_strPercent; }
    CString GetInfoText() const { return m_strInfo; }

protected:
    BOOL OnInitDialog() override;
    // Writes the percentage and the information line to their statics (nothing is read back).
    using CDialog::DoDataExchange;
    virtual void DoDataExchange(BOOL saveAndValidate);
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    class InputGate;
    int Steps() const { return m_nSteps < 1 ? 1 : m_nSteps; }
    // Repaints now and delivers what is waiting for this dialog.
    void Refresh();
    // Delivers what is waiting for this dialog.
    void Pump();

    ILQProgressMessage* m_pReceiver = nullptr;
    CWnd* m_pParent = nullptr;
    LQProgressType m_type = static_cast<LQProgressType>(161);
    int m_nShowStop = 1;
    int m_nSteps = 0;
    int m_nStepsDone = 0;
    CString m_strPercent;
    CString m_strInfo;
    CAnimateCtrl* m_pAnimate = nullptr;
    CProgressCtrl* m_pProgress = nullptr;
    std::unique_ptr<InputGate> m_gate;
};
