#pragma once
// A progress bar inside a pane of the main window's status bar, after an optional label, taking a
// percentage of the width the label leaves. Without a status bar every call does nothing and returns 0.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CProgressCtrl.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

class CStatusBar;

class LQUIEX_EXPORT CLQStatusProgressBar : public CProgressCtrl
{
    DECLARE_DYNAMIC(CLQStatusProgressBar)

public:
    CLQStatusProgressBar() = default;
    CLQStatusProgressBar(const char* label, int size = 100, int maximum = 100, BOOL smooth = FALSE,
                         int pane = 0);
    // Clears the pane.
    ~CLQStatusProgressBar() override;
    using CProgressCtrl::Create;

    // size: percent of the pane width left after the label. 1 created; 0 without a status bar or when
    // the bar cannot be made. Range 0..maximum, step 1.
    int Create(const char* label, int size = 100, int maximum = 100, BOOL smooth = FALSE, int pane = 0);

    // 1, or 0 without a window.
    int SetRange(int lower, int upper, int step);
    // The previous position or step, 0 without a window; these show the bar again.
    int SetPos(int pos);
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();
    // Raises the upper bound by n and makes the step 1.
    void IncreaseRange(int n);
    // The previous colour; CLR_DEFAULT (0xFF000000) without a window.
    COLORREF SetBarColour(COLORREF colour);
    COLORREF SetBkColour(COLORREF colour);
    BOOL SetText(const char* label);
    BOOL SetSize(int percent);
    // Hides the bar and gives the pane its text back (pane 0: the idle message).
    void Clear();

    CString GetText() const { return m_strLabel; }
    int GetSize() const { return m_nSize; }
    int GetPane() const { return m_nPane; }

protected:
    CStatusBar* GetStatusBar() const;
    // Places the bar in its pane; FALSE without a window or status bar.
    BOOL Resize();
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    int m_nSize = 100;
    int m_nPane = 0;
    CString m_strLabel;
    CString m_strPrevText;
    CRect m_rectLast;
};
