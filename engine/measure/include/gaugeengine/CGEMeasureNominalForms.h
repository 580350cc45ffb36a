#pragma once
// Nominal propagation between the size results of a measure that all follow from one parameter p (a
// circle's radius, a slot's radius): each size is value = scale * p^power (power 1 or 2) at its result
// index, and p = (value * inverse)^(1 / power) back. A class keeps its sizes as one table of such forms
// and its hooks become one line each:
//     ChangedRadiusNominal(x)         -> SetNominals(*this, forms, kRadius, x)
//     ChangedAreaUpperTolerance(x)    -> SetTolerances(*this, forms, kArea, x, 1)
// Nominals are set without telling the measure again (no hook recursion) and mark the row decided, as
// the nominal's own setter does; tolerances are stored as magnitudes. A missing nominal is skipped and
// reads as 0. Also the two-factor area (scale * a * b) and the centre's point / polar conversion.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPointD.h>

class CGEMeasureBase;

// One size result as a closed form of the parameter.
struct GEClosedForm
{
    int result;       // index of the size result (its element 0)
    double scale;     // value = scale * p^power
    double inverse;   // 1 / scale, as a literal where one is known
    int power;        // 1 or 2
    int proportional; // nonzero: its tolerance is the parameter's times the scale (a radius, a diameter)
};

class GAUGEENGINE_EXPORT CGEMeasureNominalForms
{
public:
    CGEMeasureNominalForms() = delete;

    static double Value(const GEClosedForm& form, double parameter);
    static double Parameter(const GEClosedForm& form, double value);

    // The nominal of forms[source] changed to x: every other form's nominal becomes its value of the
    // parameter x gives.
    static void SetNominals(CGEMeasureBase& measure, const GEClosedForm* forms, int count, int source,
                            double x);
    // The upper (`upper` nonzero) or lower tolerance of forms[source] changed to x. From a proportional
    // form the other proportional forms take x times their scale over the source's, and the limit p
    // follows from the first proportional form's stored nominal and tolerance; otherwise p follows from
    // the source's nominal plus, respectively minus, x. Every form not yet set takes |value(p) - nominal|.
    // (Going through the limit for a radius and a diameter would put the rounding of both nominals into
    // the other's tolerance.)
    static void SetTolerances(CGEMeasureBase& measure, const GEClosedForm* forms, int count, int source,
                              double x, int upper);
    // The upper or lower tolerance of the area `scale * a * b` from the stored tolerances of a and b:
    // |scale (A +- up/lo(A)) (B +- up/lo(B)) - S|.
    static void SetProductTolerance(CGEMeasureBase& measure, int area, double scale, int a, int b, int upper);

    // Nominal of element 0 of the result; 0 when it is missing.
    static double GetNominal(CGEMeasureBase& measure, int result);
    static double GetTolerance(CGEMeasureBase& measure, int result, int upper);
    // Nothing when the nominal is missing.
    static void SetNominal(CGEMeasureBase& measure, int result, double value);
    static void SetTolerance(CGEMeasureBase& measure, int result, double value, int upper);

    // The centre's Cartesian nominal (result `point`, elements 0 and 1) gave the polar one (result
    // `polar`, elements 0 and 1), and back; the back direction recomputes the point's position. With
    // `single` nonzero the pair passes through single precision first.
    static void PointToPolar(CGEMeasureBase& measure, int polar, LQPointD xy, int single);
    static void PolarToPoint(CGEMeasureBase& measure, int point, LQPointD polarValue, int single);
    // The diameter's bonus changed: the geometric nominal of the element (a position) takes it as its
    // effective MMC (`mmc` nonzero) or LMC bonus, when it has a material condition.
    static void SetPositionBonus(CGEMeasureBase& measure, int result, int element, double bonus, int mmc);
};

// Defines Class::Changed<Name>Nominal, ...UpperTolerance and ...LowerTolerance over the class's
// `std::vector<GEClosedForm> Forms() const`, `form` being the row of that size in it.
#define GE_DEFINE_SIZE_HOOKS(Class, Name, form)                                                              \
    void Class::Changed##Name##Nominal(double value)                                                         \
    {                                                                                                        \
        const std::vector<GEClosedForm> forms = Forms();                                                     \
        CGEMeasureNominalForms::SetNominals(*this, forms.data(), static_cast<int>(forms.size()), form,       \
                                            value);                                                          \
    }                                                                                                        \
    void Class::Changed##Name##UpperTolerance(double value)                                                  \
    {                                                                                                        \
        const std::vector<GEClosedForm> forms = Forms();                                                     \
        CGEMeasureNominalForms::SetTolerances(*this, forms.data(), static_cast<int>(forms.size()), form,     \
                                              value, 1);                                                     \
    }                                                                                                        \
    void Class::Changed##Name##LowerTolerance(double value)                                                  \
    {                                                                                                        \
        const std::vector<GEClosedForm> forms = Forms();                                                     \
        CGEMeasureNominalForms::SetTolerances(*this, forms.data(), static_cast<int>(forms.size()), form,     \
                                              value, 0);                                                     \
    }
