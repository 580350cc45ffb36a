/*
 * Keeps the nominals and tolerances of one measure's results in step when one of them changes and
 * others follow from it. Results tied by closed forms share a parameter: Parameter recovers it
 * from the changed result and Value turns it into the others. Tolerances that do not simply scale
 * are taken as the value at the limit minus the stored nominal, so the nominals must be up to date
 * first. A missing nominal or size is skipped on writing and reads as 0.
 */
#include <gaugeengine/CGEMeasureNominalForms.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGENominalGeometry.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEResultPoint.h>

#include <lqmath/GeometryConstruct.h>

#include <cmath>

namespace {

// The setter without the owner's hook: the hook that called us is already propagating.
void setNominalQuietly(CGENominal* nominal, double value)
{
    if (!nominal)
        return;
    // The use decision is switched on with every write, so propagation changes this flag as well
    // as the number.
    nominal->SetUseDecision(1);
    nominal->SetNominalOnly(value);
}

// X goes to element 0 and Y to element 1. With single set, both are first rounded to float
// precision, so 0.1 is stored as about 0.100000001.
void setPair(CGEMeasureBase& measure, int result, LQPointD pair, int single)
{
    if (single)
        pair = LQPointD(static_cast<float>(pair.X), static_cast<float>(pair.Y));
    setNominalQuietly(measure.GetNominal(result, 0), pair.X);
    setNominalQuietly(measure.GetNominal(result, 1), pair.Y);
}

} // namespace

// Any power other than 2 counts as linear: scale 3 and parameter 2 give 12 for power 2, otherwise
// 6.
double CGEMeasureNominalForms::Value(const GEClosedForm& form, double parameter)
{
    return form.power == 2 ? form.scale * parameter * parameter : form.scale * parameter;
}

// Undoes Value, provided inverse holds 1 / scale. For power 2 the non-negative root is taken, so
// value * inverse must not be negative.
double CGEMeasureNominalForms::Parameter(const GEClosedForm& form, double value)
{
    return form.power == 2 ? std::sqrt(value * form.inverse) : value * form.inverse;
}

double CGEMeasureNominalForms::GetNominal(CGEMeasureBase& measure, int result)
{
    CGENominal* nominal = measure.GetNominal(result, 0);
    return nominal ? nominal->GetNominal() : 0.0;
}

double CGEMeasureNominalForms::GetTolerance(CGEMeasureBase& measure, int result, int upper)
{
    CGENominalSize* size = measure.GetNominalSize(result, 0);
    if (!size)
        return 0.0;
    return upper ? size->GetUpperTolerance() : size->GetLowerTolerance();
}

void CGEMeasureNominalForms::SetNominal(CGEMeasureBase& measure, int result, double value)
{
    setNominalQuietly(measure.GetNominal(result, 0), value);
}

void CGEMeasureNominalForms::SetTolerance(CGEMeasureBase& measure, int result, double value, int upper)
{
    CGENominalSize* size = measure.GetNominalSize(result, 0);
    if (!size)
        return;
    if (upper)
        size->SetUpperToleranceOnly(value);
    else
        size->SetLowerToleranceOnly(value);
}

void CGEMeasureNominalForms::SetNominals(CGEMeasureBase& measure, const GEClosedForm* forms, int count,
                                         int source, double x)
{
    if (source < 0 || source >= count)
        return;
    // The source is an index into forms, not a result number. Its own nominal is left alone, so
    // the entered value is not disturbed by a round trip through the parameter.
    const double p = Parameter(forms[source], x);
    for (int i = 0; i < count; ++i)
        if (i != source)
            SetNominal(measure, forms[i].result, Value(forms[i], p));
}

void CGEMeasureNominalForms::SetTolerances(CGEMeasureBase& measure, const GEClosedForm* forms, int count,
                                           int source, double x, int upper)
{
    if (source < 0 || source >= count)
        return;
    const double sign = upper ? 1.0 : -1.0;
    const bool proportional = forms[source].proportional != 0;
    int base = source;
    if (proportional) {
        // Counting down leaves base at the lowest-numbered proportional form.
        for (int i = count - 1; i >= 0; --i)
            if (forms[i].proportional)
                base = i;
        // Proportional results scale directly: x = 0.1 on a form of scale 1 gives 0.2 on one of
        // scale 2.
        for (int i = 0; i < count; ++i)
            if (i != source && forms[i].proportional)
                SetTolerance(measure, forms[i].result, x * forms[i].scale * forms[source].inverse, upper);
    }
    // In the proportional case the tolerance is read back from the measure. If the source is
    // itself the base, x must therefore already be stored there.
    const double limit = proportional ? GetNominal(measure, forms[base].result) +
                                            sign * GetTolerance(measure, forms[base].result, upper)
                                      : GetNominal(measure, forms[source].result) + sign * x;
    const double p = Parameter(forms[base], limit);
    // For an upper x of 0.1 on a linear nominal of 10, a square form with scale 1 and nominal 100
    // gets 10.1 * 10.1 - 100 = 2.01.
    for (int i = 0; i < count; ++i)
        if (i != source && !(proportional && forms[i].proportional))
            SetTolerance(measure, forms[i].result, Value(forms[i], p) - GetNominal(measure, forms[i].result),
                         upper);
}

// Both sides are taken at their limits together: 10 + 0.1 by 5 + 0.1 with scale 1 and area 50
// gives an upper tolerance of 1.51.
void CGEMeasureNominalForms::SetProductTolerance(CGEMeasureBase& measure, int area, double scale, int a,
                                                 int b, int upper)
{
    const double sign = upper ? 1.0 : -1.0;
    const double sideA = GetNominal(measure, a) + sign * GetTolerance(measure, a, upper);
    const double sideB = GetNominal(measure, b) + sign * GetTolerance(measure, b, upper);
    SetTolerance(measure, area, scale * sideA * sideB - GetNominal(measure, area), upper);
}

void CGEMeasureNominalForms::PointToPolar(CGEMeasureBase& measure, int polar, LQPointD xy, int single)
{
    setPair(measure, polar, GetPolarCoordinate(xy), single);
}

void CGEMeasureNominalForms::PolarToPoint(CGEMeasureBase& measure, int point, LQPointD polarValue, int single)
{
    setPair(measure, point, GetCartesianCoordinate(polarValue.X, polarValue.Y), single);
    // The position is recalculated after both nominals are written; results of another class need
    // no such step.
    if (auto* result = dynamic_cast<CGEResultPoint*>(measure.GetMeasureResult(point)))
        result->CalculatePosition();
}

void CGEMeasureNominalForms::SetPositionBonus(CGEMeasureBase& measure, int result, int element, double bonus,
                                              int mmc)
{
    CGENominalGeometry* position = measure.GetNominalGeometry(result, element);
    // Without a material condition neither bonus is touched.
    if (!position || position->GetMaterialCondition() == GEMC_NOT_SET)
        return;
    if (mmc)
        position->SetEffectMMCBonus(bonus);
    else
        position->SetEffectLMCBonus(bonus);
}
