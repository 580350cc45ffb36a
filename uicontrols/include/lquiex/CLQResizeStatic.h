#pragma once
// A coloured static whose font grows with the control (big read-outs).

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQResizeFont.h>
#include <lquiex/CLQStatic.h>

class LQUIEX_EXPORT CLQResizeStatic : public CLQStatic, public CLQResizeFont
{
    DECLARE_DYNAMIC(CLQResizeStatic)

public:
    CLQResizeStatic() : CLQResizeFont(this) {}

    // 0xFFFFFFFF: none. Colours apply only when both the text and the background colour are set.
    void SetTextColor(COLORREF colour, BOOL redraw = TRUE);
    COLORREF GetTextColor() const { return m_text; }

    BOOL CtlColor(CtlColors& colors) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    COLORREF m_text = 0xFFFFFFFF;
};
