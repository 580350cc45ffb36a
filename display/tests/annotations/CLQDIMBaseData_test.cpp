/*
 * Pins down the annotation record: its stored style numbers, the landing-point rule, which fields
 * a setter touches, and its archive form alone and in an array. recordWithLines builds a filled
 * record and expectSame compares two through their getters, so the round-trip tests share one idea
 * of equality. The archive test reads into the same record several times, so its later
 * expectations depend on what the earlier reads left there.
 */
#include <lqdisplay/CLQDIMBaseData.h>

#include <lqdisplay/CLQDIMDataArray.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <gtest/gtest.h>

namespace {

CLQDIMBaseData recordWithLines(LQDIMStyle style, std::initializer_list<const char*> lines)
{
    // The record's angle (-135) and the pivot angle (33) differ on purpose in value, so mixing up
    // the two fields on a round trip shows.
    CLQDIMBaseData data(style, LQSizeF(40.0f, 3.0f), -135.0f);
    CLQStringArray infos;
    for (const char* line : lines)
        infos.Add(CString(line));
    data.SetInfos(infos);
    LQPointFArray pivots;
    pivots.Add(LQPointF(1.5f, 2.0f));
    pivots.Add(LQPointF(-4.0f, 8.25f));
    data.SetPivotData(pivots, 12.0f, 33.0f);
    data.SetPivotShow(1);
    return data;
}

void expectSame(CLQDIMBaseData& a, CLQDIMBaseData& b)
{
    EXPECT_EQ(a.GetStyle(), b.GetStyle());
    EXPECT_EQ(a.GetLength(), b.GetLength());
    EXPECT_FLOAT_EQ(a.GetAngle(), b.GetAngle());
    EXPECT_EQ(a.GetPivotPoints(), b.GetPivotPoints());
    EXPECT_FLOAT_EQ(a.GetPivotLength(), b.GetPivotLength());
    EXPECT_FLOAT_EQ(a.GetPivotAngle(), b.GetPivotAngle());
    EXPECT_EQ(a.IsPivotShow(), b.IsPivotShow());
    // The joined string ends each line with a newline, so a dropped empty line shows up here too.
    EXPECT_EQ(a.GetInfoString(), b.GetInfoString());
}

TEST(CLQDIMBaseData, StyleNumbersAreTheStoredOnes)
{
    // The style goes into the archive as this plain int, so renumbering an enumerator would make
    // existing files load as another style.
    const std::pair<LQDIMStyle, int> fixed[] = {
        {LQDIM_LABEL_POINT, 1},         {LQDIM_LABEL_FOCUS2, 7},    {LQDIM_LENGTH_ALIGNED, 51},
        {LQDIM_LENGTH_SECOND_SIDE, 55}, {LQDIM_RADIUS, 101},        {LQDIM_SEMIAXIS_B_OUTSIDE, 108},
        {LQDIM_DIAMETER, 131},          {LQDIM_AXIS_B_LEADER, 136}, {LQDIM_ARC_ANGLE, 151},
        {LQDIM_TEXT_LINE, 181},         {LQDIM_TEXT_ARC_END, 184},  {LQDIM_CIRCULARITY, 201},
        {LQDIM_CIRCULARITY_INNER, 203}, {LQDIM_STRAIGHTNESS, 221},  {LQDIM_STRAIGHTNESS_MINUS, 223}};
    for (const auto& [style, number] : fixed)
        EXPECT_EQ(static_cast<int>(style), number);
}

TEST(CLQDIMBaseData, LandingPointLies16UnitsBeyondTheSecondPoint)
{
    struct Case
    {
        LQPointF a, b, landing;
    };
    // A horizontal difference decides first: from (0,0) to (10,5) the landing is 10 + 16 = 26 at
    // the same Y. With equal X it continues vertically, 5 + 16 = 21 or 5 - 16 = -11, and two
    // coincident points go to -11 as well.
    const Case cases[] = {{{0, 0}, {10, 5}, {26, 5}},
                          {{10, 0}, {10, 5}, {10, 21}},
                          {{10, 9}, {10, 5}, {10, -11}},
                          {{20, 0}, {10, 5}, {-6, 5}},
                          {{10, 5}, {10, 5}, {10, -11}}};
    for (const Case& c : cases)
        EXPECT_EQ(CLQDIMBaseData::GetDIMPoint(c.a, c.b), c.landing) << c.a.X << "," << c.a.Y;
}

TEST(CLQDIMBaseData, SettersTouchOnlyTheirFields)
{
    CLQDIMBaseData data(LQDIM_RADIUS, 40.0f, -135.0f);
    // The constructor taking a single float leaves the height at 0.
    EXPECT_EQ(data.GetLength(), LQSizeF(40.0f, 0.0f));
    data.SetLength(LQSizeF(5.0f, 6.0f));
    // The float overload replaces the width only; the height of 6 stays.
    data.SetLength(7.0f);
    EXPECT_EQ(data.GetLength(), LQSizeF(7.0f, 6.0f));
    CLQDIMBaseData other = recordWithLines(LQDIM_TEXT_LINE, {"a"});
    // SetData takes over the style but leaves angle, pivots and lines as they were.
    data.SetData(other);
    EXPECT_EQ(data.GetStyle(), LQDIM_TEXT_LINE);
    EXPECT_FLOAT_EQ(data.GetAngle(), -135.0f);
    EXPECT_EQ(data.GetPivotPoints().GetSize(), 0);
    EXPECT_EQ(data.GetInfoString(), CString());
    data.SetPivotData(other);
    EXPECT_EQ(data.GetPivotPoints(), other.GetPivotPoints());
    EXPECT_FLOAT_EQ(data.GetPivotLength(), 12.0f);
    // The show flag does not travel with the pivots: it is 1 in other and stays 0 here.
    EXPECT_EQ(data.IsPivotShow(), 0);
    EXPECT_EQ(recordWithLines(LQDIM_TEXT_LINE, {"L = 1.0", "W = 2"}).GetInfoString(),
              CString("L = 1.0\nW = 2\n"));
}

TEST(CLQDIMBaseData, ArchiveRoundTripAndAMissingInfosChildKeepsTheLines)
{
    // The empty middle line checks that blank lines keep their place in the archive.
    CLQDIMBaseData written = recordWithLines(LQDIM_STRAIGHTNESS_MINUS, {"first", "", "third"});
    CLQDIMBaseData read;
    lqtest::ArchiveRoundTrip(written, read);
    expectSame(written, read);

    CLQArchiveElement partial;
    partial.AddAttribute(CLQDataCell(static_cast<int>(LQDIM_RADIUS)), "DIM Style");
    partial.AddAttribute(CLQDataCell(CString("not a size")), "DIM Length");
    // A partial element still reads successfully: the style is taken, the length of the wrong type
    // is skipped, and without a "DIM Infos" child the three lines remain.
    EXPECT_EQ(read.Read(&partial), 1);
    EXPECT_EQ(read.GetStyle(), LQDIM_RADIUS);
    EXPECT_EQ(read.GetLength(), written.GetLength());
    EXPECT_EQ(read.GetInfoString(), written.GetInfoString());
    EXPECT_EQ(read.Read(nullptr), 0);

    // The lines are read in element order whatever their names.
    CLQArchiveElement renamed;
    CLQArchiveElement* infos = renamed.AddChild("DIM Infos");
    infos->AddAttribute(CLQDataCell(CString("b")), "9");
    infos->AddAttribute(CLQDataCell(CString("a")), "0");
    // When the child is present its lines replace the old ones instead of being added to them.
    EXPECT_EQ(read.Read(&renamed), 1);
    EXPECT_EQ(read.GetInfoString(), CString("b\na\n"));
}

TEST(CLQDIMBaseData, DataArrayWritesOneChildPerRecordAndReadsThemBackInOrder)
{
    CLQDIMDataArray written;
    written.Add(recordWithLines(LQDIM_LENGTH_X, {"x"}));
    written.Add(recordWithLines(LQDIM_LENGTH_Y, {"y", "z"}));
    CLQArchiveElement element;
    ASSERT_EQ(written.Write(&element), 1);
    ASSERT_EQ(element.GetChildCount(), 2);
    // Children are named by their index, so the second record is "1".
    EXPECT_EQ(element.GetChild(1)->GetName(), CString("1"));

    CLQDIMDataArray read;
    // This record must be gone after the read: the size is then 2, not 3.
    read.Add(CLQDIMBaseData(LQDIM_RADIUS, 1.0f, 2.0f));
    ASSERT_EQ(read.Read(&element), 1);
    ASSERT_EQ(read.GetSize(), 2);
    for (int i = 0; i < 2; ++i)
        expectSame(read[i], written[i]);
    // Copying the array copies its records, so changing the copy's angle leaves -135 in the
    // source.
    CLQDIMDataArray copy = read;
    copy[0].SetAngle(5.0f);
    EXPECT_FLOAT_EQ(read[0].GetAngle(), -135.0f);
}

} // namespace
