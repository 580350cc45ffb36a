#pragma once
// Checks of the measured elements' dimensions as the result window drives them, on the measure test view.

#include "MeasureTestView.h"

#include <gaugeengine/CGEResultElement.h>

#include <lqdisplay/CLQDIMObjectBase.h>

#include <limits>
#include <vector>

// Each coordinate within 1e-12 relative.
inline ::testing::AssertionResult Near12(const LQPoint3D& actual, const LQPoint3D& expected)
{
    for (int i = 0; i < 3; ++i)
        if (::testing::AssertionResult r = Near12(actual.Component(i), expected.Component(i)); !r)
            return r << " (coordinate " << i << ")";
    return ::testing::AssertionSuccess();
}

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Switches the diagram flag of an element as the result window does and tells the measure.
inline void SwitchDiagram(CGEMeasureBase& measure, const GUID& element, int on)
{
    CGEResultElement* row = measure.GetMeasureResultElement(CLQGUID(element));
    ASSERT_NE(row, nullptr);
    const CLQGUID dim = row->GetDIMID();
    row->SetShowDiagram(on);
    if (on)
        measure.ShowDIMObject(CLQGUID(element));
    else
        measure.HideDIMObject(CLQGUID(element), dim);
}

// The text lines of each dimension nested in the measure's shape, in nesting order.
inline std::vector<int> DimensionLines(CGEMeasureBase& measure)
{
    std::vector<int> lines;
    for (CLQGraphicObjectBase* nested : measure.GetGraphicObject()->GetNestedObjects())
        if (auto* dim = dynamic_cast<CLQDIMObjectBase*>(nested))
            lines.push_back(static_cast<int>(dim->GetDIMData().GetInfos().GetSize()));
    return lines;
}

// Two elements of one group shown and hidden in turn: one dimension of two lines, then one, then none.
inline void ExpectGroupSequence(CGEMeasureBase& measure, const GUID& first, const GUID& second)
{
    SwitchDiagram(measure, first, 1);
    EXPECT_EQ(DimensionLines(measure), std::vector<int>{1});
    SwitchDiagram(measure, second, 1);
    EXPECT_EQ(DimensionLines(measure), std::vector<int>{2});
    SwitchDiagram(measure, first, 0);
    EXPECT_EQ(DimensionLines(measure), std::vector<int>{1});
    EXPECT_EQ(measure.GetMeasureResultElement(CLQGUID(first))->GetDIMID(), CLQGUID());
    SwitchDiagram(measure, second, 0);
    EXPECT_TRUE(DimensionLines(measure).empty());
    EXPECT_EQ(measure.GetMeasureResultElement(CLQGUID(second))->GetDIMID(), CLQGUID());
}
