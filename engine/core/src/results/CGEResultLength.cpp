/*
 * Holds a result with a single length row and passes edits of that row's nominal and tolerances on
 * to the parent measure. Each edit arrives with a row id; hooksFor turns the id into a set of
 * member pointers by asking which result kind holds it, and the matching pointer is called on the
 * measure. The lookup goes through the shared result string manager, so ids added there under a
 * kind are routed like the built-in ones.
 */
#include <gaugeengine/CGEResultLength.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/GEResultIDs.h>

CGEResultLength::CGEResultLength() { CGEResultLength::Initialize(); }

CGEResultLength::CGEResultLength(const CLQGUID& id, CGEMeasureBase* measure)
{
    // Initialize puts the default distance id in place, so the caller's id has to be set after it.
    CGEResultLength::Initialize();
    SetResultID(id);
    SetParentMeasure(measure);
}

CGEResultLength::CGEResultLength(const CGEResultLength& other) : CGEResultLength() { *this = other; }

CGEResultLength& CGEResultLength::operator=(const CGEResultLength& other)
{
    CGEResultBase::operator=(other);
    return *this;
}

void CGEResultLength::Initialize()
{
    CGEResultBase::Initialize();
    m_resultType = GERT_LENGTH;
    m_resultId = GEID_RESULT_DISTANCE;
    // The row takes its id from m_resultId, which must therefore be assigned first.
    AddElement(m_resultId);
}

namespace {

// The measure's three hooks of one length quantity.
struct LengthHooks
{
    int kind;
    void (CGEMeasureBase::*nominal)(double);
    void (CGEMeasureBase::*upper)(double);
    void (CGEMeasureBase::*lower)(double);
};

// Pastes the name into three method names: Radius gives ChangedRadiusNominal,
// ChangedRadiusUpperTolerance and ChangedRadiusLowerTolerance. The measure class must declare all
// three for each name used.
#define GE_LENGTH_HOOKS(kind, name)                                                                          \
    {                                                                                                        \
        kind, &CGEMeasureBase::Changed##name##Nominal, &CGEMeasureBase::Changed##name##UpperTolerance,       \
            &CGEMeasureBase::Changed##name##LowerTolerance                                                   \
    }

// Tested in this order; the first kind that holds the id wins.
const LengthHooks kHooks[] = {
    GE_LENGTH_HOOKS(GERS_RADIUS, Radius),
    GE_LENGTH_HOOKS(GERS_DIAMETER, Diameter),
    GE_LENGTH_HOOKS(GERS_CIRCUMFERENCE, Circumference),
    GE_LENGTH_HOOKS(GERS_MAJOR_RADIUS, MajorRadius),
    GE_LENGTH_HOOKS(GERS_MINOR_RADIUS, MinorRadius),
    GE_LENGTH_HOOKS(GERS_MAJOR_DIAMETER, MajorDiameter),
    GE_LENGTH_HOOKS(GERS_MINOR_DIAMETER, MinorDiameter),
};
// Width and height share one kind, so they stay out of kHooks, where the first match would hide
// the second.
const LengthHooks kWidthHooks = GE_LENGTH_HOOKS(GERS_DISTANCE, Width);
const LengthHooks kHeightHooks = GE_LENGTH_HOOKS(GERS_DISTANCE, Height);

#undef GE_LENGTH_HOOKS

// The hooks for the row id, or null for a row that reaches none (a plain Length row among them).
const LengthHooks* hooksFor(const CLQGUID& id)
{
    for (const LengthHooks& hooks : kHooks)
        if (CGEHelper::IsResult(id, static_cast<GEResultString>(hooks.kind)))
            return &hooks;
    // Width and height rows both belong to the Distance kind; only the id tells the height.
    if (CGEHelper::IsResult(id, GERS_DISTANCE))
        return id == CLQGUID(GEID_RESULT_HEIGHT) ? &kHeightHooks : &kWidthHooks;
    return nullptr;
}

} // namespace

void CGEResultLength::ChangedNominal(double value, const CLQGUID& id)
{
    // The parent is tested before the lookup; with no parent, or an id without hooks, the edit
    // ends here silently.
    if (const LengthHooks* hooks = m_parentMeasure ? hooksFor(id) : nullptr)
        (m_parentMeasure->*hooks->nominal)(value);
}

void CGEResultLength::ChangedUpperTolerance(double value, const CLQGUID& id)
{
    if (const LengthHooks* hooks = m_parentMeasure ? hooksFor(id) : nullptr)
        (m_parentMeasure->*hooks->upper)(value);
}

void CGEResultLength::ChangedLowerTolerance(double value, const CLQGUID& id)
{
    if (const LengthHooks* hooks = m_parentMeasure ? hooksFor(id) : nullptr)
        (m_parentMeasure->*hooks->lower)(value);
}
