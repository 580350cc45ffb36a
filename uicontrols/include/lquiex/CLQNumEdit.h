#pragma once
// An edit for a decimal number with a fixed number of decimals. Keys are filtered as they are typed
// (a refused key beeps); leaving the control commits the text when it is one whole number and shows
// the committed number with its decimals again. Numbers are read and written in the "C" locale.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CEdit.h>

class LQUIEX_EXPORT CLQNumEdit : public CEdit
{
public:
    CLQNumEdit() = default;

    // Stores the three values and rebuilds the text without touching the window. The minus key is
    // typed only while the negative-values setting equals the decimals.
    void SetData(double number, int decimals, int negative);
    // SetData, then the control takes the focus.
    void Init(double number, int decimals, int negative);
    // Each stores one value and shows the rebuilt text.
    void SetNumber(double number);
    void SetPrecision(int decimals);
    void SetNegValues(int negative);
    double GetNumber() const { return m_number; }
    CString GetNumberText() const { return m_text; }
    int IsNegValues() const { return m_negative; }

protected:
    CString NumberToText(double number) const;
    double TextToNumber(const CString& text) const;
    // Commits the window text when it is one whole number, then shows the committed number.
    void GetEditCtrlText();
    void SetEditCtrlText(const CString& text);
    BOOL ValidateChar(UINT nChar);
    void Update();

    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;

    double m_number = 0.0;
    int m_decimals = 2;
    int m_negative = 2;
    CString m_text = "0.00";
};
