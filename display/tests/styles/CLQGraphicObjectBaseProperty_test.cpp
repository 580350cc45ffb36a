/*
 * Checks the chain of property classes that hold the look of a graphic object: base, line, fill
 * and text box, where a later class adds to the one before. A property may have an owner, whose
 * kind, selection and manager affect what the setters and GetPen do; the Shape helper stands in
 * for it and counts requests to rebuild the path. Pens and brushes are fetched from the property
 * and given back to it after use. The remaining tests cover fonts and resolution, copying and
 * comparing across classes, the archive, and values far out of range.
 */
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gdi/LogicalDpi.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// An owner of a chosen kind.
struct Shape : CLQGraphicObjectBase
{
    explicit Shape(const GUID& kind = GUID()) { SetShape(kind); }
    void PrepareDrawPath() override { ++prepared; }
    int prepared = 0;
};

using Gdiplus::Color;

TEST(CLQGraphicObjectBaseProperty, ChainDefaultsAndTypes)
{
    CLQGraphicObjectBaseProperty b;
    CLQGraphicObjectLineProperty l;
    CLQGraphicObjectFillProperty f;
    CLQGraphicObjectTextBoxProperty t;
    // A class adds one bit to the type of its base, 2 for line, 4 for fill and 8 for text, which
    // gives 1, 3, 7 and 15.
    EXPECT_EQ(b.GetPropertyType(), 1);
    EXPECT_EQ(l.GetPropertyType(), 3);
    EXPECT_EQ(f.GetPropertyType(), 7);
    EXPECT_EQ(t.GetPropertyType(), 15);
    EXPECT_EQ(l.GetArrowStyle(), 0x10001u);
    EXPECT_EQ(f.GetFillPattern(), -1);
    EXPECT_EQ(t.GetFillColor().GetValue(), 0xFFFFFFFFu);
    EXPECT_EQ(t.IsHitTestInner(), 1);
    EXPECT_EQ(t.GetAlignStyle(), 0x22);
    EXPECT_STREQ(t.GetLogFont().lfFaceName, "Arial");
    EXPECT_EQ(b.GetSelectionPenStyle().GetColor().GetValue(), 0xFFFF0000u);
    // Switching the fill on also makes the inside of the figure count as a hit, without a call to
    // SetHitTestInner.
    f.SetFill(1);
    EXPECT_EQ(f.IsHitTestInner(), 1);
    EXPECT_EQ(CLQGraphicObjectTextBoxProperty::ConvertAlignStyleToWin32(static_cast<LQAlignStyle>(0x24)),
              2u | 4u);
}

TEST(CLQGraphicObjectBaseProperty, ColoursKeepAlphaAndLineXorFollowsTheOwnersKind)
{
    CLQGraphicObjectBaseProperty p;
    p.SetLineColor(Color(0x80123456u));
    // RGB keeps red in the low byte, so the argument is 0x000000FF. The setter moves red to its
    // ARGB position and leaves the alpha of 0x80 alone, hence 0x80FF0000.
    p.SetLineColor(static_cast<DWORD>(RGB(255, 0, 0)));
    EXPECT_EQ(p.GetLineColor().GetValue(), 0x80FF0000u);
    p.SetLineTransparent(0x40);
    EXPECT_EQ(p.GetLineColor().GetValue(), 0x40FF0000u);
    // The new alpha also reaches the default line colour, which is black, and the selection pen,
    // whose colour starts out as 0xFFFF0000.
    EXPECT_EQ(p.GetDefaultLineColor().GetValue(), 0x40000000u);
    EXPECT_EQ(p.GetSelectionPenStyle().GetColor().GetValue(), 0x40FF0000u);

    p.SetLineColor(Color(Color::Black));
    EXPECT_EQ(p.IsLineXOR(), 1);
    const GUID circles[] = {
        LQGUID_GRAPHIC_CIRCLE,
        LQGUID_GRAPHIC_ELLIPSE,
        {0xF0519590, 0x0970, 0x4204, {0x9B, 0x7D, 0x16, 0x08, 0x59, 0x99, 0xF2, 0x22}},
        {0x6319CCE1, 0x4A8C, 0x4A78, {0x98, 0xAF, 0xED, 0xD1, 0xE5, 0x28, 0x46, 0xF9}},
        {0x4B2D7725, 0x3DDF, 0x480F, {0x88, 0xE2, 0xAE, 0x97, 0x84, 0x95, 0x1C, 0x7B}},
        {0x7BDECB46, 0xB50E, 0x4A31, {0xA1, 0x36, 0xE6, 0xC2, 0x94, 0xFA, 0x81, 0x8A}},
        {0xA4F3EE51, 0xACBD, 0x4355, {0x85, 0xBF, 0xA5, 0x78, 0x3F, 0x62, 0xB0, 0x9F}},
        {0xFA68006A, 0x47C4, 0x430C, {0x9C, 0xA0, 0x77, 0xBA, 0x65, 0x67, 0x43, 0xDD}},
        {0x28F21BB6, 0x9FCA, 0x480E, {0xBD, 0xAA, 0x1E, 0xD2, 0xA0, 0xC9, 0xBA, 0x32}},
        {0x0C3044F3, 0xDE7C, 0x4795, {0x90, 0xF8, 0x89, 0xC3, 0xD2, 0xDD, 0xAF, 0x83}},
        {0x746BA468, 0x98D5, 0x42A6, {0x8D, 0x17, 0x1D, 0x9A, 0xA7, 0x53, 0x09, 0x4E}},
    };
    for (const GUID& kind : circles) {
        Shape owner(kind);
        // The flag depends on the colour and on the owner's kind. Black is therefore set again
        // after a change of owner, and the flag is read last.
        p.SetOwner(&owner);
        p.SetLineColor(Color(Color::Black));
        EXPECT_EQ(p.IsLineXOR(), 0) << CLQGUID(kind).ToString().GetString();
    }
    Shape line(LQGUID_GRAPHIC_LINE);
    p.SetOwner(&line);
    p.SetLineColor(Color(Color::Black));
    EXPECT_EQ(p.IsLineXOR(), 1);
    // The property was declared before the line and is destroyed after it, so the owner is cleared
    // while both still exist.
    p.SetOwner(nullptr);
}

TEST(CLQGraphicObjectBaseProperty, ChangesMarkTheManagerAndFontChangesRebuildTheOwner)
{
    CLQGraphicObjectManager manager;
    Shape owner;
    owner.SetGraphicManager(&manager);
    CLQGraphicObjectTextBoxProperty t;
    t.SetOwner(&owner);
    // Clears whatever the set-up has marked, so that a later 1 comes from the setter being
    // checked.
    manager.SetModified(0);
    t.SetName("plain"); // not a change of the look
    EXPECT_EQ(manager.IsModified(), 0);
    t.SetLineWeight(2.0f);
    EXPECT_EQ(manager.IsModified(), 1);
    EXPECT_EQ(owner.prepared, 0);
    // A new size alters the shape of the text, so the owner has to rebuild its path. The line
    // weight above marked the manager but left the count at 0.
    t.SetFontSize(14);
    EXPECT_EQ(owner.prepared, 1);
    t.SetFontColor(Color(0xFF00FF00u)); // colour only: no new outline
    EXPECT_EQ(owner.prepared, 1);
    t.SetOwner(nullptr);
}

TEST(CLQGraphicObjectBaseProperty, SelectionPenOfASelectedOwner)
{
    Shape owner;
    owner.SetSelected(1);
    CLQGraphicObjectLineProperty p;
    p.SetOwner(&owner);
    p.SetLineColor(Color(0xFF00FF00u));
    p.SetLineWeight(2.0f);
    p.SetDashStyle(LQDS_DASH);

    Gdiplus::Pen* pen = p.GetPen();
    Color c;
    pen->GetColor(&c);
    EXPECT_EQ(c.GetValue(), 0xFF00FF00u);
    // By default a selected owner keeps the line's colour and dashes and gets a pen one unit
    // wider: 2 + 1 = 3.
    EXPECT_FLOAT_EQ(pen->GetWidth(), 3.0f);
    EXPECT_EQ(pen->GetDashPatternCount(), 2);
    p.DeletePen(pen);

    // This is a copy, so the new style has no effect until SetSelectionPenStyle stores it.
    CLQSelectionPenStyle s = p.GetSelectionPenStyle();
    s.SetStyle(CLQSelectionPenStyle::SPS_COLOR);
    p.SetSelectionPenStyle(s);
    pen = p.GetPen();
    pen->GetColor(&c);
    // In the colour style the selection shows by its own red instead; the width stays at the
    // line's 2 and the dashes are dropped.
    EXPECT_EQ(c.GetValue(), 0xFFFF0000u);
    EXPECT_FLOAT_EQ(pen->GetWidth(), 2.0f);
    EXPECT_EQ(pen->GetDashPatternCount(), 0); // solid while selected
    p.DeletePen(pen);

    owner.SetSelected(0);
    pen = p.GetPen();
    pen->GetColor(&c);
    EXPECT_EQ(c.GetValue(), 0xFF00FF00u);
    EXPECT_EQ(pen->GetDashPatternCount(), 2);
    p.DeletePen(pen);
    p.SetOwner(nullptr);
}

TEST(CLQGraphicObjectTextBoxProperty, FontSizesFollowTheDisplayDpi)
{
    struct Restore
    {
        // The destructor runs however the test is left, a failed ASSERT included. Otherwise the
        // forced resolution would still hold for the tests that follow.
        ~Restore() { GdiSetLogicalDpiForTest(0); }
    } restore;
    for (int dpi : {96, 120}) {
        GdiSetLogicalDpiForTest(dpi);
        CLQGraphicObjectTextBoxProperty t;
        EXPECT_EQ(t.GetFontSize(), 10) << dpi;
    }
    GdiSetLogicalDpiForTest(96);
    CLQGraphicObjectTextBoxProperty t;
    t.SetFontSize(12);
    // At 96 dpi, 12 points are 12 * 96 / 72 = 16 pixels. In a LOGFONT a negative height means the
    // height of the characters, not of the cell.
    EXPECT_EQ(t.GetLogFont().lfHeight, -16);

    CHARFORMAT2A f{};
    f.cbSize = sizeof(f);
    f.dwMask = CFM_BOLD | CFM_SIZE;
    f.dwEffects = CFE_BOLD | CFE_ITALIC;
    // The unit is the twip, 20 to a point, so 240 / 20 = 12.
    f.yHeight = 240; // 12 points
    t.SetFontItalic(1);
    t.SetCharFormat(f);
    // The call replaces the font rather than amending it: the italic set just before is gone and
    // the face name is empty. With the flags for bold and size alone the weight stays normal. With
    // bold, italic and face flagged together, as below, all three are taken over.
    EXPECT_EQ(t.GetLogFont().lfWeight, FW_NORMAL);
    EXPECT_EQ(t.GetLogFont().lfItalic, 0);
    EXPECT_EQ(t.GetLogFont().lfHeight, -16);
    EXPECT_EQ(t.GetLogFont().lfFaceName[0], 0); // no CFM_FACE
    f.dwMask = CFM_BOLD | CFM_ITALIC | CFM_FACE;
    std::strcpy(f.szFaceName, "Tahoma");
    t.SetCharFormat(f);
    EXPECT_EQ(t.IsFontBold(), 1);
    EXPECT_EQ(t.IsFontItalic(), 1);
    EXPECT_STREQ(t.GetLogFont().lfFaceName, "Tahoma");

    CHARFORMAT2A out;
    t.GetFontSize(out);
    EXPECT_EQ(out.cbSize, 84u);
    EXPECT_EQ(out.dwMask, CFM_CHARSET | CFM_FACE | CFM_SIZE);
}

TEST(CLQGraphicObjectTextBoxProperty, AssignmentCopiesThroughSettersButNotTheLabel)
{
    CLQGraphicObjectTextBoxProperty a, b;
    a.SetLabel(1);
    a.SetFontColor(Color(0xFF102030u));
    a.SetAlignStyle(static_cast<LQAlignStyle>(0x24));
    b = a;
    EXPECT_EQ(b.IsLabel(), 0);
    EXPECT_EQ(b.GetFontColor().GetValue(), 0xFF102030u);
    EXPECT_EQ(b.IsFontXOR(), 0);
    // The assignment left the label out, so it is made equal by hand before the comparison.
    b.SetLabel(1);
    EXPECT_TRUE(a == b);
    b.SetID(CLQGUID(1));
    EXPECT_TRUE(a == b); // IDs are not compared
}

TEST(CLQGraphicObjectBaseProperty, DifferentClassesCopyTheirCommonPartAndCompareUnequal)
{
    CLQGraphicObjectTextBoxProperty text;
    text.SetLineWeight(4.0f);
    text.SetFill(1);
    CLQGraphicObjectFillProperty fill;
    // The cast selects the assignment of the base class, since the two objects differ in class.
    // What both have is copied, here the weight and the fill, while the target keeps its own type,
    // 7.
    static_cast<CLQGraphicObjectBaseProperty&>(fill) = text;
    EXPECT_EQ(fill.GetLineWeight(), 4.0f);
    EXPECT_EQ(fill.IsFill(), 1);
    EXPECT_EQ(fill.GetPropertyType(), 7);

    CLQGraphicObjectBaseProperty base;
    base.SetLineWeight(2.0f);
    CLQGraphicObjectTextBoxProperty target;
    // In this direction the source knows less than the target, which keeps the rest of its values,
    // such as the font.
    static_cast<CLQGraphicObjectBaseProperty&>(target) = base;
    EXPECT_EQ(target.GetLineWeight(), 2.0f);
    EXPECT_EQ(target.GetPropertyType(), 15);
    EXPECT_STREQ(target.GetLogFont().lfFaceName, "Arial");

    CLQGraphicObjectLineProperty line;
    CLQGraphicObjectFillProperty freshFill;
    EXPECT_FALSE(static_cast<CLQGraphicObjectBaseProperty&>(line) == freshFill);
    std::unique_ptr<CLQGraphicObjectBaseProperty> clone(text.GetClone());
    EXPECT_NE(dynamic_cast<CLQGraphicObjectTextBoxProperty*>(clone.get()), nullptr);
    EXPECT_TRUE(*clone == text);
}

TEST(CLQGraphicObjectBaseProperty, RoundTripOfEveryClass)
{
    lqtest::TestApp();
    CLQGraphicObjectTextBoxProperty t, back;
    t.SetName("Label");
    t.SetComment("note");
    t.SetLineColor(Color(0x80112233u));
    t.SetLineWeight(2.5f);
    t.SetDashStyle(LQDS_DASHDOT);
    t.SetArrowStyle(static_cast<LQArrowStyle>(0x20004));
    t.SetFill(1);
    t.SetFillPattern(5);
    t.SetFillColor(Color(0x40FFEEDDu));
    t.SetLabel(1);
    t.SetFontBold(1);
    t.SetFontColor(Color(0xFF0000FFu));
    t.SetTextBackMode(2);
    t.SetAlignStyle(static_cast<LQAlignStyle>(0x0A));
    lqtest::ArchiveRoundTrip(t, back);
    EXPECT_TRUE(back == t);
    EXPECT_EQ(back.GetFillPattern(), 5);
    EXPECT_STREQ(back.GetLogFont().lfFaceName, "Arial");

    CLQGraphicObjectLineProperty l, lb;
    l.SetDashStyle(LQDS_DOT);
    l.SetShow(0);
    lqtest::ArchiveRoundTrip(l, lb);
    EXPECT_TRUE(lb == l);
}

TEST(CLQGraphicObjectBaseProperty, DamagedValuesReadAndDrawWithoutFault)
{
    lqtest::TestApp();
    CLQGraphicObjectTextBoxProperty t, back;
    LOGFONTA lf = t.GetLogFont();
    // Fills the whole array and leaves no terminating zero, so the length below is measured with
    // strnlen, which stops at 32.
    std::memset(lf.lfFaceName, 'A', sizeof(lf.lfFaceName));
    lf.lfHeight = -2000000000;
    t.SetLogFont(lf);
    t.SetLineWeight(std::nanf(""));
    t.SetFillPattern(999);
    t.SetFillColor(Gdiplus::Color(0xFFFF0000u));
    t.SetFill(1);
    lqtest::ArchiveRoundTrip(t, back);
    // The GDI font keeps at most 31 bytes of the name and its terminating zero.
    const std::size_t n = strnlen(back.GetLogFont().lfFaceName, 32);
    EXPECT_GE(n, 31u);
    EXPECT_EQ(std::strncmp(back.GetLogFont().lfFaceName, lf.lfFaceName, n), 0);

    Gdiplus::Pen* pen = back.GetPen();
    ASSERT_NE(pen, nullptr);
    // The pen does not take the stored weight as it is: a weight that is not a number gives width
    // 1, and 1e30 is cut down to kMaxLineWeight.
    EXPECT_EQ(pen->GetWidth(), 1.0f);
    back.SetLineWeight(1e30f);
    back.DeletePen(pen);
    pen = back.GetPen();
    EXPECT_EQ(pen->GetWidth(), CLQGraphicObjectBaseProperty::kMaxLineWeight);
    back.DeletePen(pen);
    back.SetLineWeight(-3.0f);
    pen = back.GetPen();

    MemoryDc m(60, 40);
    {
        // The Graphics object ends with this block, before the pen is given back and before the
        // pixels are read.
        Gdiplus::Graphics g(m.dc);
        Gdiplus::Brush* brush = back.GetBrush();
        Gdiplus::GraphicsPath box;
        box.AddRectangle(Gdiplus::RectF(5, 5, 20, 20));
        g.FillPath(brush, &box);
        g.DrawPath(pen, &box);
        back.DeleteBrush(brush);
        Gdiplus::GraphicsPath text;
        EXPECT_EQ(CLQGraphicObjectDrawUtil::GetStringPath(text, "Ab", LQRectF(0, 0, 60, 40), &back, 1, 0,
                                                          LQPointF()),
                  1);
    }
    back.DeletePen(pen);
    EXPECT_EQ(m.At(40, 35), 0u);        // untouched
    // The position (15, 15) is the middle of the square from 5 to 25. At returns red in the high
    // byte of the three, as ARGB does, and not in the low one as RGB does.
    EXPECT_EQ(m.At(15, 15), 0xFF0000u); // the unknown hatch filled solid
    // At 96 dpi, 1000 pixels are 1000 * 72 / 96 = 750 points.
    EXPECT_EQ(back.GetFontSize(), 750); // the height is bounded at 1000 pixels
}

} // namespace
