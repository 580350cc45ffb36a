#pragma once
// Preview of the chord across two crossing lines whose length is the gage diameter.

#include <gaugeengine/CGEOptionObjectGageCircle.h>

class GAUGEENGINE_EXPORT CGEOptionObjectGageLine : public CGEOptionObjectGageCircle
{
public:
    explicit CGEOptionObjectGageLine(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectGageLine(CGEOptionObjectGageLine& other);

    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;

protected:
    void PrepareResultPath(float scale) override;
};
