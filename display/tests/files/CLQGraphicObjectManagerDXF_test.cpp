#include <lqdisplay/CLQGraphicObjectManager.h>

#include "LQOverlayTestSupport.h"

#include <lqdisplay/CLQGraphicObjectManagerPtrArray.h>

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
#include <dime/sections/BlocksSection.h>
#include <dime/sections/EntitiesSection.h>
#include <dime/sections/TablesSection.h>
#include <dime/tables/LayerTable.h>
#include <dime/tables/Table.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// A line that builds a block of itself, as the engine's objects do.
class BlockLine : public CLQGraphicObjectLine
{
public:
    using CLQGraphicObjectLine::CLQGraphicObjectLine;
    std::string name = "B1";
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
    bool ok = false;
    explicit Drawing(const std::string& path)
    {
        dimeInput in;
        ok = in.setFile(path.c_str()) && model.read(&in);
    }
    dimeTable* Layers() { return static_cast<dimeTablesSection*>(model.findSection("TABLES"))->getTable(0); }
    dimeBlocksSection* Blocks() { return static_cast<dimeBlocksSection*>(model.findSection("BLOCKS")); }
    dimeEntitiesSection* Entities()
    {
        return static_cast<dimeEntitiesSection*>(model.findSection("ENTITIES"));
    }
};

void expectLayer(dimeTableEntry* entry, const char* name)
{
    auto* layer = static_cast<dimeLayerTable*>(entry);
    ASSERT_TRUE(layer);
    EXPECT_STREQ(layer->getLayerName(), name);
    EXPECT_EQ(layer->getColorNumber(), 7);
    dimeParam value;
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

TEST_F(DXF, AFailedWriteReturns0AndTheOlderFileStays)
{
    const std::string path = dir.File("old.dxf");
    std::ofstream(path) << "older";
    addBlockLine(first, "B1");
    {
        // The drawing cannot be written whole: the file system takes only its first bytes.
        lqtest::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_EQ(first.WriteDXF(CString(path.c_str())), 0);
    }
    EXPECT_EQ(first.WriteDXF(CString(dir.File("no/such/folder.dxf").c_str())), 0);
    std::ifstream old(path);
    std::string text;
    old >> text;
    EXPECT_EQ(text, "older");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

} // namespace
