#pragma once
// The preview style that colours points by their order: four order colours (Windows 0x00BBGGRR values),
// each with a pen of width 1 and a solid brush made on first use, in the colour with red and blue
// swapped into ARGB order and alpha 255. Only orders 0 to 3 exist: another index gives no pen or brush
// and colour 0, and a colour set for it is ignored.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>

#include <win32/Types.h>

class GAUGEENGINE_EXPORT CGEOptionObjectMultiPointsProperty : public CGEOptionObjectBaseProperty
{
public:
    static constexpr int kOrderCount = 4;

    CGEOptionObjectMultiPointsProperty();
    CGEOptionObjectMultiPointsProperty(CGEOptionObjectMultiPointsProperty& other);
    ~CGEOptionObjectMultiPointsProperty() override;

    unsigned long GetOrderColor(int index) const;
    // With a nonzero flag the pen and brush of the index are made at once.
    void SetOrderColor(unsigned long color, int index, int flag);
    Gdiplus::Pen* GetOrderPen(int index);
    Gdiplus::Brush* GetOrderBrush(int index);

    // Frees the order pens and brushes too.
    void RemoveAll() override;
    // Releases the order pens and brushes and assigns the base style; the order colours stay as they are.
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;

protected:
    // The four colours of the table, no pens or brushes.
    void Initialize() override;
    void CreateOrderPen(int index);
    void CreateOrderBrush(int index);
    void DeleteOrderPen(int index);
    void DeleteOrderBrush(int index);

private:
    static bool IsOrder(int index) { return index >= 0 && index < kOrderCount; }
    Gdiplus::Color ArgbOf(int index) const;
    void ReleaseOrders();

    unsigned long m_colors[kOrderCount];
    std::unique_ptr<Gdiplus::Pen> m_pens[kOrderCount];
    std::unique_ptr<Gdiplus::Brush> m_brushes[kOrderCount];
};
