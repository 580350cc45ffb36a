#pragma once
// The check box in a column's header. BM_SETCHECK stores the state in the column (0 off, 1 on, 2 mixed)
// and, when it comes from a click (lParam 0), tells the control's owner with -61.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CButton.h>

#include <gdi/GdiObjects.h>

class CLQReportColumn;

constexpr int BST_INDETERMINATE = 2;
constexpr DWORD BS_FLAT = 0x00008000;

class LQUIEX_EXPORT CLQReportColumnCheckBox : public CButton
{
public:
    explicit CLQReportColumnCheckBox(CLQReportColumn* column);
    ~CLQReportColumnCheckBox() override;

    CLQReportColumn* GetColumn() const { return m_pColumn; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Once the window exists: clicks go through BM_SETCHECK and the background takes the header face.
    void Attach();

private:
    CLQReportColumn* m_pColumn;
    HBRUSH m_brush = nullptr;
};
