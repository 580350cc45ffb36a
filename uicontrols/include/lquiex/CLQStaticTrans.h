#pragma once
// A static control with a text colour and a solid or a transparent background.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CStatic.h>

class LQUIEX_EXPORT CLQStaticTrans : public CStatic
{
public:
    CLQStaticTrans() = default;

    // Both repaint what lies behind the control in the parent.
    void SetTextColor(COLORREF colour);
    // 0xFFFFFFFF: transparent.
    void SetBackColor(COLORREF colour);

    BOOL CtlColor(CtlColors& colors) override;

private:
    void RepaintBehind();

    COLORREF m_text = 0;
    COLORREF m_background = 0xFFFFFFFF;
};
