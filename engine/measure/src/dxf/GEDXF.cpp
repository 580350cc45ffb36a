/*
 * Turns measured points and lengths into the millimetre frame of a DXF drawing, and builds dime
 * blocks and lines to hold them. Points pass through three steps in order: the active alignment's
 * datum, the change from the output unit to millimetres, and the turn by the drawing angle. On the
 * model side a block is made first and then filled. Model, layer, block and entity travel as void
 * pointers and are cast back here, so they must come from the matching dime types.
 */
#include <gaugeengine/GEDXF.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureSystem.h>

#include <gaugeengine/CGEAlignBase.h>

#include <lqstagemanager/CLQStageManager.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqmath/Geometry3D.h>

#include <lqdisplay/CLQDXFEntity.h>

#include <dime/Model.h>
#include <dime/entities/Block.h>

#include <string>

namespace {

// A unit that is no length (a stage set to pixels) is taken as it is.
LQCalibrationUnit outputUnit()
{
    const LQCalibrationUnit unit = LQF_GetStageManager().GetActiveOutputFormat();
    return LQF_IsLengthUnit(unit) ? unit : LQCU_MM;
}

} // namespace

void GEToDXFUnits(LQPoint3DArray& points)
{
    // The datum is applied while the coordinates are still in the output unit; changing the unit
    // first would alter the effect of any shift in it.
    GetGEAlignManager().GetActiveAlign()->GetGeometryDatum().TransformPoints(points);
    const LQCalibrationUnit unit = outputUnit();
    if (unit == LQCU_MM)
        return;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        LQPoint3D& p = points[i];
        CLQCalibrationManager::ChangeUnit(p.X, unit, LQCU_MM);
        CLQCalibrationManager::ChangeUnit(p.Y, unit, LQCU_MM);
        CLQCalibrationManager::ChangeUnit(p.Z, unit, LQCU_MM);
    }
}

double GEToDXFLength(double length)
{
    // Works on the by-value parameter, without datum or turn: with inches as output unit, 1 comes
    // back as 25.4.
    CLQCalibrationManager::ChangeUnit(length, outputUnit(), LQCU_MM);
    return length;
}

void GERotateDXFPoints(LQPoint3DArray& points, double degrees)
{
    const LQPoint3D origin(0.0, 0.0, 0.0);
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        RotatePoint(origin, degrees, points[i]);
}

double GEGetDXFTheta(const CGEMeasureBase& measure)
{
    return CGEMeasureSystem::GetMeasureView(measure)->GetDXFTheta();
}

void GEConvertDXFPoints(LQPoint3DArray& points)
{
    GEToDXFUnits(points);
    GERotateDXFPoints(points, GetGEMeasureObjectManager().GetDXFTheta());
}

// Differs from the overload above in the angle's source: the view of this measure instead of the
// object manager.
void GEConvertDXFPoints(const CGEMeasureBase& measure, LQPoint3DArray& points)
{
    GEToDXFUnits(points);
    GERotateDXFPoints(points, GEGetDXFTheta(measure));
}

void* GENewDXFBlock(void* model, const char* name)
{
    if (!model || !name)
        return nullptr;
    auto* dxf = static_cast<dimeModel*>(model);
    char handle[32];
    // The appended handle keeps two blocks made with the same name apart.
    const std::string blockName = std::string(name) + dxf->getUniqueHandle(handle, sizeof handle);
    auto* block = new dimeBlock(nullptr);
    // The model keeps the name the block refers to.
    block->setName(dxf->addBlock(blockName.c_str(), block));
    return block;
}

void GEAddDXFEntity(void* model, void* layer, void* block, void* entity, int colour, int handle)
{
    auto* item = static_cast<dimeEntity*>(entity);
    item->setLayer(static_cast<const dimeLayer*>(layer));
    item->setColorNumber(static_cast<int16>(colour));
    if (handle) {
        char text[32];
        dimeParam value;
        value.string_data = static_cast<dimeModel*>(model)->getUniqueHandle(text, sizeof text);
        item->setRecord(5, value);
    }
    static_cast<dimeBlock*>(block)->insertEntity(item);
}

// Writes a and b as given, so datum, unit and turn must already have been applied.
void* GEWriteDXFLineBlock(void* model, void* layer, const char* name, const LQPoint3D& a, const LQPoint3D& b,
                          int colour)
{
    if (!model || !layer || !name)
        return nullptr;
    void* block = GENewDXFBlock(model, name);
    // The cast to dimeEntity* comes before the pointer becomes void*, because GEAddDXFEntity casts
    // it back to exactly that type.
    GEAddDXFEntity(model, layer, block, static_cast<dimeEntity*>(GENewDXFLine(a, b)), colour, 1);
    return block;
}

CLQDXFEntity* GENewDXFLine(const LQPoint3D& a, const LQPoint3D& b)
{
    auto* line = new CLQDXFEntity("LINE");
    line->AddPoint(10, a.X, a.Y, 0.0);
    line->AddPoint(11, b.X, b.Y, 0.0);
    return line;
}
