#pragma once
// The measure view of the relation tests, with line, circle and point measures selected in order, and
// relations made from the selection the way the relation manager feeds them.

#include "../align/AlignTestMeasures.h"

#include <gaugeengine/CGERelationBase.h>

#include <gaugeengine/CGEConfig.h>

#include <gaugeengine/CGEMeasureObjectLine.h>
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

    // Two measured lines, each fed its two points as the program logic feeds them, selected in order.
    void addLines(LQPoint3D a0, LQPoint3D a1, LQPoint3D b0, LQPoint3D b1)
    {
        addMeasuredLine(a0, a1);
        addMeasuredLine(b0, b1);
    }
    void addMeasuredLine(LQPoint3D a, LQPoint3D b)
    {
        CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
        CLQGraphicObjectBase* shape = view.CreateObject(CLQGUID(GEID_MEASURE_LINE));
        auto* line = dynamic_cast<CGEMeasureObjectLine*>(shape);
        ASSERT_NE(line, nullptr);
        view.AddObject(shape);
        line->AddDevicePoint(a, -1);
        line->AddDevicePoint(b, -1);
        ASSERT_EQ(line->IsCalcFailed(), 0);
        selected.Add(shape->GetID());
        view.SelectObjects(selected);
    }
};
