/*
 * Feeds small drawings to GEScreenDXF and checks its pass or refuse result together with the copy
 * it writes. A test joins record lists, the GEDXFTest writers turn them into ASCII or binary
 * bytes, and the screened text is split back into records to be searched by code and exact value
 * text. A refusal has to leave the copy empty, while a drawing with a wrong count or an open
 * sequence can pass and come out repaired. The tests share no state of their own and can run in
 * any order.
 */
#include "../../src/dxf/GEDXFScreen.h"

#include "GEDXFTestDrawing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The records of a screened copy, as pairs of lines.
GEDXFTestRecords Records(const std::string& text)
{
    // Takes a code line and a value line per turn, so the text has to end in a newline after a
    // value. std::stoi throws on a code line that holds no number, which fails the test.
    GEDXFTestRecords out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t a = text.find('\n', pos), b = text.find('\n', a + 1);
        out.push_back({std::stoi(text.substr(pos, a - pos)), text.substr(a + 1, b - a - 1)});
        pos = b + 1;
    }
    return out;
}

// Compares values as text, so "0" does not match "0.000000".
int Count(const GEDXFTestRecords& records, int code, const std::string& value)
{
    int n = 0;
    for (const GEDXFTestRecord& r : records)
        n += r.code == code && r.value == value ? 1 : 0;
    return n;
}

// Gives the first match, or an empty string when no record has the code.
std::string Value(const GEDXFTestRecords& records, int code)
{
    for (const GEDXFTestRecord& r : records)
        if (r.code == code)
            return r.value;
    return {};
}

// The count is written as given, whatever the number of vertices, so the two can disagree. Vertex
// i lies at (i, i * i): three vertices are (0, 0), (1, 1) and (2, 4), and just the first has x
// "0".
GEDXFTestRecords LWPolyline(const std::string& count, int vertices)
{
    GEDXFTestRecords r{{0, "LWPOLYLINE"}, {8, "0"}, {90, count}, {70, "1"}};
    for (int i = 0; i < vertices; ++i)
        r = r + GEDXFTestRecords{{10, std::to_string(i)}, {20, std::to_string(i * i)}};
    return r;
}

TEST(GEDXFScreen, PassesWellFormedDrawingsInBothFormsAsTheSameAsciiCopy)
{
    const GEDXFTestRecords file = GEDXFTestFile(GEDXFTestLine(1, 2, 3, 4) + GEDXFTestPoint(5, 6));
    std::string ascii, binary;
    ASSERT_TRUE(GEScreenDXF(GEDXFTestAscii(file), ascii));
    ASSERT_TRUE(GEScreenDXF(GEDXFTestBinary(file), binary));
    // Equal text means numbers are written anew: the ASCII input says "1.000000" where the binary
    // one holds a double, and both have to come out alike.
    EXPECT_EQ(ascii, binary);
    const GEDXFTestRecords out = Records(ascii);
    EXPECT_EQ(Count(out, 0, "LINE"), 1);
    EXPECT_EQ(Count(out, 0, "POINT"), 1);
    EXPECT_EQ(out.back().value, "EOF");
    // Windows line ends, comments and blanks before the codes read the same.
    std::string crlf;
    // The last comment pair lands after EOF, so the screen also has to accept text that follows
    // the end.
    for (const GEDXFTestRecord& r : file)
        crlf += "  " + std::to_string(r.code) + "\r\n" + r.value + "\r\n999\r\na comment\r\n";
    std::string fromCrlf;
    ASSERT_TRUE(GEScreenDXF(crlf, fromCrlf));
    EXPECT_EQ(fromCrlf, ascii);
}

TEST(GEDXFScreen, RefusesWhatIsNoWellFormedStreamOrTooLarge)
{
    const std::string good = GEDXFTestAscii(GEDXFTestFile(GEDXFTestPoint(1, 2)));
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    // 70000 is past the 16-bit limit of 32767. The random bytes give their length because they
    // hold a zero byte, where a plain C string would end. The last case is one byte over
    // kGEDXFMaxBytes.
    const Case cases[] = {
        {"empty", ""},
        {"truncated before EOF", good.substr(0, good.size() / 2)},
        {"a value missing at the end", good.substr(0, good.find("EOF")) + ""},
        {"not a number for a coordinate", GEDXFTestAscii(GEDXFTestFile({{0, "POINT"}, {10, "nan"}}))},
        {"a coordinate with trailing text", GEDXFTestAscii(GEDXFTestFile({{0, "POINT"}, {10, "1.5abc"}}))},
        {"a group code that is no number", "X\nSECTION\n" + good},
        {"a number longer than dime's buffer",
         GEDXFTestAscii(GEDXFTestFile({{0, "POINT"}, {10, std::string(600, '7')}}))},
        {"a line longer than dime's buffer",
         GEDXFTestAscii(GEDXFTestFile({{0, "POINT"}, {8, std::string(5000, 'L')}}))},
        {"a 16-bit value out of range", GEDXFTestAscii(GEDXFTestFile({{0, "LWPOLYLINE"}, {70, "70000"}}))},
        {"random bytes", std::string("\x93\x01\xff\x00garbage\n\n\x7f", 14)},
        {"a binary file cut inside a double",
         GEDXFTestBinary(GEDXFTestFile(GEDXFTestPoint(1, 2))).substr(0, 60)},
        {"more than 64 MiB", std::string(kGEDXFMaxBytes + 1, ' ')},
    };
    for (const Case& c : cases) {
        // Starts filled, so the check for an empty copy shows that a refusal clears it.
        std::string out = "left over";
        EXPECT_FALSE(GEScreenDXF(c.bytes, out)) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
    }
}

TEST(GEDXFScreen, TheLWPolylineCountIsTheVerticesTheRecordsGive)
{
    struct Case
    {
        std::string declared;
        int vertices;
        std::string count;
    };
    // The expected count is the smaller of the declared one and the vertices present, but not
    // below zero: 2000000000 with 3 vertices gives 3, 2 with 5 gives 2, and -4 gives 0.
    for (const Case& c :
         {Case{"2000000000", 3, "3"}, Case{"2", 5, "2"}, Case{"-4", 3, "0"}, Case{"3", 3, "3"}}) {
        std::string out;
        ASSERT_TRUE(GEScreenDXF(GEDXFTestAscii(GEDXFTestFile(LWPolyline(c.declared, c.vertices))), out));
        const GEDXFTestRecords records = Records(out);
        EXPECT_EQ(Value(records, 90), c.count) << c.declared;
        // Vertex 0 stands for the rest here: with a count of 0 its record has to be gone too,
        // otherwise it is there once.
        EXPECT_EQ(Count(records, 10, "0"), c.count == "0" ? 0 : 1) << c.declared;
        // The count comes before the first vertex, as dime needs it.
        std::size_t count = 0, first = records.size();
        // Without a vertex, first stays at records.size(), so the order check still holds for the
        // -4 case.
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].code == 90)
                count = i;
            if (records[i].code == 10 && first == records.size())
                first = i;
        }
        EXPECT_LT(count, first) << c.declared;
    }
}

TEST(GEDXFScreen, EndsOpenPolylinesAndBlocksAndDropsWhatTheImportDoesNotTake)
{
    const GEDXFTestRecords vertex{{0, "VERTEX"}, {10, "1"}, {20, "2"}};
    // The POLYLINE has no SEQEND and is cut short by the TEXT, and the BLOCK runs into ENDSEC
    // without an ENDBLK.
    const GEDXFTestRecords file = GEDXFTestFile(
        vertex + GEDXFTestRecords{{0, "POLYLINE"}, {70, "0"}} + vertex + vertex +
            GEDXFTestRecords{{0, "TEXT"}, {1, "x"}} +
            GEDXFTestRecords{{0, "INSERT"}, {66, "1"}, {2, "B"}, {0, "ATTRIB"}, {1, "a"}, {0, "SEQEND"}},
        GEDXFTestRecords{{0, "BLOCK"}, {2, "B"}, {70, "0"}, {10, "0"}, {20, "0"}} + GEDXFTestPoint(0, 0));
    std::string out;
    ASSERT_TRUE(GEScreenDXF(GEDXFTestAscii(file), out));
    const GEDXFTestRecords r = Records(out);
    EXPECT_EQ(Count(r, 0, "VERTEX"), 2); // the stray one before the POLYLINE is gone
    EXPECT_EQ(Count(r, 0, "SEQEND"), 1); // the POLYLINE's, added; the INSERT's went with its ATTRIB
    EXPECT_EQ(Count(r, 0, "ENDBLK"), 1); // the block ended at its section's end
    EXPECT_EQ(Count(r, 0, "TEXT"), 0);
    EXPECT_EQ(Count(r, 0, "ATTRIB"), 0);
    // The input has 66 on the INSERT alone, and none on the POLYLINE.
    EXPECT_EQ(Count(r, 66, "1"), 1); // the POLYLINE's vertices follow
}

TEST(GEDXFScreen, BoundsEntitiesWithInsertsAndRepeatsExpanded)
{
    auto points = [](int n) {
        GEDXFTestRecords r;
        for (int i = 0; i < n; ++i) {
            const GEDXFTestRecords point = GEDXFTestPoint(i, 0);
            // Appends in place, since operator+ would copy the whole list again for each of up to
            // 20001 points.
            r.insert(r.end(), point.begin(), point.end());
        }
        return r;
    };
    auto insert = [](const char* block, int columns, int rows) {
        return GEDXFTestRecords{{0, "INSERT"},
                                {2, block},
                                {10, "0"},
                                {20, "0"},
                                {70, std::to_string(columns)},
                                {71, std::to_string(rows)}};
    };
    auto block = [](const char* name, const GEDXFTestRecords& body) {
        return GEDXFTestRecords{{0, "BLOCK"}, {2, name}, {70, "0"}, {10, "0"}, {20, "0"}} + body +
               GEDXFTestRecords{{0, "ENDBLK"}};
    };
    struct Case
    {
        const char* what;
        GEDXFTestRecords entities, blocks;
        bool passes;
    };
    // 100 points in 10 x 10 repeats make 10 000, within the bound. In 20 x 10 they make 20 000,
    // which passes as plain points but not here, so the inserts count as well; 200 x 200 inserts
    // of an empty block fail for the same reason. 32000 stays below the 16-bit limit, so that
    // refusal comes from the bound and not from the value's range.
    const Case cases[] = {
        {"20 000 points", points(20000), {}, true},
        {"20 001 points", points(20001), {}, false},
        {"a block of 100 points in 10 x 10 repeats", insert("A", 10, 10), block("A", points(100)), true},
        {"a block of 100 points in 20 x 10 repeats", insert("A", 20, 10), block("A", points(100)), false},
        {"nested inserts of empty blocks", insert("A", 200, 1),
         block("A", insert("B", 200, 1)) + block("B", GEDXFTestRecords{}), false},
        {"a block inserting itself", insert("A", 1, 1), block("A", insert("A", 1, 1) + points(2)), true},
        {"a huge repeat of a block inserting itself", insert("A", 32000, 32000),
         block("A", insert("A", 1, 1)), false},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(GEScreenDXF(GEDXFTestAscii(GEDXFTestFile(c.entities, c.blocks)), out), c.passes) << c.what;
    }
}

TEST(GEDXFScreen, NonFiniteBinaryNumbersGoOverAsFarAwayCoordinates)
{
    std::string out;
    ASSERT_TRUE(
        GEScreenDXF(GEDXFTestBinary(GEDXFTestFile(
                        GEDXFTestPoint(0, 0) + GEDXFTestRecords{{0, "POINT"}, {10, "nan"}, {20, "1e300"}})),
                    out));
    // The newlines on both sides make the search match whole lines. 1e300 is finite but beyond a
    // float's range, and comes out as the same 1e+30 as the NaN.
    EXPECT_NE(out.find("\n10\n1e+30\n"), std::string::npos);
    EXPECT_NE(out.find("\n20\n1e+30\n"), std::string::npos);
}

} // namespace
