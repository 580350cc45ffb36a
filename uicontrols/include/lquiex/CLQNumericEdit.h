#pragma once
// A float edit with a range, a step and an adaptive number of decimals. A keystroke that makes the
// text anything but a valid number or a lone sign is undone: the last value comes back, selected.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CEdit.h>

enum LQNumericValid
{
    LQNV_OK = 0,     // a number within the range
    LQNV_RANGE = 1,  // a number outside the range
    LQNV_SYNTAX = 2, // not exactly one number
    LQNV_SIGN = 3,   // a lone "+" or "-"
};

class LQUIEX_EXPORT CLQNumericEdit : public CEdit
{
    DECLARE_DYNAMIC(CLQNumericEdit)

public:
    CLQNumericEdit();

    // value = GetValue() + n x step, kept within the range.
    virtual void ChangeAmount(int n);
    virtual void SetMaxDecimalPoint(int decimals);
    virtual int GetMaxDecimalPoint() const;
    // 0 (nothing changes) for a value outside the range; else shows it and returns 1.
    virtual int SetValue(float value);
    // The text's value while it is valid; otherwise the last valid value (IsValid() tells which).
    virtual float GetValue() const;
    virtual void SetDelta(float delta);
    virtual float GetDelta();
    virtual void SetRange(float minimum, float maximum);
    virtual void GetRange(float& minimum, float& maximum) const;
    virtual void SetVerbose(int verbose);
    virtual int IsVerbose() const;
    virtual LQNumericValid IsValid(const CString& text) const;
    virtual LQNumericValid IsValid() const;

protected:
    // The printf format of the decimals in use for the value (raising them to what the maximum
    // decimals give it); returns its first argument.
    virtual CString& ConstructFormat(CString& format, float value);
    // The value as the text shows it.
    CString FormatValue(float value);

    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;

private:
    int m_decimals = 0;
    int m_maxDecimals = 4;
    int m_verbose = 0;
    float m_delta = 1.0f;
    float m_minimum;
    float m_maximum;
    float m_lastValid = 0.0f;
};
