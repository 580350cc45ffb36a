#pragma once
// A button drawn from a strip of four equal frames, left to right: normal, mouse over, pressed, disabled.
// The owner creates it, calls SetStripBitmap and then moves it where it belongs.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CToolTipCtrl.h>

#include <QPixmap>

class LQUIMANAGER_EXPORT CHoverButton : public CButton
{
public:
    enum Frame
    {
        FrameNormal = 0,
        FrameHover = 1,
        FramePressed = 2,
        FrameDisabled = 3,
    };

    CHoverButton();
    ~CHoverButton() override;

    // The button takes the size of one frame (strip width / 4, rounded down, by the strip height) without
    // moving; FALSE, and the previous strip kept, when the bitmap cannot be loaded or is narrower than 4.
    BOOL SetStripBitmap(UINT id);
    BOOL SetBitmap(UINT id) { return SetStripBitmap(id); }
    // The strip itself (tests and owners that draw their own strips).
    BOOL SetStrip(const QPixmap& strip);
    int GetFrameWidth() const { return m_nFrameWidth; }
    int GetFrameHeight() const { return m_nFrameHeight; }

    // One tool over the button, created on first use; activate turns the tip on or off.
    void SetToolTipText(LPCSTR text, BOOL activate = TRUE);
    // An empty string (id 0 or a missing one) changes nothing.
    void SetToolTipText(UINT stringId, BOOL activate = TRUE);
    // A literal id (0 would otherwise be a null text as much as an id).
    void SetToolTipText(int stringId, BOOL activate = TRUE)
    {
        SetToolTipText(static_cast<UINT>(stringId), activate);
    }
    // Null before the first tool tip text.
    const CToolTipCtrl* GetToolTip() const { return m_toolTip.GetSafeHwnd() ? &m_toolTip : nullptr; }

    // The frame shown now: disabled wins, then pressed, then hover.
    int GetState() const;
    BOOL IsHover() const { return m_bHover; }
    void Refresh();

protected:
    // Hovering starts and ends here; the second hover button adds its cursor.
    virtual void OnHoverChanged(bool hover);
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void EnsureToolTip();

    QPixmap m_frames[4];
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    BOOL m_bHover = FALSE;
    CToolTipCtrl m_toolTip;
    bool m_bToolAdded = false;
};
