/*
 * Runs each annotation kind in the table through the same life: creation by GUID, layout from a
 * record, drawing, an archive round trip and cloning. The manager acts as factory both for the
 * typed object and for the one read back, and SetDIMData is what triggers the layout that the
 * later checks rely on. Two smaller tests cover an element lacking its record and the style of a
 * default-built object.
 */
#include <lqdisplay/CLQDIMObjectBase.h>

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiplusGraphics.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A row of the table: the record to build for a kind and the number of layout points it must
// produce. A new annotation kind is covered by adding a row.
struct Kind
{
    GUID kind;
    LQDIMStyle style;
    int pivots; // points (0, 0), (40, 0), (40, 20), (0, 20) taken in order
    float pivotLength;
    int points; // layout points made
};

// One record of each annotation, pivots as their shapes give them.
const Kind kKinds[] = {
    {LQGUID_DIM_LINE, LQDIM_LABEL_POINT, 1, 0.0f, 3},
    {LQGUID_DIM_LENGTH, LQDIM_LENGTH_ALIGNED, 2, 0.0f, 10},
    {LQGUID_DIM_TEXT, LQDIM_TEXT_SIDE, 4, 4.0f, 2},
    {LQGUID_DIM_ANGLE, LQDIM_ARC_ANGLE, 2, 0.0f, 9},
    {LQGUID_DIM_RADIUS, LQDIM_RADIUS, 1, 20.0f, 4},
    {LQGUID_DIM_DIAMETER, LQDIM_DIAMETER, 1, 20.0f, 5},
    {LQGUID_DIM_CIRCULARITY, LQDIM_CIRCULARITY, 1, 20.0f, 4},
    {LQGUID_DIM_STRAIGHTNESS, LQDIM_STRAIGHTNESS, 3, 0.0f, 8},
};

// Takes the first k.pivots corners, so 3 gives (0,0), (40,0), (40,20). The table must not ask for
// more than the four corners there are.
CLQDIMBaseData recordOf(const Kind& k)
{
    CLQDIMBaseData data(k.style, LQSizeF(15.0f, 5.0f), 30.0f);
    LQPointFArray pivots;
    const LQPointF corners[] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
    for (int i = 0; i < k.pivots; ++i)
        pivots.Add(corners[i]);
    data.SetPivotData(pivots, k.pivotLength, -90.0f);
    CLQStringArray infos;
    infos.Add(CString("first"));
    infos.Add(CString("second"));
    data.SetInfos(infos);
    data.SetPivotShow(1);
    return data;
}

TEST(CLQDIMObjectBase, EveryKindLaysOutDrawsAndSurvivesTheArchive)
{
    lqtest::TestApp();
    CLQGraphicObjectManager manager;
    MemoryDc dc(200, 200);
    for (const Kind& k : kKinds) {
        // The test owns the created object, which is not added to the manager.
        std::unique_ptr<CLQDIMObjectBase> object(manager.CreateDIMObject(k.kind));
        ASSERT_TRUE(object) << k.style;
        EXPECT_EQ(object->GetShape(), CLQGUID(k.kind));
        CLQDIMBaseData data = recordOf(k);
        object->SetDIMData(data);
        // No separate layout call is made: setting the record alone must finish the object and
        // create its points.
        EXPECT_EQ(object->IsFinished(), 1) << k.style;
        EXPECT_EQ(object->GetPointCount(), k.points) << k.style;
        LQRectF bounds;
        EXPECT_TRUE(object->GetBoundRect(bounds, 0)) << k.style;
        // Built anew in each pass, so the Graphics is gone before the memory DC it draws on. No
        // pixels are compared; drawing only has to run through.
        Gdiplus::Graphics g(dc.dc);
        object->Draw(g, 1.0f);

        CLQArchiveElement element;
        ASSERT_EQ(object->Write(&element), 1);
        // The general factory returns the base type, as a reader knowing only the GUID would use
        // it; the cast below proves that the GUID led to an annotation.
        std::unique_ptr<CLQGraphicObjectBase> read(manager.CreateObject(k.kind));
        ASSERT_TRUE(read);
        ASSERT_EQ(read->Read(&element), 1) << k.style;
        auto* back = dynamic_cast<CLQDIMObjectBase*>(read.get());
        ASSERT_TRUE(back);
        // The ID is restored from the archive, replacing whatever the new object had.
        EXPECT_EQ(back->GetID(), object->GetID());
        EXPECT_EQ(back->GetDIMData().GetStyle(), k.style);
        EXPECT_EQ(back->GetDIMData().GetInfoString(), CString("first\nsecond\n"));
        EXPECT_EQ(back->GetDIMData().GetLength(), LQSizeF(15.0f, 5.0f));
        // Equal counts are required first, as the loop indexes both objects by the same i.
        ASSERT_EQ(back->GetPointCount(), object->GetPointCount());
        for (int i = 0; i < back->GetPointCount(); ++i)
            EXPECT_EQ(back->GetPoint(i), object->GetPoint(i)) << k.style << " point " << i;

        // The clone owns its own paths and record.
        std::unique_ptr<CLQGraphicObjectBase> clone(object->GetClone());
        ASSERT_TRUE(clone);
        EXPECT_EQ(clone->GetShape(), object->GetShape());
        // The original is destroyed before the clone is used, so a path or record shared between
        // them would be a dangling one in the next two lines.
        object.reset();
        clone->PrepareDrawPath();
        EXPECT_EQ(static_cast<CLQDIMObjectBase*>(clone.get())->GetDIMData().GetStyle(), k.style);
    }
}

TEST(CLQDIMObjectBase, AnElementWithoutItsRecordDoesNotRead)
{
    lqtest::TestApp();
    CLQGraphicObjectManager manager;
    std::unique_ptr<CLQGraphicObjectBase> object(manager.CreateObject(LQGUID_DIM_RADIUS));
    CLQArchiveElement element;
    element.AddChild("DIM Object Base"); // but no "DIM Data"
    // The outer child alone is not enough: without the record inside it the read reports failure.
    EXPECT_EQ(object->Read(&element), 0);
}

TEST(CLQDIMObjectBase, DefaultStyleIsTheGreySelectableText)
{
    lqtest::TestApp();
    // Built without a manager, so the style seen here is the object's own default.
    CLQDIMObjectBase object;
    auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(object.GetObjectProperty());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetLineColor().GetValue(), Gdiplus::Color(255, 169, 169, 169).GetValue());
    EXPECT_EQ(style->GetFontColor().GetValue(), Gdiplus::Color(255, 105, 105, 105).GetValue());
    EXPECT_EQ(style->GetSelectionPenStyle().IsUse(), 1);
    EXPECT_EQ(style->GetSelectionPenStyle().GetStyle(), CLQSelectionPenStyle::SPS_COLOR);
    EXPECT_EQ(style->GetSelectionPenStyle().GetColor().GetValue(), Gdiplus::Color(255, 0, 255, 0).GetValue());
    // A fresh object has no record change pending.
    EXPECT_EQ(object.GetDIMData_NeedChangeCount(), 0);
}

} // namespace
