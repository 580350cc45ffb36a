#pragma once
// Option data of a constructed slot: the rectangle's fields and archive form under its own option type.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionDataRectangle.h>

class GAUGEENGINE_EXPORT CGEOptionDataSlot : public CGEOptionDataRectangle
{
public:
    CGEOptionDataSlot();

protected:
    void Initialize() override;

public:
    CGEOptionDataBase* GetClone() const override { return new CGEOptionDataSlot(*this); }
};
