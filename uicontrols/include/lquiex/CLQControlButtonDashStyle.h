#pragma once
// A drawing-bar button that shows one dash style as a 3-pixel sample line.

#include <lquiex/lquiex_export.h>

#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqui/LQUiControl.h>

class LQUIEX_EXPORT CLQControlButtonDashStyle : public LQUiControl
{
    DECLARE_DYNCREATE(CLQControlButtonDashStyle)

public:
    explicit CLQControlButtonDashStyle(LQDashStyle style = static_cast<LQDashStyle>(0));

    // style (int32), width (int32); a stream that ends early changes nothing.
    void Serialize(LQUiArchive& archive) override;
    CSize GetSize(HDC dc) override;
    void Draw(HDC dc) override;
    // "DashStyle_Style" (0) and "DashStyle_Width" (110) after the kit's own.
    void DoPropExchange(LQUiPropExchange* exchange) override;
    void Copy(const LQUiControl* source, BOOL recursive) override;
    void SetWidth(int width) override;
    LQUiControl* Clone(BOOL recursive) const override;

    LQDashStyle GetDashStyle() const { return m_style; }

private:
    LQDashStyle m_style;
};
