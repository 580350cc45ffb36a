#pragma once
// A number edit that shows "<number> <unit>" while it does not have the focus.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQNumEdit.h>

class LQUIEX_EXPORT CLQUnitEdit : public CLQNumEdit
{
public:
    CLQUnitEdit() = default;

    // Store everything and show the unit text; SetData also gives the control the focus.
    void SetData(double number, int decimals, int negative, const CString& unit);
    void Init(double number, int decimals, int negative, const CString& unit);
    void SetUnitSymbol(const CString& unit);
    CString GetUnitText() const { return m_unitText; }

protected:
    CString NumberToUnit(double number) const;
    // Rebuilds the number and unit texts and shows the unit text.
    void Update();

    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    CString m_unitText;
    CString m_unit;
};
