#pragma once
// The style and settings record of an input kind: the text-box style of its shape, the colours of the
// result points, the measure tool the kind feeds by default and the execution steps of the kind. The
// records of the input kinds derive from it level by level; each level writes one child element of its
// own after its parent's part ("Input Object Base Property Ver.3" here, with the child "Execution
// Property"), and a read leaves every field whose element or attribute is missing as it was.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEExecutionProperty.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <lqdata/CLQGUID.h>

#include <gdi/GdiplusColor.h>
#include <win32/Types.h>

class GAUGEENGINE_EXPORT CGEInputObjectBaseProperty : public CLQGraphicObjectTextBoxProperty
{
public:
    CGEInputObjectBaseProperty();
    CGEInputObjectBaseProperty(CGEInputObjectBaseProperty& other);

    // Sets "Default Result" to whether the colour now equals the default result colour.
    void SetResultColor(Gdiplus::Color color);
    // The same with red, green and blue from the COLORREF, keeping the result colour's alpha.
    void SetResultColor(COLORREF color);
    Gdiplus::Color GetResultColor() const { return m_resultColor; }
    // The flag stays as it is.
    void SetDefaultResultColor(Gdiplus::Color color) { m_defaultResultColor = color; }
    void SetDefaultResultColor(COLORREF color);
    Gdiplus::Color GetDefaultResultColor() const { return m_defaultResultColor; }
    void SetDefaultResult(int use) { m_defaultResult = use; }
    int IsDefaultResult() const { return m_defaultResult; }
    // The kind id of the measure tool the input feeds by default; null for none.
    void SetMeasureID(const CLQGUID& id) { m_measureId = id; }
    CLQGUID& GetMeasureID() { return m_measureId; }
    void SetExecutionProperty(CGEExecutionProperty& execution) { m_execution = execution; }
    CGEExecutionProperty& GetExecutionProperty() { return m_execution; }

    int IsSame_General(const CGEInputObjectBaseProperty& other) const;
    int IsSame_Measure(const CGEInputObjectBaseProperty& other) const
    {
        return m_measureId == other.m_measureId;
    }
    int IsSame_ExAction(const CGEInputObjectBaseProperty& other) const
    {
        return m_execution == other.m_execution;
    }
    // Every field of every level (the text-box style included); records of different classes compare
    // unequal.
    int operator==(const CGEInputObjectBaseProperty& other) const;
    int operator!=(const CGEInputObjectBaseProperty& other) const { return !(*this == other); }

protected:
    void Initialize() override;

public:
    void RemoveAll() override {}
    // 1 in every case.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // This level's fields too when the other is an input record.
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;

    // A new pen, width 1, in the default result colour while "Default Result" is set, else in the result
    // colour; the caller frees it with DeletePen.
    virtual Gdiplus::Pen* GetResultPen();
    virtual CGEInputObjectBaseProperty& operator=(CGEInputObjectBaseProperty& other);

    // Opaque red.
    static constexpr Gdiplus::Color kDefaultResultColor{255, 255, 0, 0};

protected:
    // Each level compares its own fields and its parent's; called only for records of the same class.
    virtual int IsSameLevels(const CGEInputObjectBaseProperty&) const { return 1; }
    // The colour the result pens use now.
    Gdiplus::Color ResultPenColor() const { return m_defaultResult ? m_defaultResultColor : m_resultColor; }

private:
    Gdiplus::Color m_resultColor = kDefaultResultColor;
    int m_defaultResult = 1;
    Gdiplus::Color m_defaultResultColor = kDefaultResultColor;
    CLQGUID m_measureId;
    CGEExecutionProperty m_execution;
};
