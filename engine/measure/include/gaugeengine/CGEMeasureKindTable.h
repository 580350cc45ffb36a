#pragma once
// The kinds the measure-object manager makes and recognises as measures, in the order its factory tests
// them: the measured elements, the constructs, the relations. Each class puts its creator on its own row
// from its own source file (GEMeasureCreatorRegistration); the factory makes nothing for a row without
// one. The planes and the offset have default styles but no row.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/CLQGUID.h>

#include <win32/Uuid.h>

class CLQGraphicObjectBase;
class CLQGraphicObjectManager;

// A new object of the row's class, its graphic manager the given one; not added to the manager.
using GEMeasureCreator = CLQGraphicObjectBase* (*)(CLQGraphicObjectManager* manager);

class GAUGEENGINE_EXPORT CGEMeasureKindTable
{
public:
    CGEMeasureKindTable() = delete;

    static constexpr int kRowCount = 36;

    // The kind of a row, 0 to kRowCount - 1; the nil identifier outside the table.
    static const GUID& GetKind(int row);
    // The row of a kind, -1 for a kind without one.
    static int FindRow(const CLQGUID& kind);
    // Null for a row without creator or outside the table.
    static GEMeasureCreator GetCreator(int row);
    // Puts the creator (null: none) on the kind's row and answers the one it replaces; a kind without a
    // row changes nothing and answers null.
    static GEMeasureCreator SetCreator(const CLQGUID& kind, GEMeasureCreator creator);
};

// Registers a class's creator when the library loads: one static object in the class's source file.
struct GEMeasureCreatorRegistration
{
    GEMeasureCreatorRegistration(const GUID& kind, GEMeasureCreator creator)
    {
        CGEMeasureKindTable::SetCreator(CLQGUID(kind), creator);
    }
};
