#pragma once
// The measure view of the relation tests, with line, circle and point measures selected in order, and
// relations made from the selection the way the relation manager feeds them.

#include "AlignTestMeasures.h"

#include <gaugeengine/CGERelationBase.h>

#include <gaugeengine/CGEConfig.h>

#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataOrientation.h>

#include <memory>

struct RelationView : public AlignView
{
    // Results keep every digit, so that values compare to round-off.
    const int decimals = CGEConfig::ResultProperty.GetDecimalSize();
    const int integers = CGEConfig::ResultProperty.GetMinIntegerPlaces();
    RelationView() { CGEConfig::ResultProperty.SetDecimalSize(15, integers); }
    ~RelationView() override { CGEConfig::ResultProperty.SetDecimalSize(decimals, integers); }

    void selection(CGEMeasurePtrArray& measures)
    {
        measures.RemoveAll();
        GetGEMeasureObjectManager().GetSelectedMeasures(measures);
    }

    void selectNone()
    {
        selected.RemoveAll();
        GetGEMeasureObjectManager().UnSelectObjects();
    }

    // A relation of the kind over the selection, not added to the view; the orientation kinds with the
    // datum length and angle.
    template <class Relation> std::unique_ptr<Relation> relate(double length = 0.0, double angle = 0.0)
    {
        auto relation = std::make_unique<Relation>(&GetGEMeasureObjectManager());
        if (relation->GetOptionData() && dynamic_cast<CGEOptionDataOrientation*>(relation->GetOptionData())) {
            CGEOptionDataOrientation option;
            option.SetDatumLength(length);
            option.SetDatumAngle(angle);
            relation->SetOptionData(option);
        }
        CGEMeasurePtrArray measures;
        selection(measures);
        relation->AddMeasures(measures);
        return relation;
    }

    void addLines(LQPoint3D a0, LQPoint3D a1, LQPoint3D b0, LQPoint3D b1)
    {
        addLine(GEID_MEASURE_LINE, a0, a1);
        addLine(GEID_MEASURE_LINE, b0, b1);
    }
};
