#pragma once
// A drawing-bar button that shows one arrow style (start cap in the low 16 bits, end cap in the high
// ones) as a sample line; a combination of caps shows no line.

#include <lquiex/lquiex_export.h>

#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqui/LQUiControl.h>

class LQUIEX_EXPORT CLQControlButtonArrowStyle : public LQUiControl
{
    DECLARE_DYNCREATE(CLQControlButtonArrowStyle)

public:
    explicit CLQControlButtonArrowStyle(LQArrowStyle style = LQAS_DEFAULT);

    // style (int32), width (int32); a stream that ends early changes nothing.
    void Serialize(LQUiArchive& archive) override;
    // The width by 16.
    CSize GetSize(HDC dc) override;
    void Draw(HDC dc) override;
    // "ArrowStyle_Style" (0x10001) and "ArrowStyle_Width" (110) after the kit's own.
    void DoPropExchange(LQUiPropExchange* exchange) override;
    void Copy(const LQUiControl* source, BOOL recursive) override;
    void SetWidth(int width) override;
    LQUiControl* Clone(BOOL recursive) const override;

    LQArrowStyle GetArrowStyle() const { return m_style; }
    // The sample line's ends for the style; FALSE when the style shows no line.
    static BOOL GetLineEnds(LQArrowStyle style, const CRect& rect, int* x1, int* x2);

private:
    LQArrowStyle m_style;
};
