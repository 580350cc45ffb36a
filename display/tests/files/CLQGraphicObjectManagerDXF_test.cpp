/*
 * Writes overlays to DXF files and reads them back to check layers, blocks, inserts, exact numbers
 * and failed writes. Two line classes supply their own block from WriteDXF, and the manager puts
 * these blocks in the file with an insert for each. The result is read in two ways: Drawing loads
 * it with dime to check the structure, while DXFGroups gives the group values as doubles, which
 * dime's single precision could not confirm. Files are written to the fixture's temporary folder,
 * so a test can also count what is left there.
 */
#include <lqdisplay/CLQGraphicObjectManager.h>

#include "LQOverlayTestSupport.h"

#include <lqdisplay/CLQDXFEntity.h>
#include <lqdisplay/CLQGraphicObjectManagerPtrArray.h>

#include <testsupport/CommaLocale.h>
#include <testsupport/DXFGroups.h>
#include <testsupport/DimeSanitizerOptions.h>
#include <testsupport/FileSizeLimit.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <dime/Input.h>
#include <dime/Layer.h>
#include <dime/Model.h>
#include <dime/entities/Block.h>
#include <dime/entities/Insert.h>
#include <dime/entities/Line.h>
#include <dime/entities/Polyline.h>
#include <dime/entities/Vertex.h>
#include <dime/sections/BlocksSection.h>
#include <dime/sections/EntitiesSection.h>
#include <dime/sections/TablesSection.h>
#include <dime/tables/LayerTable.h>
#include <dime/tables/Table.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A line that builds a block of itself, as the engine's objects do.
class BlockLine : public CLQGraphicObjectLine
{
public:
    using CLQGraphicObjectLine::CLQGraphicObjectLine;
    // Becomes the block's name in the file, so it has to be set before the overlay is written.
    std::string name = "B1";
    // The block and the layer cross this interface as void pointers, so the argument must really
    // be a dimeLayer and the result a dimeBlock. The new block is handed to the caller, which here
    // is the manager's writer.
    void* WriteDXF(void*, void* layer) override
    {
        auto* block = new dimeBlock(nullptr);
        block->setName(name.c_str());
        auto* entity = new dimeLine;
        entity->setCoords(0, dimeVec3f(GetPoint(0).X, GetPoint(0).Y, 0));
        entity->setCoords(1, dimeVec3f(GetPoint(1).X, GetPoint(1).Y, 0));
        entity->setLayer(static_cast<const dimeLayer*>(layer));
        block->insertEntity(entity);
        return block;
    }
};

// Reals no six-digit or single-precision form keeps.
const std::vector<double> kAwkward = {
    -1.3397459621556136, 22.320508075688775, 250.00000000000003, 0.1, -0.0, 1e-300, DBL_MAX,
    123456789.012345678};

// A block of a LINE and a closed POLYLINE whose reals are the awkward ones, in kept entities.
class ExactBlock : public CLQGraphicObjectLine
{
public:
    using CLQGraphicObjectLine::CLQGraphicObjectLine;
    // The first six values fill the two ends of the LINE, and all eight fill four vertices in
    // pairs. The entities are CLQDXFEntity objects because dimeLine, as used in BlockLine, holds
    // its coordinates in single precision.
    void* WriteDXF(void*, void* layer) override
    {
        auto* block = new dimeBlock(nullptr);
        block->setName("Exact");
        auto* line = new CLQDXFEntity("LINE");
        line->AddPoint(10, kAwkward[0], kAwkward[1], kAwkward[2]);
        // One call covers three group codes: 11, 21 and 31 here. The negative zero therefore ends
        // up under code 21, where the test looks for its sign.
        line->AddPoint(11, kAwkward[3], kAwkward[4], kAwkward[5]);
        line->setLayer(static_cast<const dimeLayer*>(layer));
        block->insertEntity(line);
        auto* polyline = new CLQDXFEntity("POLYLINE");
        // In DXF, 66 set to 1 announces that vertices follow, and bit 1 of 70 marks the polyline
        // as closed.
        polyline->AddInt16(66, 1);
        polyline->AddInt16(70, 1);
        // Testing i + 1 keeps the pair inside the list even if its length becomes odd. With eight
        // values i runs over 0, 2, 4 and 6.
        for (std::size_t i = 0; i + 1 < kAwkward.size(); i += 2) {
            auto* vertex = new CLQDXFEntity("VERTEX");
            vertex->AddPoint(10, kAwkward[i], kAwkward[i + 1], 0.0);
            polyline->AddFollowing(vertex);
        }
        // Only the polyline is given the layer, after its vertices were added. The test expects
        // the same layer on the VERTEX and SEQEND records too.
        polyline->setLayer(static_cast<const dimeLayer*>(layer));
        block->insertEntity(polyline);
        return block;
    }
};

// The two points finish the line; a BlockLine without points is left out of the file. The manager
// holds the object from AddObject on, and RemoveAll in TearDown clears it.
BlockLine* addBlockLine(CLQGraphicObjectManager& manager, const char* name)
{
    auto* line = new BlockLine(&manager);
    line->name = name;
    line->AddPoint(LQPointF(0, 0));
    line->AddPoint(LQPointF(10, 5));
    manager.AddObject(line);
    return line;
}

// The drawing read back with dime.
struct Drawing
{
    dimeModel model;
    // Stays false unless the file could be opened and also parsed, so tests assert it before using
    // the getters.
    bool ok = false;
    explicit Drawing(const std::string& path)
    {
        dimeInput in;
        ok = in.setFile(path.c_str()) && model.read(&in);
    }
    // Needs a drawing with a TABLES section, since the table is fetched from it at once; the other
    // two getters return the bare section, which may be null. Table 0 is the layer table in these
    // files.
    dimeTable* Layers() { return static_cast<dimeTablesSection*>(model.findSection("TABLES"))->getTable(0); }
    dimeBlocksSection* Blocks() { return static_cast<dimeBlocksSection*>(model.findSection("BLOCKS")); }
    dimeEntitiesSection* Entities()
    {
        return static_cast<dimeEntitiesSection*>(model.findSection("ENTITIES"));
    }
};

// The entry must come from a layer table, because the cast is not checked at run time.
void expectLayer(dimeTableEntry* entry, const char* name)
{
    auto* layer = static_cast<dimeLayerTable*>(entry);
    ASSERT_TRUE(layer);
    EXPECT_STREQ(layer->getLayerName(), name);
    EXPECT_EQ(layer->getColorNumber(), 7);
    dimeParam value;
    // The same dimeParam is filled twice, and the member to read depends on the group: a string
    // for 6, a 16-bit integer for 70. Each value has to be read before the next call overwrites
    // it.
    ASSERT_TRUE(layer->getRecord(6, value));
    EXPECT_STREQ(value.string_data, "CONTINUOUS");
    ASSERT_TRUE(layer->getRecord(70, value));
    EXPECT_EQ(value.int16_data, 64);
}

struct DXF : ::testing::Test
{
    void SetUp() override { lqtest::TestApp(); }
    void TearDown() override
    {
        first.RemoveAll();
        second.RemoveAll();
    }
    lqtest::TempDir dir;
    CLQGraphicObjectManager first, second;
};

TEST_F(DXF, AnOverlayWithoutBlocksStillHasItsLayerAndEmptySections)
{
    // A plain line supplies no block, so both sections come out empty, yet the layer is written
    // all the same. A single manager uses the name Layer1, while an array numbers its layers from
    // 0.
    lqoverlaytest::AddLine(first, LQPointF(0, 0), LQPointF(10, 0));
    const std::string path = dir.File("plain.dxf");
    ASSERT_EQ(first.WriteDXF(CString(path.c_str())), 1);
    Drawing drawing(path);
    ASSERT_TRUE(drawing.ok);
    ASSERT_EQ(drawing.Layers()->getNumTableEntries(), 1);
    expectLayer(drawing.Layers()->getTableEntry(0), "Layer1");
    ASSERT_TRUE(drawing.Blocks());
    EXPECT_EQ(drawing.Blocks()->getNumBlocks(), 0);
    ASSERT_TRUE(drawing.Entities());
    EXPECT_EQ(drawing.Entities()->getNumEntities(), 0);
    // Plain ASCII, as other readers expect.
    std::ifstream file(path);
    std::string head;
    std::getline(file, head);
    // The first line may hold only padding and one digit: in "  0" the first character that is not
    // a space is at 2, which is also the last index. A trailing character would break the match.
    EXPECT_EQ(head.find_first_not_of(' '), head.size() - 1);
    EXPECT_EQ(head.back(), '0');
}

TEST_F(DXF, EachBlockIsInsertedOnce)
{
    addBlockLine(first, "B1");
    auto* open = new BlockLine(&first); // unfinished: not written
    first.AddObject(open);
    const std::string path = dir.File("blocks.dxf");
    ASSERT_EQ(first.WriteDXF(CString(path.c_str())), 1);
    Drawing drawing(path);
    ASSERT_TRUE(drawing.ok);
    ASSERT_EQ(drawing.Blocks()->getNumBlocks(), 1);
    EXPECT_STREQ(drawing.Blocks()->getBlock(0)->getName(), "B1");
    ASSERT_EQ(drawing.Entities()->getNumEntities(), 1);
    dimeEntity* entity = drawing.Entities()->getEntity(0);
    ASSERT_EQ(entity->typeId(), dimeBase::dimeInsertType);
    // The block can be reached only if the insert's name was matched to the block read from the
    // BLOCKS section.
    ASSERT_TRUE(static_cast<dimeInsert*>(entity)->getBlock());
    EXPECT_STREQ(static_cast<dimeInsert*>(entity)->getBlock()->getName(), "B1");
    first.WriteDXF(nullptr, nullptr, nullptr); // nothing to add to: ignored
}

TEST_F(DXF, SeveralManagersGetALayerPerPositionEmptyOnesIncluded)
{
    addBlockLine(first, "First");
    addBlockLine(second, "Second");
    CLQGraphicObjectManagerPtrArray managers;
    managers.Add(&first);
    // The null entry still uses up position 1, so it gets an empty Layer1 and the second manager's
    // block lands on Layer2.
    managers.Add(nullptr);
    managers.Add(&second);
    const std::string path = dir.File("all.dxf");
    ASSERT_EQ(managers.WriteDXF(CString(path.c_str())), 1);
    Drawing drawing(path);
    ASSERT_TRUE(drawing.ok);
    ASSERT_EQ(drawing.Layers()->getNumTableEntries(), 3);
    for (int i = 0; i < 3; ++i)
        expectLayer(drawing.Layers()->getTableEntry(i), ("Layer" + std::to_string(i)).c_str());
    ASSERT_EQ(drawing.Blocks()->getNumBlocks(), 2);
    auto* secondLine = static_cast<dimeBlock*>(drawing.Blocks()->getBlock(1));
    EXPECT_STREQ(secondLine->getName(), "Second");
    ASSERT_EQ(secondLine->getNumEntities(), 1);
    EXPECT_STREQ(secondLine->getEntity(0)->getLayerName(), "Layer2");
}

TEST_F(DXF, RealsReadBackAsTheSameDoublesInAnyLocale)
{
    // A whole number keeps a decimal part, so it still reads as a real. Other values get as many
    // digits as are needed to return the same double.
    EXPECT_EQ(LQF_FormatDXFReal(20.0), "20.0");
    EXPECT_EQ(LQF_FormatDXFReal(-1.3397459621556136), "-1.3397459621556136");
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma locale" : "C locale");
        // Held by pointer so that the comma locale can cover the writing and be ended before the
        // reading.
        std::unique_ptr<lqtest::CommaLocale> locale;
        if (comma)
            locale = std::make_unique<lqtest::CommaLocale>();
        CLQGraphicObjectManager manager;
        auto* exact = new ExactBlock(&manager);
        exact->AddPoint(LQPointF(0, 0));
        exact->AddPoint(LQPointF(1, 1));
        manager.AddObject(exact);
        const std::string path = dir.File("exact.dxf");
        ASSERT_EQ(manager.WriteDXF(CString(path.c_str())), 1);
        manager.RemoveAll();
        // The readers must run in the normal locale; otherwise a comma written by mistake could be
        // read back as a valid decimal sign.
        locale.reset();

        const lqtest::DXFGroups groups(path);
        ASSERT_TRUE(groups.ok);
        const auto lines = groups.Named("LINE");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->Text(8), "Layer1");
        const int codes[] = {10, 20, 30, 11, 21, 31};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(lines[0]->Real(codes[i]), kAwkward[static_cast<std::size_t>(i)]) << codes[i];
        // -0.0 compares equal to 0.0, so the loop above would not notice a lost sign.
        EXPECT_TRUE(std::signbit(lines[0]->Real(21)));
        const auto vertices = groups.Named("VERTEX");
        ASSERT_EQ(vertices.size(), kAwkward.size() / 2);
        // Vertex i carries values 2i and 2i + 1, so the last of the four holds values 6 and 7,
        // with DBL_MAX as its x.
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            EXPECT_EQ(vertices[i]->Text(8), "Layer1");
            EXPECT_EQ(vertices[i]->Real(10), kAwkward[2 * i]);
            EXPECT_EQ(vertices[i]->Real(20), kAwkward[2 * i + 1]);
        }
        ASSERT_EQ(groups.Named("SEQEND").size(), 1u);
        EXPECT_EQ(groups.Named("SEQEND")[0]->Text(8), "Layer1");

        // dime reads the same figures (in its own single precision).
        Drawing drawing(path);
        ASSERT_TRUE(drawing.ok);
        dimeBlock* block = drawing.Blocks()->getBlock(0);
        ASSERT_EQ(block->getNumEntities(), 2);
        // The dynamic casts show that dime recognises the records written from CLQDXFEntity as its
        // own line and polyline types.
        auto* line = dynamic_cast<dimeLine*>(block->getEntity(0));
        ASSERT_TRUE(line);
        EXPECT_FLOAT_EQ(line->getCoords(0).x, static_cast<float>(kAwkward[0]));
        auto* polyline = dynamic_cast<dimePolyline*>(block->getEntity(1));
        ASSERT_TRUE(polyline);
        // Bit 1 is the closed flag set in ExactBlock.
        EXPECT_EQ(polyline->getFlags() & 1, 1);
        ASSERT_EQ(polyline->getNumCoordVertices(), static_cast<int>(vertices.size()));
        EXPECT_FLOAT_EQ(polyline->getCoordVertex(0)->getCoords().y, static_cast<float>(kAwkward[1]));
    }
}

TEST_F(DXF, AFailedWriteReturns0AndTheOlderFileStays)
{
    const std::string path = dir.File("old.dxf");
    // The temporary stream closes at the end of the statement, so the old text is on disk before
    // the write is attempted.
    std::ofstream(path) << "older";
    addBlockLine(first, "B1");
    {
        // The drawing cannot be written whole: the file system takes only its first bytes.
        lqtest::FileSizeLimit limit(16);
        // Without an active limit the write would succeed and the next check would prove nothing.
        // The limit ends with this block, so the steps after it run without it.
        ASSERT_TRUE(limit.IsActive());
        EXPECT_EQ(first.WriteDXF(CString(path.c_str())), 0);
    }
    // A missing parent folder is reported as a failure and is not created.
    EXPECT_EQ(first.WriteDXF(CString(dir.File("no/such/folder.dxf").c_str())), 0);
    std::ifstream old(path);
    std::string text;
    old >> text;
    EXPECT_EQ(text, "older");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

} // namespace
