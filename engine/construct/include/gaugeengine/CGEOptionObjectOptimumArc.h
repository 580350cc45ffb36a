#pragma once
// The optimum-fit preview of an arc: the circle preview's methods, bands and values with the arc fits of
// the geometry library; the input is drawn open. Shares the circle preview's archive child.

#include <gaugeengine/CGEOptionObjectOptimumCircle.h>

class GAUGEENGINE_EXPORT CGEOptionObjectOptimumArc : public CGEOptionObjectOptimumCircle
{
public:
    explicit CGEOptionObjectOptimumArc(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectOptimumArc(CGEOptionObjectOptimumArc& other);

    CLQGraphicObjectBase* GetClone() override;

protected:
    int Fit(const LQPointFArray& points, int method, LQPointF& centre, float& radius) override;
    int IsClosedInput() const override { return 0; }
};
