#pragma once
// Real engine measures with chosen result elements, for the tests of result rows, cells and windows:
// each measure is an engine point measure whose results are replaced by results holding exactly the
// described elements, with measured value, nominal, tolerances, flags and angle form set directly (no
// fitting). A recomputation replaces a measure's results by new objects, as the engine does.
// Header-only: a test that includes it links GaugeEngine.

#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGENominalGeometry.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEMeasureObjectPoint.h>
#include <gaugeengine/CGEProgramBase.h>

#include <lqdata/CLQGUID.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace lqtest {

// One result element. A nominal type GENOMINAL_NONE gives an element without nominal.
struct ResultElementSpec
{
    CLQGUID id;
    GENominalType nominalType = GENOMINAL_SIZE;
    // Geometric nominals only; GEMC_NOT_SET: the nominal takes no material condition.
    GEMaterialCondition condition = GEMC_NOT_SET;
    double measure = 0.0;
    double nominal = 0.0;
    int setNominal = 0;
    int useDecision = 0;
    // Size nominals only (magnitudes).
    double upper = 0.0;
    double lower = 0.0;
    // -1: a length; GEANGLE_OUTPUT_DMS or GEANGLE_OUTPUT_DECIMAL: an angle in that output form.
    int angleOutput = -1;
    int support = 1;
    int showResult = 1;
    int showDiagram = 0;
};

// A measure's results: one list of elements per result.
using ResultSpecs = std::vector<std::vector<ResultElementSpec>>;

class ResultModelScene
{
public:
    ResultModelScene() = default;
    ResultModelScene(const ResultModelScene&) = delete;
    ResultModelScene& operator=(const ResultModelScene&) = delete;
    ~ResultModelScene()
    {
        m_measures.clear();
        m_programs.clear();
    }

    // A measure program the scene owns.
    CGEProgramBase* AddProgram(const char* name)
    {
        m_programs.push_back(std::make_unique<CGEProgramBase>());
        m_programs.back()->SetProgramName(name);
        return m_programs.back().get();
    }

    // A point measure named `name` with exactly these results, owned by the scene.
    CGEMeasureBase* AddMeasure(const char* name, const ResultSpecs& results,
                               CGEProgramBase* program = nullptr)
    {
        return AddMeasureAs<CGEMeasureObjectPoint>(name, results, program);
    }
    // The same with a point measure of a test's own class (one that watches its dimension calls, say).
    template <class Measure>
    Measure* AddMeasureAs(const char* name, const ResultSpecs& results, CGEProgramBase* program = nullptr)
    {
        auto measure = std::make_unique<Measure>();
        CGETool tool;
        tool.SetName(name);
        measure->SetMeasureTool(&tool);
        measure->SetProgramBase(program);
        Measure* made = measure.get();
        m_measures.push_back(std::move(measure));
        Recompute(made, results);
        return made;
    }

    // The measure's results replaced by new ones (the old elements are freed).
    static void Recompute(CGEMeasureBase* measure, const ResultSpecs& results)
    {
        measure->GetResults().DeleteAll();
        for (const auto& elements : results) {
            auto* result = new Result;
            for (const ResultElementSpec& spec : elements)
                result->Add(spec);
            result->SetParentMeasure(measure);
            measure->GetResults().Add(result);
        }
    }

    // Deletes the measure as the engine does when the user deletes it.
    void Delete(CGEMeasureBase* measure)
    {
        m_measures.erase(std::remove_if(m_measures.begin(), m_measures.end(),
                                        [measure](const auto& m) { return m.get() == measure; }),
                         m_measures.end());
    }

    static CGEResultElement* Element(CGEMeasureBase* measure, int result, int element)
    {
        return measure->GetMeasureResultElement(result, element);
    }

    // A fresh result-kind id that no engine name table knows.
    static CLQGUID NewKind() { return CLQGUID(1); }

private:
    class Result : public CGEResultBase
    {
    public:
        void Add(const ResultElementSpec& spec)
        {
            CGEResultElement* e = AddElement(spec.id, GEMC_NOT_SET, spec.support);
            e->SetShowResult(spec.showResult);
            e->SetShowDiagram(spec.showDiagram);
            std::unique_ptr<CGENominal> nominal;
            if (spec.nominalType == GENOMINAL_SIZE) {
                auto size = std::make_unique<CGENominalSize>();
                size->SetUpperToleranceOnly(spec.upper);
                size->SetLowerToleranceOnly(spec.lower);
                nominal = std::move(size);
            } else if (spec.nominalType == GENOMINAL_GEOMETRY) {
                nominal = std::make_unique<CGENominalGeometry>(spec.condition);
            }
            if (!nominal) {
                e->SetNominal(nullptr);
                return;
            }
            if (spec.angleOutput >= 0) {
                CGEAngleProperty angle;
                angle.SetAngleOutput(static_cast<GEAngleOutput>(spec.angleOutput));
                nominal->SetAngleProperty(&angle);
            }
            e->SetNominal(nominal.get());
            CGENominal* own = e->GetNominal();
            own->SetMeasure(spec.measure);
            if (spec.setNominal)
                own->SetNominalOnly(spec.nominal);
            // Setting the tolerances marks the nominal as set too.
            own->SetSetNominal(spec.setNominal);
            own->SetUseDecision(spec.useDecision);
        }
    };

    std::vector<std::unique_ptr<CGEMeasureObjectPoint>> m_measures;
    std::vector<std::unique_ptr<CGEProgramBase>> m_programs;
};

} // namespace lqtest
