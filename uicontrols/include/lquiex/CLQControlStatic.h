#pragma once
// A plain text label between the drawing bar's controls: its caption, centred, embossed when disabled,
// at least 22 pixels thick across the bar.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiControl.h>

class LQUIEX_EXPORT CLQControlStatic : public LQUiControl
{
    DECLARE_DYNCREATE(CLQControlStatic)

public:
    CLQControlStatic();

    // The caption's measured size; across the bar (the height, or the width on a vertical bar) at
    // least 22. Without a DC only the thickness counts.
    CSize GetSize(HDC dc) override;
    void Draw(HDC dc) override;
    LQUiControl* Clone(BOOL recursive) const override;
};
