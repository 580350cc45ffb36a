/*
 * Checks the state of a grid cell and of the default cell, and how both are stored. The helper
 * fill gives a cell known values, expectedRecord builds the matching stream bytes by hand, and
 * expectFilled checks a cell that was read back. The stream tests compare, reload, shorten and
 * damage that record, so these three helpers must change together. The other tests cover the
 * archive form, the fallback to the grid's default cells, merging, assignment, Reset and the font
 * measurements of the default cell.
 */
#include <lquiex/CLQGridCell.h>

#include <lquiex/CLQGridDefaultCell.h>

#include "GridTestGrid.h"

#include <lqdata/CLQArchiveElement.h>

#include <mfc/CDC.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The bytes of the two identifiers differ from each other, so a swapped or shifted field shows up
// in the comparison.
const GUID kMeasure{0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
const GUID kValue{0xA0B0C0D0, 0x0102, 0x0304, {9, 10, 11, 12, 13, 14, 15, 16}};

// Little-endian bytes as the records hold them.
struct Bytes
{
    std::vector<unsigned char> v;
    void Raw(const void* p, std::size_t n)
    {
        // The bytes are copied as the host holds them in memory, so they match the record on a
        // little-endian host.
        const auto* b = static_cast<const unsigned char*>(p);
        v.insert(v.end(), b, b + n);
    }
    void I32(std::int32_t x) { Raw(&x, 4); }
    void F64(double x) { Raw(&x, 8); }
    void Guid(const GUID& g)
    {
        // The parts are written one by one, 4 + 2 + 2 + 8 = 16 bytes. The offsets in the
        // damaged-record test count on this size.
        I32(static_cast<std::int32_t>(g.Data1));
        Raw(&g.Data2, 2);
        Raw(&g.Data3, 2);
        Raw(g.Data4, 8);
    }
};

// The record of the cell that filled() makes, from field 2 on; withEntryInt false gives the 1.3 form.
Bytes expectedRecord(bool withEntryInt)
{
    Bytes b;
    // The state is stored whole as 0x103; its low bits are dropped on loading, not on saving. The
    // merge column comes before the row, although CLQCellID takes the row first.
    for (std::int32_t f :
         {1, 0x103, 1, 5, 4, 3, 9}) // hide, state, merged, merge col, merge row, order, value
        b.I32(f);
    for (std::int32_t f : {1, 2, 3, 4}) // merge range
        b.I32(f);
    b.Guid(kMeasure);
    // One measure value follows: its identifier, two doubles, the entry integer in the newer form,
    // and a counted list of unsigned numbers.
    b.I32(1);
    b.Guid(kValue);
    b.F64(1.5);
    b.F64(-2.25);
    if (withEntryInt)
        b.I32(42);
    b.I32(2);
    b.I32(7);
    b.I32(8);
    b.I32(2); // text packet "Ab"
    // Three bytes are the two letters and the terminating zero, which the length of 2 above does
    // not count.
    b.Raw("Ab", 3);
    for (std::int32_t f : {2, 0x25, 0x112233, static_cast<std::int32_t>(CLR_DEFAULT), 4})
        b.I32(f); // image, format, text colour, back colour, margin
    return b;
}

void fill(CLQGridCell& c)
{
    c.SetMeasureType(2);
    c.Show(FALSE);
    c.SetState(0x103);
    // A valid cell identifier also sets the merged flag, which is the 1 after the state in the
    // record. Row 4 and column 5 are stored as 5, 4.
    c.SetMergeCellID(CLQCellID(4, 5));
    c.SetMeasureOrder(3);
    c.SetCurrentMeasureValue(9);
    c.SetMergeRange(CLQGridCellRange(1, 2, 3, 4));
    c.SetMeasureID(kMeasure);
    CLQMeasureValueInfo v;
    v.m_guid = kValue;
    v.m_dValue1 = 1.5;
    v.m_dValue2 = -2.25;
    v.m_nValue = 42;
    v.m_arValues = {7, 8};
    c.GetMeasureValues().push_back(v);
    c.SetText("Ab");
    c.SetImage(2);
    c.SetFormat(0x25);
    c.SetTextClr(0x112233);
    // The back colour is left unset on purpose of the record, which expects CLR_DEFAULT there.
    c.SetMargin(4);
}

std::vector<unsigned char> contents(FILE* f)
{
    std::vector<unsigned char> out(static_cast<std::size_t>(std::ftell(f)));
    std::rewind(f);
    EXPECT_EQ(std::fread(out.data(), 1, out.size(), f), out.size());
    return out;
}

// Holds the first `length` bytes, which may be fewer than the vector has but not more. The caller
// closes the stream.
FILE* streamOf(const std::vector<unsigned char>& bytes, std::size_t length)
{
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, length, f);
    std::rewind(f);
    return f;
}

void expectFilled(const CLQGridCell& c, int entryInt)
{
    EXPECT_FALSE(c.IsShow());
    EXPECT_EQ(c.GetState(), 0x100u); // focused, selected and drop-highlighted do not come back
    EXPECT_TRUE(c.IsMergeWithOthers());
    EXPECT_TRUE(c.GetMergeCellID() == CLQCellID(4, 5));
    EXPECT_EQ(c.GetMeasureOrder(), 3);
    EXPECT_EQ(c.GetCurrentMeasureValue(), 9);
    EXPECT_TRUE(c.GetMergeRange() == CLQGridCellRange(1, 2, 3, 4));
    EXPECT_TRUE(c.GetMeasureID() == CLQGUID(kMeasure));
    // A failed ASSERT returns from this helper, which keeps the index below from reaching into an
    // empty list; the calling test goes on.
    ASSERT_EQ(c.GetMeasureValues().size(), 1u);
    const CLQMeasureValueInfo& v = c.GetMeasureValues()[0];
    EXPECT_TRUE(v.m_guid == CLQGUID(kValue));
    EXPECT_EQ(v.m_dValue1, 1.5);
    EXPECT_EQ(v.m_dValue2, -2.25);
    // The 1.3 record has no entry integer, so the caller passes 0 for it and 42 for the newer
    // form.
    EXPECT_EQ(v.m_nValue, entryInt);
    EXPECT_EQ(v.m_arValues, (std::vector<UINT>{7, 8}));
    EXPECT_STREQ(c.GetText(), "Ab");
    EXPECT_EQ(c.GetImage(), 2);
    EXPECT_EQ(c.GetFormat(), 0x25u);
    EXPECT_EQ(c.GetTextClr(), 0x112233u);
    EXPECT_EQ(c.GetBackClr(), CLR_DEFAULT);
    EXPECT_EQ(c.GetMargin(), 4u);
}

TEST(CLQGridCell, StreamRecordHasTheFixedBytesAndReadsBackInBothVersions)
{
    CLQGridCell cell;
    fill(cell);
    FILE* f = std::tmpfile();
    ASSERT_TRUE(cell.SaveConfig(f, 1.4f));
    Bytes expected;
    expected.I32(2); // measure type: field 1, read by the grid itself
    const Bytes rest = expectedRecord(true);
    expected.v.insert(expected.v.end(), rest.v.begin(), rest.v.end());
    EXPECT_EQ(contents(f), expected.v);
    std::fclose(f);

    for (const bool current : {true, false}) {
        // The record begins at field 2 because LoadConfig does not read the measure type.
        // SaveConfig does write it, hence the extra word in the comparison above.
        const Bytes record = expectedRecord(current);
        FILE* in = streamOf(record.v, record.v.size());
        CLQGridCell back;
        EXPECT_TRUE(back.LoadConfig(in, current ? 1.4f : 1.3f));
        expectFilled(back, current ? 42 : 0);
        // The reader must stop exactly at the end of the record, or whatever follows it in a
        // stream would be read from the wrong place.
        EXPECT_EQ(std::ftell(in), static_cast<long>(record.v.size()));
        std::fclose(in);
    }
}

TEST(CLQGridCell, DamagedStreamRecordsFailWithoutAllocatingForTheirCounts)
{
    const Bytes record = expectedRecord(true);
    // The full record has 139 bytes. Each shorter length from 0 to 138 must fail, wherever the cut
    // falls: inside a word, an identifier, the text or the trailing fields.
    for (std::size_t n = 0; n < record.v.size(); ++n) {
        FILE* in = streamOf(record.v, n);
        CLQGridCell back;
        EXPECT_FALSE(back.LoadConfig(in, 1.4f)) << n;
        std::fclose(in);
    }
    // Counts far beyond the bytes left: the value count (after 11 words and the identifier), the
    // unsigned list of the first value, and the text packet's length.
    const std::size_t valueCount = 11 * 4 + 16, listCount = valueCount + 4 + 16 + 16 + 4,
                      textLength = listCount + 4 * 3;
    for (const std::size_t at : {valueCount, listCount, textLength}) {
        std::vector<unsigned char> bad = record.v;
        // The number is positive as a signed word, so a check for negative counts would not catch
        // it; it has to be compared with what the stream can still hold.
        const std::int32_t huge = 0x7FFFFFF0;
        std::memcpy(bad.data() + at, &huge, 4);
        FILE* in = streamOf(bad, bad.size());
        CLQGridCell back;
        EXPECT_FALSE(back.LoadConfig(in, 1.4f)) << at;
        // One value may have been started before the failure in its list or in the text, but the
        // list must not have grown to the damaged count.
        EXPECT_LE(back.GetMeasureValues().size(), 1u);
        std::fclose(in);
    }
}

TEST(CLQGridCell, ArchiveRecordKeysTypesAndReadBack)
{
    CLQGridCell cell;
    fill(cell);
    CLQArchiveElement e;
    EXPECT_TRUE(cell.Write(&e));
    // The table follows the order in which Write adds the attributes, since they are looked up by
    // index below.
    const struct
    {
        const char* key;
        LQDataType type;
    } attributes[] = {{"Text", LQDT_TEXT},
                      {"Image", LQDT_INT},
                      {"Hide", LQDT_INT},
                      {"State", LQDT_ULONG},
                      {"Merge with Other", LQDT_INT},
                      {"Merge Cell Col", LQDT_INT},
                      {"Merge Cell Row", LQDT_INT},
                      {"Measure Order", LQDT_INT},
                      {"Measure ID", LQDT_GUID},
                      {"Measure Type", LQDT_INT},
                      {"Current Measure Value", LQDT_INT}};
    ASSERT_EQ(e.GetAttributeCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(e.GetAttribute(i)->GetName(), CString(attributes[i].key));
        EXPECT_EQ(e.GetAttribute(i)->GetData().GetDataType(), attributes[i].type) << attributes[i].key;
    }
    ASSERT_EQ(e.GetChildCount(), 1);
    // The merge range is a child element with attributes of its own, so it does not add to the
    // eleven counted above.
    EXPECT_EQ(e.GetChild(0)->GetName(), CString("Merge Range"));

    CLQGridCell back;
    EXPECT_TRUE(back.Read(&e));
    EXPECT_EQ(back.GetState(), 0x100u);
    EXPECT_STREQ(back.GetText(), "Ab");
    EXPECT_EQ(back.GetImage(), 2);
    EXPECT_TRUE(back.GetMergeRange() == CLQGridCellRange(1, 2, 3, 4));
    EXPECT_TRUE(back.GetMergeCellID() == CLQCellID(4, 5));
    EXPECT_TRUE(back.GetMeasureID() == CLQGUID(kMeasure));
    EXPECT_EQ(back.GetMeasureType(), 2);
    EXPECT_FALSE(back.IsShow());
    EXPECT_TRUE(back.GetMeasureValues().empty()); // not part of the archive record
    EXPECT_EQ(back.GetFormat(), 0u);              // nor the format: no grid, no default

    // Missing attributes: the text empties, the image becomes none, the rest keeps its value.
    e.RemoveAttribute("Text");
    e.RemoveAttribute("Image");
    e.RemoveAttribute("Measure Order");
    // 77 is neither the stored 3 nor the initial -1, so finding it afterwards proves that Read
    // left the field alone.
    back.SetMeasureOrder(77);
    back.Read(&e);
    EXPECT_STREQ(back.GetText(), "");
    EXPECT_EQ(back.GetImage(), -1);
    EXPECT_EQ(back.GetMeasureOrder(), 77);
    EXPECT_TRUE(back.Read(nullptr));
    EXPECT_TRUE(back.Write(nullptr));
}

TEST(CLQGridCell, DefaultsComeFromTheDefaultCellOfItsKind)
{
    lqtest::TestApp();
    // One fixed row and one fixed column give four kinds of cell: plain, row heading, column
    // heading and corner.
    TestGrid grid(3, 3, 1, 1);
    CLQGridCell* cell = grid.Cell(2, 2);
    EXPECT_EQ(cell->GetFormat(), 0x8824u);
    EXPECT_EQ(cell->GetMargin(), grid.GetDefaultCell(FALSE, FALSE)->GetMargin());
    EXPECT_STREQ(cell->GetText(), "");
    EXPECT_EQ(cell->GetFont(), grid.GetDefaultCell(FALSE, FALSE)->GetFont());
    EXPECT_EQ(cell->GetFontObject(), grid.GetDefaultCell(FALSE, FALSE)->GetFontObject());

    const struct
    {
        int row, col;
        BOOL fixedRow, fixedCol;
    } kinds[] = {{2, 2, FALSE, FALSE}, {2, 0, FALSE, TRUE}, {0, 2, TRUE, FALSE}, {0, 0, TRUE, TRUE}};
    for (const auto& k : kinds) {
        CLQGridCellBase* def = grid.GetDefaultCell(k.fixedRow, k.fixedCol);
        EXPECT_EQ(grid.Cell(k.row, k.col)->GetDefaultCell(), def);
        // Changing the default cell must show through at once, as the cell has no margin of its
        // own. The margins become 14, 12, 12 and 10.
        def->SetMargin(10 + k.row + k.col);
        EXPECT_EQ(grid.Cell(k.row, k.col)->GetMargin(), static_cast<UINT>(10 + k.row + k.col));
    }
    // Two of the margins above are equal, so they cannot show that the four default cells are
    // separate objects; the set of pointers does.
    std::set<CLQGridCellBase*> distinct;
    for (const auto& k : kinds)
        distinct.insert(grid.GetDefaultCell(k.fixedRow, k.fixedCol));
    EXPECT_EQ(distinct.size(), 4u);

    // Without a grid there is no default cell to ask, so the getters fall back to zero or null,
    // and a message to the parent returns 0.
    cell->SetGrid(nullptr);
    EXPECT_EQ(cell->GetFormat(), 0u);
    EXPECT_EQ(cell->GetMargin(), 0u);
    EXPECT_EQ(cell->GetFont(), nullptr);
    EXPECT_EQ(cell->GetDefaultCell(), nullptr);
    EXPECT_EQ(cell->SendMessageToParent(1, 2, 3), 0);
    cell->SetGrid(&grid);
    // The test grid answers 7 and keeps what it was sent in m_lastMessage, which shows that the
    // cell passes its messages on through the grid.
    EXPECT_EQ(cell->SendMessageToParent(1, 2, 3), 7);
    EXPECT_EQ(grid.m_lastMessage, std::make_pair(1002, 3));
}

TEST(CLQGridCell, MergeFlags)
{
    CLQGridCell c;
    EXPECT_FALSE(c.IsMerged());
    c.SetMergeCellID(CLQCellID(2, 3));
    EXPECT_TRUE(c.IsMergeWithOthers());
    // The flag follows the validity of the identifier: row -1 clears it, yet column 5 is stored
    // all the same.
    c.SetMergeCellID(CLQCellID(-1, 5));
    EXPECT_FALSE(c.IsMergeWithOthers());
    EXPECT_EQ(c.GetMergeCellID().col, 5);
    c.SetMergeRange(CLQGridCellRange(2, 2, 3, 3));
    EXPECT_TRUE(c.IsMerged());
    c.Show(FALSE);
    c.SetMergeCellID(CLQCellID(2, 2));
    // Undoing a merge also shows the cell again, because a cell covered by a merge may have been
    // hidden.
    c.UnMerge();
    EXPECT_TRUE(c.IsShow());
    EXPECT_FALSE(c.IsMerged());
    EXPECT_FALSE(c.IsMergeWithOthers());
    EXPECT_TRUE(c.GetMergeCellID() == CLQCellID());
}

LOGFONT fontNamed(const char* face, LONG height)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    // The name and its terminating zero must fit into the fixed array of the LOGFONT.
    std::strcpy(lf.lfFaceName, face);
    return lf;
}

TEST(CLQGridCell, AssignmentCopiesWhatIsShownAndOwnsItsFont)
{
    lqtest::TestApp();
    TestGrid grid(2, 2);
    CLQGridCell source, target;
    source.SetGrid(&grid);
    source.SetText("t");
    source.SetData(55);
    source.SetState(GVIS_MODIFIED);
    source.SetBackClr(RGB(1, 2, 3));
    const LOGFONT courier = fontNamed("Courier New", -20);
    source.SetFont(&courier);
    source.SetMeasureOrder(4);
    source.SetMergeRange(CLQGridCellRange(0, 0, 1, 1));
    source.Show(FALSE);

    // Text, data, state, colour, grid, merge range, visibility and font are carried over; the
    // measure order set above is not.
    target = source;
    EXPECT_STREQ(target.GetText(), "t");
    EXPECT_EQ(target.GetData(), 55);
    EXPECT_EQ(target.GetState(), GVIS_MODIFIED);
    EXPECT_EQ(target.GetBackClr(), RGB(1, 2, 3));
    EXPECT_EQ(target.GetGrid(), &grid);
    EXPECT_TRUE(target.GetMergeRange() == CLQGridCellRange(0, 0, 1, 1));
    EXPECT_FALSE(target.IsShow());
    EXPECT_EQ(target.GetMeasureOrder(), -1); // the binding stays with the source
    ASSERT_FALSE(target.IsDefaultFont());
    EXPECT_NE(target.GetFont(), source.GetFont()); // an own copy
    EXPECT_STREQ(target.GetFont()->lfFaceName, "Courier New");

    // Two cells' font objects are their own: both stay valid together.
    CFont* a = source.GetFontObject();
    CFont* b = target.GetFontObject();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Both fonts are read after both were created, so a second font that replaced the first would
    // be noticed.
    LOGFONT la{}, lb{};
    EXPECT_TRUE(a->GetLogFont(&la));
    EXPECT_TRUE(b->GetLogFont(&lb));
    EXPECT_EQ(la.lfHeight, -20);

    CLQGridCell plain;
    plain.SetGrid(&grid);
    // Assigning from a cell without a font drops the target's own one, and its font comes from the
    // grid's default cell again.
    target = plain;
    EXPECT_TRUE(target.IsDefaultFont());
    EXPECT_EQ(target.GetFont(), grid.GetDefaultCell(FALSE, FALSE)->GetFont());
    CLQGridCell& same = target;
    target = same; // self-assignment changes nothing
    EXPECT_TRUE(target.IsDefaultFont());

    // A default cell as target keeps its data and state.
    CLQGridDefaultCell def;
    def = source;
    EXPECT_EQ(def.GetData(), 0);
    EXPECT_EQ(def.GetState(), GVIS_READONLY);
}

TEST(CLQGridCell, ResetReturnsToDefaultsAndKeepsTheData)
{
    CLQGridCell c;
    fill(c);
    c.SetData(12);
    const LOGFONT lf = fontNamed("Arial", -12);
    c.SetFont(&lf);
    // The fields checked for defaults below were given other values by fill or SetFont, so a field
    // that Reset forgot would show.
    c.Reset();
    EXPECT_STREQ(c.GetText(), "");
    EXPECT_EQ(c.GetImage(), -1);
    EXPECT_EQ(c.GetState(), 0u);
    EXPECT_TRUE(c.IsShow());
    EXPECT_TRUE(c.IsDefaultFont());
    EXPECT_EQ(c.GetTextClr(), CLR_DEFAULT);
    EXPECT_EQ(c.GetMeasureOrder(), -1);
    EXPECT_EQ(c.GetMeasureType(), 1);
    EXPECT_TRUE(c.GetMeasureID() == CLQGUID(kMeasure)); // identifier and values stay
    EXPECT_EQ(c.GetMeasureValues().size(), 1u);
    EXPECT_EQ(c.GetData(), 12);
}

TEST(CLQGridDefaultCell, FontSetsMarginAndSizeAndTheRecordEndsWithTheSize)
{
    lqtest::TestApp();
    CLQGridDefaultCell def;
    EXPECT_EQ(def.GetFormat(), 0x8824u);
    EXPECT_EQ(def.GetTextClr(), CLR_DEFAULT);
    EXPECT_TRUE(def.IsReadOnly());
    ASSERT_NE(def.GetFont(), nullptr);

    const LOGFONT arial = fontNamed("Arial", -16);
    def.SetFont(&arial);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The cell's own font object is selected, so these extents are taken with the font that
    // SetFont measured.
    dc.SelectObject(def.GetFontObject());
    const CSize blank = dc.GetTextExtent(" ", 1), sample = dc.GetTextExtent(" XXXXXXXXXXXX ", 14);
    EXPECT_EQ(def.GetMargin(), static_cast<UINT>(blank.cx));
    EXPECT_EQ(def.GetWidth(), sample.cx);
    // The margin is one blank, the width is that of twelve X between two blanks, and the height is
    // one and a half lines in whole numbers: 21 would give 31.
    EXPECT_EQ(def.GetHeight(), sample.cy * 3 / 2);
    EXPECT_GT(def.GetWidth(), 40);
    def.SetFont(nullptr); // changes nothing
    EXPECT_STREQ(def.GetFont()->lfFaceName, "Arial");

    def.SetData(5);
    def.SetState(GVIS_SELECTED);
    // A default cell ignores both setters: its data stays 0 and its state stays read-only.
    EXPECT_EQ(def.GetData(), 0);
    EXPECT_EQ(def.GetState(), GVIS_READONLY);

    def.SetWidth(123);
    // A negative height shows that the size is stored as given, with its sign and without a lower
    // limit.
    def.SetHeight(-4);
    FILE* f = std::tmpfile();
    ASSERT_TRUE(def.SaveConfig(f, 1.4f));
    std::vector<unsigned char> bytes = contents(f);
    std::int32_t tail[2];
    // The last eight bytes are the width and then the height, after the fields that an ordinary
    // cell writes.
    std::memcpy(tail, bytes.data() + bytes.size() - 8, 8);
    EXPECT_EQ(tail[0], 123);
    EXPECT_EQ(tail[1], -4);
    std::fclose(f);

    FILE* in = streamOf(bytes, bytes.size());
    std::int32_t type = 0;
    // The leading measure type has to be consumed first, since LoadConfig starts at the field
    // after it.
    ASSERT_EQ(std::fread(&type, 4, 1, in), 1u);
    CLQGridDefaultCell back;
    EXPECT_TRUE(back.LoadConfig(in, 1.4f));
    EXPECT_EQ(back.GetWidth(), 123);
    EXPECT_EQ(back.GetHeight(), -4);
    std::fclose(in);
    // Two bytes less cut the height in half, so the common part and the width still read well and
    // the failure must come from the last word.
    FILE* cut = streamOf(bytes, bytes.size() - 2);
    std::fread(&type, 4, 1, cut);
    EXPECT_FALSE(back.LoadConfig(cut, 1.4f));
    std::fclose(cut);
}

} // namespace
