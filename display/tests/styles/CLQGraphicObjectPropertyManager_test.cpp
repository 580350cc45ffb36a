/*
 * Checks the table of default properties: what it answers when empty, which class is created for
 * an object kind, which entries a setting reaches, and what survives an archive round trip. A
 * small derived manager fills the table with one entry of each property class, and the tests set
 * values through the manager and read them back from the entries. Entries are addressed by
 * position, so the order in which they are added matters.
 */
#include <lqdisplay/CLQGraphicObjectPropertyManager.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/TestApp.h>

#include <lqdata/CLQArchiveElement.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// A manager with one line, one fill and one text box default.
struct Manager : CLQGraphicObjectPropertyManager
{
    void Initialize() override
    {
        // Clearing first keeps a repeated call from doubling the entries. The kinds then give
        // index 0 the line, 1 the fill and 2 the text box property.
        RemoveAll();
        for (const GUID& kind : {LQGUID_GRAPHIC_LINE, LQGUID_GRAPHIC_BOX, LQGUID_GRAPHIC_TEXTBOX})
            GetProperties().Add(CreateProperty(kind));
    }
    CLQGraphicObjectBaseProperty* At(int i) { return GetProperties()[i]; }
};

TEST(CLQGraphicObjectPropertyManager, EmptyTableAnswersDefaults)
{
    CLQGraphicObjectPropertyManager m;
    EXPECT_EQ(m.GetDefaultLineWeight(), 1.0f);
    EXPECT_EQ(m.GetDefaultArrowStyle(), 0x10001u);
    EXPECT_EQ(m.GetDefaultTextColor().GetValue(), 0xFF000000u);
    EXPECT_EQ(m.IsUseSelectionPen(), 0);
    CHARFORMAT2A f{};
    // 77 is a marker: without a text box entry the call leaves the caller's structure unchanged.
    f.yHeight = 77;
    m.GetDefaultFontSize(f);
    EXPECT_EQ(f.yHeight, 77);
}

TEST(CLQGraphicObjectPropertyManager, CreatePropertyPicksTheClassOfTheKind)
{
    CLQGraphicObjectPropertyManager m;
    // The caller owns what CreateProperty returns until it is added to a table; creation works
    // with an empty one.
    std::unique_ptr<CLQGraphicObjectBaseProperty> length(m.CreateProperty(LQGUID_DIM_LENGTH));
    auto* text = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(length.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLineColor().GetValue(), 0xFFA9A9A9u);
    EXPECT_EQ(text->GetFontColor().GetValue(), 0xFF696969u);
    EXPECT_TRUE(text->GetID() == LQGUID_DIM_LENGTH);

    struct Case
    {
        GUID kind;
        // Comparing type_info demands the exact class, where a dynamic_cast would also accept a
        // derived one.
        const std::type_info& type;
    } cases[] = {
        {LQGUID_DIM_CIRCULARITY, typeid(CLQGraphicObjectFillProperty)},
        {LQGUID_GRAPHIC_ARC, typeid(CLQGraphicObjectLineProperty)},
        {LQGUID_GRAPHIC_TEXTBOX, typeid(CLQGraphicObjectTextBoxProperty)},
        {LQGUID_CHART_GRID, typeid(CLQGraphicObjectFillProperty)},
        {{0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}}, typeid(CLQGraphicObjectFillProperty)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CLQGraphicObjectBaseProperty> p(m.CreateProperty(c.kind));
        // Through a reference to a polymorphic object typeid gives the class actually made. The
        // last case, a made-up kind, falls back to the fill property and still keeps its
        // identifier.
        const CLQGraphicObjectBaseProperty& made = *p;
        EXPECT_EQ(typeid(made), c.type) << CLQGUID(c.kind).ToString().GetString();
        EXPECT_TRUE(p->GetID() == c.kind);
    }
}

TEST(CLQGraphicObjectPropertyManager, SettingsReachTheFittingClasses)
{
    Manager m;
    m.Initialize();
    auto* line = dynamic_cast<CLQGraphicObjectLineProperty*>(m.At(0));
    auto* fill = dynamic_cast<CLQGraphicObjectFillProperty*>(m.At(1));
    auto* text = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m.At(2));
    // All three are hidden first, to show that setting a dash style also turns the line on again.
    line->SetShow(0);
    fill->SetShowLine(0);
    text->SetShowLine(0);
    m.SetDefaultDashStyle(LQDS_DOT);
    EXPECT_EQ(line->GetDashStyle(), LQDS_DOT);
    EXPECT_EQ(fill->GetDashStyle(), LQDS_DOT);
    EXPECT_EQ(text->GetDashStyle(), LQDS_DOT);
    EXPECT_EQ(line->IsShow(), 1);
    EXPECT_EQ(fill->IsShowLine(), 1);
    EXPECT_EQ(text->IsShowLine(), 1);

    // RGB packs red in the lowest byte (0x030201), while the stored colour has alpha on top and
    // blue lowest, so the setter must reorder the bytes and make the colour opaque: 0xFF010203.
    m.SetDefaultFillColor(static_cast<DWORD>(RGB(1, 2, 3)));
    EXPECT_EQ(fill->GetFillColor().GetValue(), 0xFF010203u);
    EXPECT_EQ(fill->IsFill(), 1);
    EXPECT_EQ(text->IsFill(), 1);
    m.SetDefaultTextColor(Gdiplus::Color(0xFF00FF00u));
    EXPECT_EQ(text->GetFontColor().GetValue(), 0xFF00FF00u);
    EXPECT_EQ(m.GetDefaultTextColor().GetValue(), 0xFF00FF00u);
    // The pointers are compared: the lookup returns the table's own entry, so changes made through
    // it affect the defaults.
    EXPECT_TRUE(m.GetDefaultProperty(CLQGUID(LQGUID_GRAPHIC_BOX)) == fill);
}

TEST(CLQGraphicObjectPropertyManager, RoundTripKeepsClassesAndValues)
{
    lqtest::TestApp();
    Manager m;
    m.Initialize();
    // Both values differ from the 1.0 and 0x10001 an empty table answers, so a lost one would
    // show.
    m.SetDefaultLineWeight(3.0f);
    m.SetDefaultArrowStyle(static_cast<LQArrowStyle>(0x20002));
    Manager back;
    lqtest::ArchiveRoundTrip(m, back);
    EXPECT_EQ(back.IsLoaded(), 1);
    ASSERT_EQ(back.GetProperties().GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        const CLQGraphicObjectBaseProperty &read = *back.At(i), &written = *m.At(i);
        EXPECT_EQ(typeid(read), typeid(written));
        EXPECT_TRUE(back.At(i)->GetID() == m.At(i)->GetID());
    }
    // Each pair is cast to its own class so that the comparison of that class is used.
    EXPECT_TRUE(*dynamic_cast<CLQGraphicObjectLineProperty*>(back.At(0)) ==
                *dynamic_cast<CLQGraphicObjectLineProperty*>(m.At(0)));
    EXPECT_TRUE(*dynamic_cast<CLQGraphicObjectFillProperty*>(back.At(1)) ==
                *dynamic_cast<CLQGraphicObjectFillProperty*>(m.At(1)));
    EXPECT_TRUE(*dynamic_cast<CLQGraphicObjectTextBoxProperty*>(back.At(2)) ==
                *dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m.At(2)));

    // A failed read answers 0 and leaves the loaded entries and the loaded flag as they were.
    CLQArchiveElement empty;
    EXPECT_EQ(back.Read(&empty), 0);
    EXPECT_EQ(back.GetProperties().GetSize(), 3);
    EXPECT_EQ(back.IsLoaded(), 1);
}

} // namespace
