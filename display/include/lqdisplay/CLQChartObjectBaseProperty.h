#pragma once
// The style of a reticle: the text box look plus the reticle centre's offset from the canvas centre
// (image pixels), the decimals of its labels, whether it shows labels, and its data records (at most
// one per type, owned). A new style is hidden, draws red lines and green labels.

#include <lqdisplay/CLQChartDataPtrArray.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <lqdata/LQPointF.h>

class LQDISPLAY_EXPORT CLQChartObjectBaseProperty : public CLQGraphicObjectTextBoxProperty
{
public:
    CLQChartObjectBaseProperty();
    CLQChartObjectBaseProperty(CLQChartObjectBaseProperty& other);
    ~CLQChartObjectBaseProperty() override;

    // Equal text box parts, offsets, DIM intervals, decimals, display flags and records pairwise.
    int operator==(CLQGraphicObjectBaseProperty& other) const;
    int operator!=(CLQGraphicObjectBaseProperty& other) const { return !(*this == other); }

protected:
    void Initialize() override;

public:
    // Deletes the records.
    void RemoveAll() override;
    // 0 when the element has no "Chart Properties" (the display flag is then not read).
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // From another reticle style: its look, values and clones of its records; from any other style only
    // the parts both have.
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;

    virtual void SetOffset(LQPointF offset) { m_offset = offset; }
    virtual LQPointF GetOffset() { return m_offset; }
    virtual void SetDIMInterval(float interval) { m_dimInterval = interval; }
    virtual float GetDIMInterval() { return m_dimInterval; }
    // -1: not chosen yet; labels then show no decimals.
    virtual void SetDecimalSize(int size) { m_decimalSize = size; }
    virtual int GetDecimalSize() { return m_decimalSize; }
    // Takes the record over, replacing (and deleting) a held record of the same type; null is ignored.
    virtual void SetChartData(CLQChartBaseData* record);
    virtual CLQChartBaseData* GetChartData(LQChartType type);
    // A new default record of type 1, 2 or 3, owned by the caller and not added; null for other types.
    virtual CLQChartBaseData* CreateChartData(LQChartType type);
    virtual int IsDisplayText() { return m_displayText; }
    virtual void SetDisplayText(int display) { m_displayText = display; }

    CLQChartDataPtrArray& GetChartDataArray() { return m_chartData; }

private:
    LQPointF m_offset;
    float m_dimInterval = 0.0f;
    int m_decimalSize = -1;
    CLQChartDataPtrArray m_chartData;
    int m_displayText = 1;
};
