#pragma once
// The two-point symbol dimension: the display shape of the concentricity relation, and their plain display
// copy.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEGraphicObjectSymbolDIM.h>

class GAUGEENGINE_EXPORT CGEGraphicObject2PointsEx : public CGEGraphicObjectSymbolDIM
{
public:
    CGEGraphicObject2PointsEx();
    explicit CGEGraphicObject2PointsEx(CLQGraphicObjectManager* manager);
    CGEGraphicObject2PointsEx(CGEGraphicObject2PointsEx& other);

    using CGEGraphicObjectSymbolDIM::operator=;
    CGEGraphicObject2PointsEx& operator=(CGEGraphicObject2PointsEx& other);
    CLQGraphicObjectBase* GetClone() override;
};
