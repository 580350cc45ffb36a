/*
 * Checks the option records that carry a calculation's settings: step count, method, option bits,
 * offset, a flag for each step, and whatever each kind adds. Most tests send a record through an
 * archive element and compare either the values read back or the two stored trees. The factory
 * turns a stored type number into the matching class, and the list reader depends on it to rebuild
 * a mixed list. Copies have to be independent of their source, and assigning an object to itself
 * must leave its contents alone.
 */
#include <gaugeengine/CGEOptionDataBase.h>

#include <gaugeengine/CGEOptionDataArc.h>
#include <gaugeengine/CGEOptionDataDistance.h>
#include <gaugeengine/CGEOptionDataGage.h>
#include <gaugeengine/CGEOptionDataIntersectPoint.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/CGEOptionDataOrientation.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionDataSegmentPoint.h>
#include <gaugeengine/CGEOptionDataSlot.h>
#include <gaugeengine/CGEOptionDataTangentLine.h>
#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

TEST(CGEOptionDataBase, FreshRecordArchiveForm)
{
    CGEOptionDataBase record;
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Option");
    ASSERT_EQ(record.Write(e), 1);
    // Names and order are both part of the stored form, so reordering the writes in the record
    // breaks this check.
    const char* names[] = {"Measure Step", "Method", "Option Type", "Option", "Offset"};
    ASSERT_EQ(e->GetAttributeCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e->GetAttribute(i)->GetName(), names[i]);
    // Each local starts at a value other than the expected one, so a read that leaves it untouched
    // shows up as a failure.
    int steps = 0, method = -1, type = -1;
    unsigned long option = 1;
    LQPoint3D offset(1, 1, 1);
    EXPECT_TRUE(ReadArchiveAttribute(e, "Measure Step", steps) && steps == 1);
    EXPECT_TRUE(ReadArchiveAttribute(e, "Method", method) && method == 0);
    EXPECT_TRUE(ReadArchiveAttribute(e, "Option Type", type) && type == GEOPTION_BASE);
    EXPECT_TRUE(ReadArchiveAttribute(e, "Option", option) && option == 0);
    EXPECT_TRUE(ReadArchiveAttribute(e, "Offset", offset) && offset == LQPoint3D(0, 0, 0));
    // The flags sit in a child element, one attribute for each step, named by the step's index. A
    // fresh record has one step and therefore the single attribute "0".
    ASSERT_NE(e->GetChild("Multi Mode"), nullptr);
    EXPECT_EQ(e->GetChild("Multi Mode")->GetAttributeCount(), 1);
    EXPECT_EQ(e->GetChild("Multi Mode")->GetAttribute(0)->GetName(), "0");
    int flag = -1;
    EXPECT_TRUE(ReadArchiveAttribute(e->GetChild("Multi Mode"), "0", flag) && flag == 0);
}

TEST(CGEOptionDataBase, ReadsStepsAndFlagsByPosition)
{
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Option");
    e->AddAttribute(CLQDataCell(2), "Measure Step");
    CLQArchiveElement* modes = e->AddChild("Multi Mode");
    // The names are deliberately not indices: the reader has to go by position, so "a" is step 0
    // and "b" is step 1.
    modes->AddAttribute(CLQDataCell(1), "a");
    modes->AddAttribute(CLQDataCell(0), "b");
    modes->AddAttribute(CLQDataCell(1), "c");
    CGEOptionDataBase record;
    // Method, type, option and offset are absent here, and the read still succeeds; missing
    // attributes are no error.
    ASSERT_EQ(record.Read(e), 1);
    EXPECT_EQ(record.GetMeasureStep(), 2);
    EXPECT_EQ(record.IsMultiMode(0), 1);
    EXPECT_EQ(record.IsMultiMode(1), 0);
    // The third flag is stored as 1 but lies past the two steps, so it reads as 0.
    EXPECT_EQ(record.IsMultiMode(2), 0);
    // The question is whether every step has its flag set; "b" is 0, which is enough for a no.
    EXPECT_EQ(record.IsMultiModes(), 0);

    // Read in this order on the same record: a count beyond the bound or a missing one keeps the count.
    struct Case
    {
        int stored; // 0x7FFF: no "Measure Step" at all
        int steps;
    };
    // Traced on the one record: -3 is raised to 1, 3 is taken, then two billion, the bound plus
    // one and the missing attribute each leave the 3 in place, and the bound itself, 100, is
    // accepted. The order matters because a rejected value shows the count of the case before it.
    for (const Case c :
         {Case{-3, 1}, Case{3, 3}, Case{2000000000, 3}, Case{CGEOptionDataBase::kMaxMeasureSteps + 1, 3},
          Case{0x7FFF, 3}, Case{CGEOptionDataBase::kMaxMeasureSteps, 100}}) {
        e->RemoveAttribute("Measure Step");
        if (c.stored != 0x7FFF)
            e->AddAttribute(CLQDataCell(c.stored), "Measure Step");
        // Raises every flag first, so one left over from before the read would show as a 1 where 0
        // is expected.
        record.SetMultiModes(1);
        ASSERT_EQ(record.Read(e), 1);
        EXPECT_EQ(record.GetMeasureStep(), c.steps) << c.stored;
        // The flags come from the file, never from before the read: "b" is 0, and past "c" none is stored.
        EXPECT_EQ(record.IsMultiMode(0), 1) << c.stored;
        // Step 2 is "c", stored as 1. With 100 steps, those from 3 to 99 have nothing stored and
        // must read as 0.
        for (int step = 1; step < c.steps; ++step)
            EXPECT_EQ(record.IsMultiMode(step), step == 2 ? 1 : 0) << c.stored << " " << step;
    }
}

TEST(CGEOptionDataBase, MultiModesAndSteps)
{
    CGEOptionDataBase record;
    record.SetMeasureStep(3);
    record.SetMultiModes(1);
    EXPECT_EQ(record.IsMultiModes(), 1);
    // Setting the count clears the flags even when the count stays the same, so a caller has to
    // set the steps before the flags.
    record.SetMeasureStep(3);
    EXPECT_EQ(record.IsMultiModes(), 0);
    // The value comes first and the step second. Step 7 is outside the three steps, so the call
    // changes nothing and the query for it answers 0.
    record.SetMultiMode(1, 7);
    EXPECT_EQ(record.IsMultiMode(7), 0);
    // With no steps there is no flag that could be 0, so the question about all of them answers
    // yes.
    record.SetMeasureStep(0);
    EXPECT_EQ(record.IsMultiModes(), 1);
    // The factory hands ownership to the caller and returns null for a type it does not know, so
    // its result has to be checked before use.
    std::unique_ptr<CGEOptionDataBase> made(CGEOptionDataBase::CreateOptionData(GEOPTION_BASE));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CGEOptionDataBase::CreateOptionData(static_cast<GEOptionType>(-1)), nullptr);
}

TEST(CGEOptionDataPtrArray, SkipsKindsItCannotMake)
{
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Options");
    CGEOptionDataBase first;
    first.SetCalcMethod(2);
    first.Write(e->AddChild("0"));
    // No kind answers to type 12. The entry stands between two good ones to show that reading goes
    // on after it.
    e->AddChild("1")->AddAttribute(CLQDataCell(12), "Option Type");
    CGEOptionDataBase last;
    last.SetOffset(LQPoint3D(1, 2, 3));
    last.Write(e->AddChild("2"));
    CGEOptionDataPtrArray list;
    ASSERT_EQ(list.Read(e), 1);
    // The skipped entry leaves no gap: the child "2" becomes list[1], so positions in the list
    // need not match the stored names.
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0]->GetCalcMethod(), 2);
    EXPECT_EQ(list[1]->GetOffset(), LQPoint3D(1, 2, 3));
    CGEOptionDataPtrArray copy;
    copy = list;
    // Assignment clones the records. Each list therefore has its own set, and both need their
    // DeleteAll; with shared pointers the second call would free the same records again.
    EXPECT_NE(copy[0], list[0]);
    copy.DeleteAll();
    list.DeleteAll();
    CLQArchiveManager empty;
    // An element without children reports 0, unlike the list above, where an entry was skipped and
    // the read still returned 1.
    EXPECT_EQ(list.Read(empty.AddRootElement("Options")), 0);
}

// The stored bytes of a value (the cells' own comparison looks only at whether both hold data).
std::string storedBytes(const CLQDataCell& cell)
{
    // The stream allocates the buffer and sets both variables when it is closed, so the close must
    // come before they are read, and the buffer must be released with free. The string is built
    // with the size because the bytes may contain zeros.
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&buffer, &size);
    cell.Write(f);
    std::fclose(f);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

// Same names, attributes (name and stored bytes) and children, in the same order, at every depth.
bool sameTree(CLQArchiveElement* a, CLQArchiveElement* b)
{
    // Comparing the counts first makes every index below valid in both trees. A null on either
    // side counts as a difference, even when both are null.
    if (!a || !b || a->GetName() != b->GetName() || a->GetAttributeCount() != b->GetAttributeCount() ||
        a->GetChildCount() != b->GetChildCount())
        return false;
    for (int i = 0; i < a->GetAttributeCount(); ++i)
        if (a->GetAttribute(i)->GetName() != b->GetAttribute(i)->GetName() ||
            storedBytes(a->GetAttribute(i)->GetData()) != storedBytes(b->GetAttribute(i)->GetData()))
            return false;
    for (int i = 0; i < a->GetChildCount(); ++i)
        if (!sameTree(a->GetChild(i), b->GetChild(i)))
            return false;
    return true;
}

// Wraps a filler for one kind so that the table can hold fillers of every kind under one
// signature. The cast to a reference throws std::bad_cast if the factory made some other class, so
// a wrong object cannot pass unnoticed. Kind has to be given explicitly, since it cannot be
// deduced from a lambda.
template <class Kind> std::function<void(CGEOptionDataBase&)> fillAs(std::function<void(Kind&)> fill)
{
    return [fill](CGEOptionDataBase& record) { fill(dynamic_cast<Kind&>(record)); };
}

// Works on any kind that has the two source slots. The two types differ, so slots swapped on the
// way through the archive would be noticed.
void fillSources(auto& r)
{
    r.SetObjectType(GEOBJECT_CIRCLE, 0);
    r.SetObjectType(GEOBJECT_ARC, 1);
}

TEST(CGEOptionDataBase, EveryKindRoundTripsAndClones)
{
    // One row of two values and one empty row: the empty row has to survive as a row, or the
    // matrix would come back shorter.
    CGEInt2DArray matrix;
    CLQIntArray row;
    row.Add(2);
    row.Add(0);
    matrix.Add(row);
    matrix.Add(CLQIntArray());
    struct Case
    {
        GEOptionType type;
        // A reference, because std::type_info cannot be copied.
        const std::type_info& cls;
        // The step count a fresh record of the kind starts with: 4 for the rectangle and the slot,
        // 1 for the others.
        int steps;
        std::function<void(CGEOptionDataBase&)> fill;
    };
    const Case cases[] = {
        {GEOPTION_BASE, typeid(CGEOptionDataBase), 1, [](CGEOptionDataBase&) {}},
        {GEOPTION_SEGMENT_POINT, typeid(CGEOptionDataSegmentPoint), 1,
         fillAs<CGEOptionDataSegmentPoint>([](auto& r) {
             // Away from the defaults of 0.5 and 180, so a field that was not stored would come
             // back different.
             r.SetSegmentRatio(0.25);
             r.SetSegmentAngle(45.0);
         })},
        {GEOPTION_INTERSECT_POINT, typeid(CGEOptionDataIntersectPoint), 1,
         fillAs<CGEOptionDataIntersectPoint>([](auto& r) {
             fillSources(r);
             r.SetCount(2);
             r.SetIndex(1);
         })},
        {GEOPTION_RECTANGLE, typeid(CGEOptionDataRectangle), 4,
         fillAs<CGEOptionDataRectangle>([&matrix](auto& r) { r.SetPointOrder2Ds(matrix); })},
        {GEOPTION_SLOT, typeid(CGEOptionDataSlot), 4,
         fillAs<CGEOptionDataSlot>([&matrix](auto& r) { r.SetPointOrder2Ds(matrix); })},
        {GEOPTION_ARC, typeid(CGEOptionDataArc), 1,
         fillAs<CGEOptionDataArc>([&row](auto& r) { r.SetPointOrders(row); })},
        {GEOPTION_DISTANCE, typeid(CGEOptionDataDistance), 1, fillAs<CGEOptionDataDistance>([](auto& r) {
             fillSources(r);
             r.SetCount(3);
         })},
        {GEOPTION_GAGE, typeid(CGEOptionDataGage), 1,
         fillAs<CGEOptionDataGage>([](auto& r) { r.SetGageDistance(1.5); })},
        {GEOPTION_LINE, typeid(CGEOptionDataLine), 1, fillAs<CGEOptionDataLine>([](auto& r) {
             fillSources(r);
             r.SetTangentAngle(30.0);
         })},
        {GEOPTION_TANGENT_LINE, typeid(CGEOptionDataTangentLine), 1,
         fillAs<CGEOptionDataTangentLine>([](auto& r) {
             fillSources(r);
             r.SetCount(4);
             r.SetIndex(3);
         })},
        {GEOPTION_ORIENTATION, typeid(CGEOptionDataOrientation), 1,
         fillAs<CGEOptionDataOrientation>([](auto& r) {
             r.SetDatumLength(10.0);
             r.SetDatumAngle(120.0);
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<CGEOptionDataBase> source(CGEOptionDataBase::CreateOptionData(c.type));
        ASSERT_NE(source, nullptr);
        // Applied to this reference, typeid gives the class of the object itself; applied to the
        // smart pointer it would give the pointer's type.
        const CGEOptionDataBase& made = *source;
        EXPECT_EQ(typeid(made), c.cls);
        EXPECT_EQ(source->GetOptionType(), c.type);
        EXPECT_EQ(source->GetMeasureStep(), c.steps);
        // The count goes first: it clears the flags, and step 1 exists only once there are two
        // steps.
        source->SetMeasureStep(2);
        source->SetMultiMode(1, 1);
        source->SetCalcMethod(3);
        source->SetOption(0x1010);
        source->SetOffset(LQPoint3D(1.0, -2.0, 0.5));
        // The kind's own fields come on top of the common ones, so one round trip covers both.
        c.fill(*source);

        CLQArchiveManager archive;
        CLQArchiveElement* stored = archive.AddRootElement("Option");
        ASSERT_EQ(source->Write(stored), 1);
        std::unique_ptr<CGEOptionDataBase> read(CGEOptionDataBase::CreateOptionData(c.type));
        ASSERT_EQ(read->Read(stored), 1);
        ASSERT_EQ(read->Read(stored), 1); // a second read replaces, never appends
        // Every root carries the same name because sameTree compares the names of the roots as
        // well.
        CLQArchiveElement* again = archive.AddRootElement("Option");
        read->Write(again);
        EXPECT_TRUE(sameTree(stored, again));

        std::unique_ptr<CGEOptionDataBase> clone(source->GetClone());
        const CGEOptionDataBase& cloneRef = *clone;
        EXPECT_EQ(typeid(cloneRef), c.cls);
        // The alias makes the next line a self-assignment. An assignment that emptied its target
        // before copying would lose the point orders here, and the comparison below would show it.
        CGEOptionDataBase& self = *clone;
        self = *clone;
        CLQArchiveElement* cloned = archive.AddRootElement("Option");
        clone->Write(cloned);
        // One comparison covers both the clone and its self-assignment, measured against what the
        // source wrote.
        EXPECT_TRUE(sameTree(stored, cloned));
    }
}

TEST(CGEOptionDataBase, KindOperations)
{
    CGEOptionDataIntersectPoint intersect;
    CGEOptionDataTangentLine tangent;
    CGEOptionDataDistance distance;
    CGEOptionDataLine line;
    // The slots are 0 and 1. Writes to 2 and -1 must be ignored and a read of 2 answers
    // GEOBJECT_NONE; slot 1, never set, must still be GEOBJECT_NONE, which shows that neither
    // write spilled into it.
    auto outOfRange = [](auto& r) {
        r.SetObjectType(GEOBJECT_LINE, 0);
        r.SetObjectType(GEOBJECT_CIRCLE, 2);
        r.SetObjectType(GEOBJECT_CIRCLE, -1);
        EXPECT_EQ(r.GetObjectType(0), GEOBJECT_LINE);
        EXPECT_EQ(r.GetObjectType(1), GEOBJECT_NONE);
        EXPECT_EQ(r.GetObjectType(2), GEOBJECT_NONE);
    };
    outOfRange(intersect);
    outOfRange(tangent);
    outOfRange(distance);
    outOfRange(line);

    struct Pair
    {
        GEObjectType first, second;
        int lineDistance;
    };
    // In these pairs a distance element counts as a line, so two distances qualify just as a line
    // and a distance do. A circle on one side or two empty slots do not.
    for (const Pair p :
         {Pair{GEOBJECT_LINE, GEOBJECT_DISTANCE, 1}, Pair{GEOBJECT_DISTANCE, GEOBJECT_DISTANCE, 1},
          Pair{GEOBJECT_LINE, GEOBJECT_CIRCLE, 0}, Pair{GEOBJECT_NONE, GEOBJECT_NONE, 0}}) {
        distance.SetObjectType(p.first, 0);
        distance.SetObjectType(p.second, 1);
        EXPECT_EQ(distance.IsLineDistance() != 0, p.lineDistance == 1) << p.first << " " << p.second;
    }

    std::unique_ptr<CGEOptionDataBase> made(CGEOptionDataBase::CreateOptionData(GEOPTION_ORIENTATION));
    auto* orientation = dynamic_cast<CGEOptionDataOrientation*>(made.get());
    ASSERT_NE(orientation, nullptr);
    EXPECT_EQ(orientation->GetDatumLength(), 0.0);
    EXPECT_EQ(orientation->GetDatumAngle(), 0.0);
    // Type 11 has no class either, so the caller gets null and not a plain base record.
    EXPECT_EQ(CGEOptionDataBase::CreateOptionData(static_cast<GEOptionType>(11)), nullptr);

    // Fields never set keep their defaults through the archive.
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Option");
    CGEOptionDataSegmentPoint().Write(e);
    CGEOptionDataSegmentPoint segment;
    // Moves the ratio off its default before the read, so the 0.5 expected below has to come out
    // of the archive.
    segment.SetSegmentRatio(0.9);
    ASSERT_EQ(segment.Read(e), 1);
    EXPECT_EQ(segment.GetSegmentRatio(), 0.5);
    EXPECT_EQ(segment.GetSegmentAngle(), 180.0);
}

TEST(CGEOptionDataRectangle, PointOrderRowsReadByPosition)
{
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Option");
    // Supplies the common attributes from a plain record; the rows are then added by hand beside
    // them.
    CGEOptionDataBase().Write(e);
    CLQArchiveElement* rows = e->AddChild("Point Order 2D");
    // Rows of different lengths, 2, 1, 3 and 0, so a reader that assumed a fixed width or dropped
    // the empty row would fail.
    const std::vector<std::vector<int>> expected = {{0, 1}, {2}, {3, 4, 5}, {}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        CLQIntArray r;
        for (int v : expected[i])
            r.Add(v);
        WriteArchiveIndexedAttribute(rows, static_cast<int>(i), r);
    }
    CGEOptionDataRectangle rectangle;
    // The second pass reads into a record that is already filled: the size must stay 4, where
    // appending would give 8.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(rectangle.Read(e), 1);
        CGEInt2DArray& m = rectangle.GetPointOrder2Ds();
        ASSERT_EQ(m.GetSize(), 4) << pass;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // GetSize is signed and the vector's size is not; the cast keeps the comparison within
            // one signedness.
            ASSERT_EQ(m[i].GetSize(), static_cast<INT_PTR>(expected[i].size()));
            for (std::size_t j = 0; j < expected[i].size(); ++j)
                EXPECT_EQ(m[i][j], expected[i][j]);
        }
    }
    // The stored "Option Type" of the plain record (0) is read like any other value.
    EXPECT_EQ(rectangle.GetOptionType(), GEOPTION_BASE);
}

TEST(CGEOptionDataPtrArray, ListOfKindsAndSelfAssignment)
{
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Options");
    CGEOptionDataLine().Write(e->AddChild("0"));
    e->AddChild("1")->AddAttribute(CLQDataCell(12), "Option Type");
    CGEOptionDataArc().Write(e->AddChild("2"));
    CGEOptionDataPtrArray list;
    ASSERT_EQ(list.Read(e), 1);
    // The type stored in each child decides the class, so the line and the arc come back as
    // themselves on either side of the unknown entry.
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_NE(dynamic_cast<CGEOptionDataLine*>(list[0]), nullptr);
    EXPECT_NE(dynamic_cast<CGEOptionDataArc*>(list[1]), nullptr);

    // Self-assignment through an alias: a list that deleted its records before cloning them would
    // be left with nothing to copy. Both entries have to survive, with their kind.
    CGEOptionDataPtrArray& same = list;
    list = same;
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0]->GetOptionType(), GEOPTION_LINE);
    list.DeleteAll();

    CGEInt2DArray matrix;
    CLQIntArray row;
    row.Add(7);
    matrix.Add(row);
    // The same rule for the matrix of point orders: the row and its value must outlive an
    // assignment to itself.
    CGEInt2DArray& alias = matrix;
    matrix = alias;
    ASSERT_EQ(matrix.GetSize(), 1);
    EXPECT_EQ(matrix[0][0], 7);
}

} // namespace
