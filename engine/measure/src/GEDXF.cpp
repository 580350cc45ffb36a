/*
 * Turns device points into drawing coordinates and writes a single line as a block of the dime
 * model. The conversion runs in a fixed order: active coordinate system, millimetres, then the
 * turn by the view's angle. The block writer does no conversion, so its points must already be
 * converted.
 */
#include <gaugeengine/GEDXF.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <gaugeengine/CGEAlignBase.h>

#include <lqstagemanager/CLQStageManager.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <dime/Model.h>
#include <dime/entities/Block.h>
#include <dime/entities/Line.h>

#include <cmath>
#include <numbers>
#include <string>

void GEConvertDXFPoints(LQPoint3DArray& points)
{
    // The active system is used without a test, so one must be set before any conversion.
    GetGEAlignManager().GetActiveAlign()->GetGeometryDatum().TransformPoints(points);
    const LQCalibrationUnit unit = LQF_GetStageManager().GetActiveOutputFormat();
    const double radians = GetGEMeasureObjectManager().GetDXFTheta() * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        LQPoint3D& p = points[i];
        // Points already in millimetres, or in a unit that is no length, keep their values.
        if (unit != LQCU_MM && LQF_IsLengthUnit(unit)) {
            CLQCalibrationManager::ChangeUnit(p.X, unit, LQCU_MM);
            CLQCalibrationManager::ChangeUnit(p.Y, unit, LQCU_MM);
            CLQCalibrationManager::ChangeUnit(p.Z, unit, LQCU_MM);
        }
        // Both results are computed before either is stored, since y still needs the old p.X. At
        // 90 degrees (1, 0) becomes (0, 1).
        const double x = p.X * c - p.Y * s, y = p.X * s + p.Y * c;
        p.X = x;
        p.Y = y;
    }
}

void* GEWriteDXFLineBlock(void* model, void* layer, const char* name, const LQPoint3D& a, const LQPoint3D& b,
                          int colour)
{
    if (!model || !layer || !name)
        return nullptr;
    auto* dxf = static_cast<dimeModel*>(model);
    char handle[32];
    const std::string blockName = std::string(name) + dxf->getUniqueHandle(handle, sizeof handle);
    auto* block = new dimeBlock(nullptr);
    // The model keeps the name the block refers to.
    block->setName(dxf->addBlock(blockName.c_str(), block));
    auto* line = new dimeLine;
    line->setLayer(static_cast<const dimeLayer*>(layer));
    line->setCoords(0, dimeVec3f(static_cast<float>(a.X), static_cast<float>(a.Y), 0.0f));
    line->setCoords(1, dimeVec3f(static_cast<float>(b.X), static_cast<float>(b.Y), 0.0f));
    line->setColorNumber(static_cast<int16>(colour));
    dimeParam value;
    // A second handle is drawn here: the first one went into the block's name, and this one
    // identifies the line itself.
    value.string_data = dxf->getUniqueHandle(handle, sizeof handle);
    line->setRecord(5, value);
    block->insertEntity(line);
    return block;
}
