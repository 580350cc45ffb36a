// Writes DXF drawings for the import fuzz target into the folder given: every entity kind the import takes,
// in ASCII and binary, blocks with rotated, scaled and repeated inserts, nested and self-inserting blocks,
// polylines with and without their SEQEND, a grid insert of many cells, and drawings the screen refuses.

#include "../measure/tests/dxf/GEDXFTestDrawing.h"

#include <testsupport/FuzzSupport.h>

#include <string>

namespace {

GEDXFTestRecords AllKinds()
{
    return GEDXFTestPoint(1, 2) + GEDXFTestLine(0, 0, 3, 4) +
           GEDXFTestRecords{{0, "CIRCLE"}, {8, "0"}, {10, "2"}, {20, "2"}, {30, "0"}, {40, "1"}} +
           GEDXFTestRecords{{0, "ARC"}, {10, "2"}, {20, "2"}, {40, "1"}, {50, "300"}, {51, "100"}} +
           GEDXFTestRecords{{0, "ELLIPSE"}, {10, "1"},   {20, "1"}, {11, "0.5"},
                            {21, "0.2"},    {40, "0.5"}, {41, "0"}, {42, "6.283185307"}} +
           GEDXFTestRecords{{0, "LWPOLYLINE"}, {90, "3"}, {70, "1"}, {10, "0"}, {20, "0"},
                            {10, "1"},         {20, "0"}, {10, "1"}, {20, "1"}} +
           GEDXFTestRecords{{0, "POLYLINE"}, {66, "1"},     {70, "0"}, {0, "VERTEX"}, {10, "0"},
                            {20, "0"},       {0, "VERTEX"}, {10, "1"}, {20, "1"},     {0, "SEQEND"}};
}

GEDXFTestRecords Block(const char* name, const GEDXFTestRecords& body)
{
    return GEDXFTestRecords{{0, "BLOCK"}, {2, name}, {70, "0"}, {10, "0.5"}, {20, "0"}, {3, name}} + body +
           GEDXFTestRecords{{0, "ENDBLK"}};
}

GEDXFTestRecords Insert(const char* name, const char* angle, const char* columns, const char* rows)
{
    return {{0, "INSERT"}, {2, name},     {10, "3"},  {20, "1"},   {41, "2"}, {42, "0.5"},
            {50, angle},   {70, columns}, {71, rows}, {44, "1.5"}, {45, "2"}};
}

} // namespace

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        auto write = [&folder](const char* name, const std::string& bytes) {
            lqfuzz::WriteFile(folder + "/" + name, bytes.data(), bytes.size());
        };
        const GEDXFTestRecords kinds = GEDXFTestFile(AllKinds());
        write("kinds.dxf", GEDXFTestAscii(kinds));
        write("kinds-binary.dxf", GEDXFTestBinary(kinds));
        // Every entity becomes a measure program, so the blocks hold two kinds and repeat little: what a
        // block does to its entities is the same for all of them.
        const GEDXFTestRecords body =
            GEDXFTestLine(0, 0, 3, 4) + GEDXFTestRecords{{0, "CIRCLE"}, {10, "2"}, {20, "2"}, {40, "1"}};
        const GEDXFTestRecords blocks = Block("A", body) + Block("B", Insert("A", "45", "2", "1")) +
                                        Block("S", Insert("S", "0", "1", "1") + GEDXFTestLine(0, 0, 1, 0));
        write("blocks.dxf",
              GEDXFTestAscii(GEDXFTestFile(Insert("A", "90", "1", "1") + Insert("B", "30", "1", "2") +
                                               Insert("S", "0", "1", "1") + Insert("missing", "0", "1", "1"),
                                           blocks)));
        write("blocks-binary.dxf", GEDXFTestBinary(GEDXFTestFile(Insert("B", "10", "2", "1"), blocks)));
        // A one-line block inserted over a grid: a thousand measures from a few hundred bytes. The grid of 80
        // columns and 25 rows that once timed the target out waits for the measure lookups that are not
        // linear per measure; until then it would be the slowest seed of every replay.
        write("grid-insert-binary.dxf",
              GEDXFTestBinary(
                  GEDXFTestFile(Insert("A", "0", "40", "25"), Block("A", GEDXFTestLine(0, 0, 3, 4)))));
        write("open-polyline.dxf", GEDXFTestAscii(GEDXFTestFile({{0, "POLYLINE"},
                                                                 {66, "1"},
                                                                 {70, "1"},
                                                                 {0, "VERTEX"},
                                                                 {10, "0"},
                                                                 {20, "0"},
                                                                 {0, "VERTEX"},
                                                                 {10, "2"},
                                                                 {20, "0"}})));
        write("huge-count.dxf", GEDXFTestAscii(GEDXFTestFile({{0, "LWPOLYLINE"},
                                                              {90, "2000000000"},
                                                              {70, "0"},
                                                              {10, "0"},
                                                              {20, "0"},
                                                              {10, "1"},
                                                              {20, "1"}})));
        const std::string text = GEDXFTestAscii(kinds);
        write("truncated.dxf", text.substr(0, text.size() / 2));
        return 0;
    });
}
