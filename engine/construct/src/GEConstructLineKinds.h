#pragma once
// What the constructs drawn as a plain measuring line (distances, the Z difference) share beside their
// own calculation: their shape's style, draw points, display copy, device-point exchange and DXF block.

#include <lqdata/LQPoint3DArray.h>

class CGEMeasureBase;
class CLQGraphicObjectBase;
class CLQGraphicObjectManager;

namespace GEConstructLineKinds {

// No handles, the measure selection style; `dashed`: dash style 1, `arrows` also arrow style 4194368.
void InitializeShape(CLQGraphicObjectBase& shape, bool dashed, bool arrows);
// The shape's points: the first `count` result points on the canvas; path prepared, nested objects moved.
void ResetDrawPoints(CGEMeasureBase& measure, int count);
// The clone (taking ownership) with the first `count` result points, finished, added to the target, with
// the measure's dimensions; null (clone deleted) without target or enough result points.
CLQGraphicObjectBase* GraphicClone(CGEMeasureBase& measure, CLQGraphicObjectBase* clone, int count,
                                   CLQGraphicObjectManager* target);
// Point i becomes the only point of group i.
void SetGroupPoints(CGEMeasureBase& measure, const LQPoint3DArray& points);
// A block `name` + handle with one LINE from result point 0 to 1 on the layer in the colour, converted for
// the drawing; z kept when keepZ. Null without model, layer or two result points.
void* WriteLineDXF(CGEMeasureBase& measure, void* model, void* layer, const char* name, int colour,
                   bool keepZ);

} // namespace GEConstructLineKinds
