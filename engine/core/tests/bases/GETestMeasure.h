#pragma once
// One small measure kind for the tests: a display shape that is also a measure, counting its fits and
// recording which change hooks its results called.

#include <gaugeengine/CGEMeasureBase.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectBase.h>

#include <string>
#include <vector>

class GETestMeasure : public CLQGraphicObjectBase, public CGEMeasureBase
{
public:
    // A shape of the kind with `steps` groups needing `minimum` points each.
    GETestMeasure(const CLQGUID& kind, int steps, int minimum)
    {
        SetShape(kind);
        CLQGraphicObjectBase::SetID(CLQGUID(1));
        SetGraphicObject(this);
        SetMeasureStep(steps);
        for (int i = 0; i < steps; ++i)
            SetDeviceMinCount(minimum, i);
    }
    GETestMeasure(GETestMeasure& other) : CLQGraphicObjectBase(other), CGEMeasureBase(other)
    {
        SetGraphicObject(this);
    }

    CLQGraphicObjectBase* GetClone() override { return new GETestMeasure(*this); }
    using CGEMeasureBase::AddDIMObject;
    using CGEMeasureBase::Calculate;
    using CGEMeasureBase::ResetDIMObject;
    CGEMeasureBase& measure() { return *this; }

    int fits = 0;
    std::vector<std::string> hooks;

    void ChangedRadiusNominal(double) override { hooks.push_back("RadiusNominal"); }
    void ChangedWidthNominal(double) override { hooks.push_back("WidthNominal"); }
    void ChangedHeightNominal(double) override { hooks.push_back("HeightNominal"); }
    void ChangedHeightUpperTolerance(double) override { hooks.push_back("HeightUpper"); }
    void ChangedAreaLowerTolerance(double) override { hooks.push_back("AreaLower"); }
    void ChangedMMCBonus(double) override { hooks.push_back("MMCBonus"); }
    void ChangedPointNominal(LQPointD p) override
    {
        hooks.push_back("Point " + std::to_string(p.X) + " " + std::to_string(p.Y));
    }

    // One pivot at the origin, enough for a text annotation.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID) override
    {
        LQPointFArray pivots;
        pivots.Add(LQPointF(10.0f, 10.0f));
        data.SetPivotPoints(pivots);
        return 1;
    }

protected:
    int Calculate() override
    {
        ++fits;
        return CGEMeasureBase::Calculate();
    }
};
