#pragma once
// Option data of a tangent line: the same fields and archive form as the intersection point's (the kinds
// of the two sources, the number of candidate lines and the one chosen), under its own option type.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionDataIntersectPoint.h>

class GAUGEENGINE_EXPORT CGEOptionDataTangentLine : public CGEOptionDataIntersectPoint
{
public:
    CGEOptionDataTangentLine();

protected:
    void Initialize() override;

public:
    CGEOptionDataBase* GetClone() const override { return new CGEOptionDataTangentLine(*this); }
};
