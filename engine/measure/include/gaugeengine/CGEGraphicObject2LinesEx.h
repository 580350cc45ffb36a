#pragma once
// The two-line symbol dimension: the display shape of the parallelism, perpendicularity and angularity
// relations and of the constructed distance, and their plain display copy.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEGraphicObjectSymbolDIM.h>

class GAUGEENGINE_EXPORT CGEGraphicObject2LinesEx : public CGEGraphicObjectSymbolDIM
{
public:
    CGEGraphicObject2LinesEx();
    explicit CGEGraphicObject2LinesEx(CLQGraphicObjectManager* manager);
    CGEGraphicObject2LinesEx(CGEGraphicObject2LinesEx& other);

    using CGEGraphicObjectSymbolDIM::operator=;
    CGEGraphicObject2LinesEx& operator=(CGEGraphicObject2LinesEx& other);
    CLQGraphicObjectBase* GetClone() override;
};
