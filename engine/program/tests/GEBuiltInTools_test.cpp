/*
 * Holds the six built-in tool tables against what the engine works out from a tool's kind. For
 * each row the ids come from CGEMapper; then a CGETool is built from the row and its name and
 * pictures are compared with the resources. The ToolLanguages fixture makes English current before
 * the first tool exists, which matters because a language change reaches only tools made later.
 */
#include <gaugeengine/GEBuiltInTools.h>

#include "GEToolTestSupport.h"

#include <gaugeengine/CGEMapper.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEResources.h>

#include <gtest/gtest.h>

#include <span>

namespace {

using BuiltInTools = ToolLanguages;

// Every row against the mapper, the string table and the pictures of the resources.
TEST_F(BuiltInTools, EveryRowAgreesWithTheMapperAndTheResources)
{
    struct Table
    {
        std::span<const GEBuiltInTool> rows;
        GEToolType type;
    };
    const Table tables[] = {
        {kGEInputTools, GETOOL_INPUT},
        {kGEAlignTools, GETOOL_ALIGN},
        {kGEConstructTools, GETOOL_CONSTRUCT},
        {kGERelationTools, GETOOL_RELATION},
        {kGEMeasureProgramTools, GETOOL_MEASURE_PROGRAM},
        {kGETemplateProgramTools, GETOOL_TEMPLATE},
    };
    for (const Table& table : tables) {
        unsigned int index = 0;
        for (const GEBuiltInTool& row : table.rows) {
            const CLQGUID kind(row.kind);
            SCOPED_TRACE(testing::Message() << "type " << table.type << " index " << row.index);
            // A row's stored index must equal its place in its own table, counted from 0, so a row
            // inserted without renumbering the ones after it fails here.
            EXPECT_EQ(row.index, index++);
            EXPECT_EQ(CGEMapper::GetStringID(kind, table.type), row.stringId);
            EXPECT_EQ(CGEMapper::GetBitmapID(kind, table.type), row.bitmapId);
            const CGETool tool(row.index, kind, nullptr, table.type);
            // Template tools have no text of their own and are named by their shape.
            const CString name = table.type == GETOOL_TEMPLATE
                                     ? GELoadString(CGEMapper::GetPrimitiveNameID(kind))
                                     : GELoadString(row.stringId);
            EXPECT_FALSE(name.IsEmpty());
            EXPECT_EQ(tool.GetName(), name);
            const bool alpha =
                table.type == GETOOL_ALIGN || table.type == GETOOL_CONSTRUCT || table.type == GETOOL_RELATION;
            struct Picture
            {
                int which;
                LONG side;
                WORD bits;
                bool present;
            };
            // Picture 1 must be 32 x 32 and picture 0 16 x 16, both at 24 bits. Picture 2, 16 x 16
            // at 32 bits, must exist for align, construct and relation tools and be empty for the
            // other three types.
            for (const Picture p :
                 {Picture{1, 32, 24, true}, Picture{0, 16, 24, true}, Picture{2, 16, 32, alpha}}) {
                const CGEBitmapData& data = tool.GetBitmapData(p.which);
                // A mismatch ends the whole test, not just this row, so the header below is read
                // only from a picture that is there.
                ASSERT_EQ(!data.IsEmpty(), p.present) << p.which;
                if (!p.present)
                    continue;
                EXPECT_EQ(data.GetHeader().bmWidth, p.side);
                EXPECT_EQ(data.GetHeader().bmHeight, p.side);
                EXPECT_EQ(data.GetHeader().bmBitsPixel, p.bits);
            }
        }
    }
}

} // namespace
