#pragma once
// An angle edit of three fields, degrees, minutes and seconds, with their signs. A field is selected
// with the mouse, Home, End, Left and Right; digits are typed into it, Up and Down (or the up-down
// button) step it, minus flips the sign. A change is kept only inside the range and then tells the
// parent with WM_NOTIFY, code LQUXM_DMSEDIT_CHANGED; the parent reads GetValue.

#include <lquiex/lquiex_export.h>

#include <lqdata/CLQDMS.h>

#include <mfcwnd/CSpinButtonCtrl.h>

#include <mfc/CRect.h>

constexpr UINT LQUXM_DMSEDIT_CHANGED = 0x522A;

class LQUIEX_EXPORT CLQDMSEdit : public CWnd
{
    DECLARE_DYNAMIC(CLQDMSEdit)

public:
    enum PART_TYPE
    {
        PART_DEGREE = 0,
        PART_DEGREE_SIGN = 1,
        PART_MINUTE = 2,
        PART_MINUTE_SIGN = 3,
        PART_SECOND = 4,
        PART_SECOND_SIGN = 5,
        PART_COUNT = 6,
    };
    static constexpr UINT ID_SPIN = 1;

    CLQDMSEdit();
    ~CLQDMSEdit() override;
    using CWnd::Create;
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);

    // No range check and no notification; the typing sign stays.
    void SetValue(CLQDMS value);
    CLQDMS GetValue() const { return m_value; }
    // The value is not checked against new limits.
    void SetRange(CLQDMS minimum, CLQDMS maximum);
    void GetRange(CLQDMS& minimum, CLQDMS& maximum) const;
    // Takes effect at the next layout.
    void SetSpin(BOOL spin) { m_spinWanted = spin; }
    BOOL HasSpin() const { return m_spinWanted; }
    QFont GetFont() const { return font(); }

    int GetSelectedPart() const { return m_selected; }
    const CRect& GetPartRect(int part) const { return m_parts[part]; }
    CSpinButtonCtrl& GetSpinButton() { return m_spin; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void SelectPart(int part);
    void SelectNext();
    void SelectPrev();
    void ScrollPart(int delta);
    void PushDigit(int digit);
    void AdjustLayout();
    CSize GetPartSize(const QString& text) const;
    BOOL UseWinXPThemes() const;
    void SendNotify();
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void DrawDMS(QPainter& painter, int part, bool focused) const;
    void DrawSymbol(QPainter& painter, int part) const;
    void FlipSign();
    // Keeps the candidate when it lies within the range.
    bool Accept(const CLQDMS& candidate);

    CLQDMS m_value;
    CLQDMS m_minimum;
    CLQDMS m_maximum;
    BOOL m_spinWanted = TRUE;
    CSpinButtonCtrl m_spin;
    CRect m_parts[PART_COUNT];
    int m_typedDigit = -1;
    int m_selected = -1;
    bool m_focused = false;
    int m_sign = 1;
};
