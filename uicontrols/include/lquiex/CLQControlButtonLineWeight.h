#pragma once
// A drawing-bar button that shows one line weight as a line that thick, after the weight as text
// ("%2.2f") when the text flag is set.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiControl.h>

class LQUIEX_EXPORT CLQControlButtonLineWeight : public LQUiControl
{
    DECLARE_DYNCREATE(CLQControlButtonLineWeight)

public:
    explicit CLQControlButtonLineWeight(float weight = 1.0f, BOOL drawText = TRUE);

    // weight (float32), text flag (int32), width (int32); a stream that ends early changes nothing.
    void Serialize(LQUiArchive& archive) override;
    // The width by the larger of 16 and a blank's height in the DC's font.
    CSize GetSize(HDC dc) override;
    void Draw(HDC dc) override;
    // "LineWeight_Weight" (text, "1.0"), "LineWeight_DrawText" (TRUE), "LineWeight_Width" (130).
    void DoPropExchange(LQUiPropExchange* exchange) override;
    void Copy(const LQUiControl* source, BOOL recursive) override;
    void SetWidth(int width) override;
    LQUiControl* Clone(BOOL recursive) const override;

    float GetLineWeight() const { return m_weight; }
    BOOL IsDrawText() const { return m_bDrawText; }
    // Where the sample line starts: after the text and 8 pixels, or 3 pixels in without text.
    int GetLineStart(HDC dc) const;

private:
    float m_weight;
    BOOL m_bDrawText;
};
