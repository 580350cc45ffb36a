/*
 * Collects the device points of a measurement in groups, one group per step, and decides when
 * enough are there to calculate. AddDevicePoint moves from step to step by itself in normal mode,
 * while in multi mode a group stays open until FinishMultiMode closes it. Both routes end in
 * Calculate, which checks the point counts, runs the overridable fit and checks the number of
 * result points. SetMeasureStep must create the groups before points can be added. The class owns
 * its tool, option record and results, but only borrows the shape and the program.
 */
#include <gaugeengine/CGEMeasureBase.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMapper.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGENominalGeometry.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <lqbase/CLQString.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/CLQStringArray.h>

#include <algorithm>

CGEMeasureBase::CGEMeasureBase() { Initialize(); }

// Default construction comes first so that the assignment, which begins by deleting the tool and
// option, finds valid pointers.
CGEMeasureBase::CGEMeasureBase(CGEMeasureBase& other) : CGEMeasureBase() { operator=(other); }

CGEMeasureBase::~CGEMeasureBase()
{
    // No program of the logic keeps feeding a measure that is gone.
    CGEProgramLogicManager::MeasureDeleted(this);
    RemoveAll();
}

// Meant for a new object: it overwrites m_tool and m_option without deleting them. One step is set
// here but no groups exist yet, so points are refused until SetMeasureStep is called.
void CGEMeasureBase::Initialize()
{
    m_tool = nullptr;
    m_alignId = CLQGUID();
    m_shape = nullptr;
    m_program = nullptr;
    m_stepCount = 1;
    m_currentStep = 0;
    FreeGroups();
    m_resultPoints.RemoveAll();
    CGEOptionDataBase defaults;
    m_option = defaults.GetClone();
    m_calcFailed = 0;
    m_showResult = 1;
    m_dxfColor = 7;
    m_results.DeleteAll();
}

void CGEMeasureBase::FreeGroups()
{
    m_finishSteps.clear();
    m_minCounts.clear();
    m_groups.clear();
    m_hasGroups = false;
}

// Leaves m_option null, while much of the class expects a record. Assignment and Read therefore
// install a new one straight afterwards.
void CGEMeasureBase::RemoveAll()
{
    delete m_tool;
    m_tool = nullptr;
    FreeGroups();
    m_resultPoints.RemoveAll();
    delete m_option;
    m_option = nullptr;
    m_results.DeleteAll();
}

void CGEMeasureBase::SetShapeFinished(int finished)
{
    if (m_shape)
        m_shape->SetFinished(finished);
}

// ---- groups ------------------------------------------------------------------------------------------

int CGEMeasureBase::IsValidDevicePoints(int& group, int index) const
{
    // Resolves -1 to the current step in the caller's own variable, so after this call the caller
    // can index m_groups with it.
    if (group == -1)
        group = m_currentStep;
    if (!m_hasGroups || group < 0 || group >= m_stepCount)
        return 0;
    // A negative index asks about the group alone and skips the point check. Methods that take a
    // point index must therefore reject negative values themselves.
    return index < 0 || index < m_groups[static_cast<std::size_t>(group)].GetSize();
}

// Discards all points and per-group flags and makes count empty groups, limited to
// 0..kMaxMeasureSteps. The vectors are sized together because they share the group index.
void CGEMeasureBase::SetMeasureStep(int count)
{
    FreeGroups();
    m_stepCount = std::clamp(count, 0, kMaxMeasureSteps);
    m_groups.resize(static_cast<std::size_t>(m_stepCount));
    m_minCounts.assign(static_cast<std::size_t>(m_stepCount), 0);
    // The smallest counts the figure set stay while the groups keep their number (a read, a copy).
    m_defaultMinCounts.resize(static_cast<std::size_t>(m_stepCount), 0);
    m_finishSteps.assign(static_cast<std::size_t>(m_stepCount), 0);
    m_hasGroups = true;
    // The option record keeps its own step count, which has to follow this one because the
    // multi-mode flags are held there per group.
    if (m_option)
        m_option->SetMeasureStep(m_stepCount);
}

// Returns the group for the next point. With minimum counts 2 and 1, the first point returns 0,
// the second returns 1 and advances the step, and the third returns 2, which equals m_stepCount:
// the measure is calculated and its shape marked finished. An invalid group stores nothing and
// comes back unchanged, except that -1 is resolved.
int CGEMeasureBase::AddDevicePoint(LQPoint3D point, int group)
{
    if (!IsValidDevicePoints(group, -1))
        return group;
    m_groups[static_cast<std::size_t>(group)].Add(point);
    // In multi mode the group has no automatic end, so the step does not advance until
    // FinishMultiMode.
    if (!m_option || m_option->IsMultiMode(group))
        return group;
    const int before = group;
    if (GetDevicePointCount(group) >= GetDeviceMinCount(group))
        ++group;
    if (group == m_stepCount) {
        // The calculation comes before the shape is marked finished. m_currentStep stays on the
        // last group, since m_stepCount is no valid index.
        Calculate(GEMCALC_ALL);
        SetShapeFinished(1);
        return m_stepCount;
    }
    if (group != before)
        m_currentStep = group;
    return group;
}

// Feeds each returned group into the next call, so one list can fill several groups in turn.
// Without a shape to signal the end, the returned m_stepCount is an invalid group and the
// remaining points are ignored.
int CGEMeasureBase::AddDevicePoints(LQPoint3DArray& points, int group)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        group = AddDevicePoint(points[i], group);
        if (m_shape && m_shape->IsFinished())
            break;
    }
    return group;
}

void CGEMeasureBase::InsertDevicePoint(LQPoint3D point, int index, int group)
{
    if (index >= 0 && IsValidDevicePoints(group, index))
        m_groups[static_cast<std::size_t>(group)].InsertAt(index, point);
}

// A bad index or group gives a default point, which cannot be told from a stored point of the same
// value; check GetDevicePointCount first where that matters.
LQPoint3D CGEMeasureBase::GetDevicePoint(int index, int group)
{
    if (index < 0 || !IsValidDevicePoints(group, index))
        return LQPoint3D();
    return m_groups[static_cast<std::size_t>(group)][index];
}

// -1 marks an invalid group, while GetDeviceMinCount gives 0 for one. A comparison of the two
// therefore fails when there are no groups, as -1 < 0.
int CGEMeasureBase::GetDevicePointCount(int group)
{
    if (!IsValidDevicePoints(group, -1))
        return -1;
    return static_cast<int>(m_groups[static_cast<std::size_t>(group)].GetSize());
}

int CGEMeasureBase::DeleteDevicePoint(int index, int group)
{
    if (index < 0 || !IsValidDevicePoints(group, index))
        return 0;
    m_groups[static_cast<std::size_t>(group)].RemoveAt(index);
    return 1;
}

int CGEMeasureBase::ResetDevicePoints(int group)
{
    // -2 stands for all groups and -1 for the current one. Only points are removed; minimum counts
    // and finish flags stay.
    if (group == -2) {
        if (!m_hasGroups)
            return 0;
        for (LQPoint3DArray& points : m_groups)
            points.RemoveAll();
        return 1;
    }
    if (!IsValidDevicePoints(group, -1))
        return 0;
    m_groups[static_cast<std::size_t>(group)].RemoveAll();
    return 1;
}

// Reports the count and minimum of a group and returns 1 when the group is open-ended, by a
// negative minimum or by multi mode, so that the minimum is no automatic end.
int CGEMeasureBase::GetDevicePointState(int& count, int& minimum, int group)
{
    if (group == -1)
        group = m_currentStep;
    count = GetDevicePointCount(group);
    minimum = GetDeviceMinCount(group);
    return minimum < 0 || (m_option && m_option->IsMultiMode(group)) ? 1 : 0;
}

// A negative minimum also switches the group to multi mode, and zero or more switches it back.
// Here -1 is not resolved to the current step but ignored.
void CGEMeasureBase::SetDeviceMinCount(int minimum, int group)
{
    if (!m_hasGroups || group < 0 || group >= m_stepCount)
        return;
    m_minCounts[static_cast<std::size_t>(group)] = minimum;
    // The first positive count of a group is its figure's smallest one.
    int& smallest = m_defaultMinCounts[static_cast<std::size_t>(group)];
    // With calls of 2 and then 5, the active minimum becomes 5 while the default stays 2.
    if (smallest <= 0 && minimum > 0)
        smallest = minimum;
    if (m_option)
        m_option->SetMultiMode(minimum < 0 ? 1 : 0, group);
}

int CGEMeasureBase::GetDeviceMinCount(int group)
{
    if (!IsValidDevicePoints(group, -1))
        return 0;
    return m_minCounts[static_cast<std::size_t>(group)];
}

// Gives at least 1 for a valid group: if no positive count was ever recorded, a minimum of -1 or 0
// is raised to 1.
int CGEMeasureBase::GetDefaultMinCount(int group)
{
    if (!IsValidDevicePoints(group, -1))
        return 0;
    const int smallest = m_defaultMinCounts[static_cast<std::size_t>(group)];
    return smallest > 0 ? smallest : std::max(1, m_minCounts[static_cast<std::size_t>(group)]);
}

// Finds the box around the points of all groups in canvas coordinates. Returns 0 and leaves rect
// untouched if there is no point or no view.
int CGEMeasureBase::GetDeviceBoundRect(LQRectF& rect)
{
    if (m_stepCount <= 0 || !m_shape || !m_shape->GetGraphicManager() || !m_hasGroups)
        return 0;
    auto* view = dynamic_cast<CGEMeasureObjectManager*>(m_shape->GetGraphicManager());
    bool any = false;
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    for (const LQPoint3DArray& points : m_groups)
        for (INT_PTR i = 0; i < points.GetSize(); ++i) {
            LQPointF canvas;
            CGEHelper::ConvertToGraphicPoint(points[i], canvas, view, 1);
            // The first point seeds all four edges; starting from zeros would pull the origin into
            // the box. Points (10, 20) and (4, 25) give x = 4, y = 20, width 6 and height 5.
            if (!any) {
                left = right = canvas.X;
                top = bottom = canvas.Y;
                any = true;
            }
            left = std::min(left, canvas.X);
            right = std::max(right, canvas.X);
            top = std::min(top, canvas.Y);
            bottom = std::max(bottom, canvas.Y);
        }
    if (!any)
        return 0;
    rect = LQRectF(left, top, right - left, bottom - top);
    return 1;
}

// ---- result points -----------------------------------------------------------------------------------

int CGEMeasureBase::IsValidResultPoints(int index) const
{
    return index >= 0 && index < m_resultPoints.GetSize();
}

void CGEMeasureBase::AddResultPoint(LQPoint3D point) { m_resultPoints.Add(point); }

void CGEMeasureBase::InsertResultPoint(LQPoint3D point, int index)
{
    if (IsValidResultPoints(index))
        m_resultPoints.InsertAt(index, point);
}

LQPoint3D CGEMeasureBase::GetResultPoint() { return LQPoint3D(); }

LQPoint3D CGEMeasureBase::GetResultPoint(int index)
{
    return IsValidResultPoints(index) ? m_resultPoints[index] : LQPoint3D();
}

int CGEMeasureBase::GetResultPointCount() { return static_cast<int>(m_resultPoints.GetSize()); }

int CGEMeasureBase::DeleteResultPoint(int index)
{
    if (!IsValidResultPoints(index))
        return 0;
    m_resultPoints.RemoveAt(index);
    return 1;
}

int CGEMeasureBase::ResetResultPoints()
{
    m_resultPoints.RemoveAll();
    return 1;
}

// Calculate compares the result count with this. At 0 a measure without result points still counts
// as calculated.
int CGEMeasureBase::GetResultMinCount() { return 0; }

// ---- option data, multi mode, calculation ------------------------------------------------------------

void CGEMeasureBase::SetOptionData(CGEOptionDataBase& option)
{
    // Passing the measure's own record must change nothing. For any other record the clone is made
    // before the old one is deleted, so m_option is not left dangling if cloning throws.
    if (&option == m_option)
        return;
    CGEOptionDataBase* clone = option.GetClone();
    delete m_option;
    m_option = clone;
}

CGEOptionDataBase* CGEMeasureBase::GetOptionData() { return m_option; }

// Closes the current group by hand. Either it moves to the next step, or after the last one it
// calculates and finishes the shape.
void CGEMeasureBase::FinishMultiMode()
{
    int group = -1;
    // Too few points end the measurement as failed instead of waiting for more. A negative minimum
    // accepts any group, even an empty one.
    if (GetDevicePointCount(group) < GetDeviceMinCount(group)) {
        m_calcFailed = 1;
        ResetResultPoints();
        SetShapeFinished(1);
        return;
    }
    if (IsValidStep())
        m_finishSteps[static_cast<std::size_t>(m_currentStep)] = 1;
    ++m_currentStep;
    if (m_currentStep < m_stepCount)
        return;
    // The step is brought back to the last group before calculating, so that later calls with -1
    // still resolve to a valid group.
    m_currentStep = m_stepCount - 1;
    Calculate(GEMCALC_ALL);
    SetShapeFinished(1);
}

int CGEMeasureBase::CanFinishMultiMode() { return GetDevicePointCount(-1) >= GetDeviceMinCount(-1) ? 1 : 0; }

// Runs up to three stages in order: the point count of each group, the fit, and the number of
// result points. A failed count sets m_calcFailed and clears the results; success leaves the flag
// as it was, and Reset clears it.
int CGEMeasureBase::Calculate(int flags)
{
    if (flags & GEMCALC_ALL) {
        for (int i = 0; i < m_stepCount; ++i)
            if (GetDevicePointCount(i) < GetDeviceMinCount(i)) {
                m_calcFailed = 1;
                ResetResultPoints();
                return 0;
            }
    }
    // The overload without arguments does the actual fit. When it returns 0 this method stops
    // without setting m_calcFailed, so an override reports its own failure.
    if ((flags & GEMCALC_FIT) && !Calculate())
        return 0;
    if (!(flags & GEMCALC_ALL))
        return 1;
    if (GetResultPointCount() < GetResultMinCount()) {
        m_calcFailed = 1;
        ResetResultPoints();
        return 0;
    }
    return 1;
}

// The default fit only clears old result points and returns 1. Derived measures do their geometry
// here.
int CGEMeasureBase::Calculate() { return ResetResultPoints(); }

// Switching multi mode off can close the measurement step, and not just change a flag. This
// happens only while the shape is unfinished and the group already has its minimum.
void CGEMeasureBase::SetMultiMode(int on, int group)
{
    if (!m_option)
        return;
    if (group == -1)
        group = m_currentStep;
    if (m_option->IsMultiMode(group) && !on && m_shape && !m_shape->IsFinished()) {
        const int n = GetDevicePointCount(group);
        const int m = GetDeviceMinCount(group);
        // With 5 points and a minimum of 3, indexes 4 and 3 are deleted, from the back so that the
        // remaining indexes stay valid. A negative minimum names no number to trim to and is left
        // out.
        if (n >= m && m >= 0) {
            for (int i = n - 1; i >= m; --i)
                DeleteDevicePoint(i, group);
            FinishMultiMode();
        }
    }
    // group was resolved from -1 at the start because FinishMultiMode may have moved
    // m_currentStep; the flag must still go to the group just closed.
    m_option->SetMultiMode(on, group);
}

int CGEMeasureBase::IsMultiMode(int group) const
{
    if (!m_option)
        return 0;
    return m_option->IsMultiMode(group == -1 ? m_currentStep : group);
}

// Goes through SetMultiMode, so switching off may finish steps along the way. ResetMultiMode
// changes only the flags in the option record.
void CGEMeasureBase::SetMultiModes(int on)
{
    for (int i = 0; i < m_stepCount; ++i)
        SetMultiMode(on, i);
}

int CGEMeasureBase::IsMultiModes() const { return m_option ? m_option->IsMultiModes() : 0; }

void CGEMeasureBase::ResetMultiMode()
{
    if (m_option)
        m_option->SetMultiModes(0);
}

void CGEMeasureBase::SetCalcMethod(int method)
{
    if (m_option)
        m_option->SetCalcMethod(method);
}

int CGEMeasureBase::GetCalcMethod() const { return m_option ? m_option->GetCalcMethod() : 0; }

void CGEMeasureBase::SetFinishStep(int flag)
{
    if (m_hasGroups && IsValidStep())
        m_finishSteps[static_cast<std::size_t>(m_currentStep)] = flag;
}

int CGEMeasureBase::IsFinishStep() const
{
    return m_hasGroups && IsValidStep() ? m_finishSteps[static_cast<std::size_t>(m_currentStep)] : 0;
}

// Gives direct access to the stored group, or null if it is invalid. The pointer lasts only until
// the groups are rebuilt by SetMeasureStep or freed.
LQPoint3DArray* CGEMeasureBase::GetDevicePointArray(int group)
{
    return IsValidDevicePoints(group, -1) ? &m_groups[static_cast<std::size_t>(group)] : nullptr;
}

// Clears the failure flag whatever flags are passed; the other parts are reset only on request.
void CGEMeasureBase::Reset(int flags)
{
    m_calcFailed = 0;
    // GEMR_ALL is compared as a whole value and expanded to four flags. It leaves out the shape's
    // own points and the multi modes, which must be asked for by name.
    if (flags == GEMR_ALL)
        flags = GEMR_STEP | GEMR_DEVICE_POINTS | GEMR_RESULT_POINTS | GEMR_NOT_FINISHED;
    if (flags & GEMR_STEP)
        m_currentStep = 0;
    if (flags & GEMR_DEVICE_POINTS)
        ResetDevicePoints(-2);
    if (flags & GEMR_RESULT_POINTS)
        ResetResultPoints();
    if ((flags & GEMR_SHAPE_POINTS) && m_shape)
        m_shape->ResetPoints();
    if (flags & GEMR_MULTI_MODES)
        ResetMultiMode();
    if (flags & GEMR_NOT_FINISHED)
        SetShapeFinished(0);
}

// ---- identity, tool, flags ---------------------------------------------------------------------------

void CGEMeasureBase::SetID(const CLQGUID& id)
{
    if (m_shape)
        m_shape->SetID(id);
}

CLQGUID CGEMeasureBase::GetID() const { return m_shape ? m_shape->GetID() : CLQGUID(); }

CLQGUID CGEMeasureBase::GetMeasureID() const { return m_tool ? m_tool->GetToolID() : CLQGUID(); }

void CGEMeasureBase::SetMeasureTool(const CGETool* tool)
{
    if (tool == m_tool)
        return;
    // The clone is made before the old tool is deleted, so m_tool keeps a valid object if cloning
    // throws.
    CGETool* clone = tool ? tool->GetClone() : nullptr;
    delete m_tool;
    m_tool = clone;
}

void CGEMeasureBase::SetMeasureName(const CString& name)
{
    if (m_tool)
        m_tool->SetName(name);
}

CString CGEMeasureBase::GetMeasureName() const { return m_tool ? m_tool->GetName() : CString(); }

void CGEMeasureBase::SetMeasureBitmap(HBITMAP bitmap, int large)
{
    if (m_tool)
        m_tool->SetBitmap(bitmap, large);
}

HBITMAP CGEMeasureBase::GetMeasureBitmap(int large) const
{
    return m_tool ? m_tool->GetBitmap(large) : nullptr;
}

// A failed measure must not show old geometry, so setting the flag also drops the result points.
// Clearing the flag does not bring them back.
void CGEMeasureBase::SetCalcFailed(int failed)
{
    m_calcFailed = failed;
    if (failed)
        ResetResultPoints();
}

void CGEMeasureBase::SetShowDiagram(int show)
{
    if (m_shape && m_shape->GetObjectProperty())
        m_shape->GetObjectProperty()->SetShow(show);
}

int CGEMeasureBase::IsShowDiagram() const
{
    // Without a shape or property there is no stored setting, and the diagram counts as shown.
    if (!m_shape || !m_shape->GetObjectProperty())
        return 1;
    return m_shape->GetObjectProperty()->IsShow();
}

// ---- results -----------------------------------------------------------------------------------------

CGEResultBase* CGEMeasureBase::GetMeasureResult(int i) const
{
    return i >= 0 && i < m_results.GetSize() ? m_results[i] : nullptr;
}

// Both indexes are checked, so any pair can be passed in; a missing result or row gives null.
CGEResultElement* CGEMeasureBase::GetMeasureResultElement(int i, int j) const
{
    const CGEResultBase* result = GetMeasureResult(i);
    if (!result || j < 0 || j >= result->GetResultElementCount())
        return nullptr;
    return result->GetResultElement(j);
}

CGEResultElement* CGEMeasureBase::GetMeasureResultElement(const CLQGUID& resultId) const
{
    // Searches the results in order and returns the first row with this ID, so a duplicate further
    // on is not reached.
    for (const CGEResultBase* result : m_results) {
        if (!result)
            continue;
        for (int j = 0; j < result->GetResultElementCount(); ++j) {
            CGEResultElement* row = result->GetResultElement(j);
            if (row && row->GetResultID() == resultId)
                return row;
        }
    }
    return nullptr;
}

CGENominal* CGEMeasureBase::GetNominal(int i, int j) const
{
    const CGEResultElement* row = GetMeasureResultElement(i, j);
    // A row that is not supported gives null even if it holds a nominal, and the two typed getters
    // inherit this rule.
    return row && row->IsSupport() ? row->GetNominal() : nullptr;
}

CGENominalSize* CGEMeasureBase::GetNominalSize(int i, int j) const
{
    CGENominal* nominal = GetNominal(i, j);
    // The type tag is checked first, and the dynamic_cast still gives null if the object's class
    // does not match its tag.
    return nominal && nominal->GetNominalType() == GENOMINAL_SIZE ? dynamic_cast<CGENominalSize*>(nominal)
                                                                  : nullptr;
}

CGENominalGeometry* CGEMeasureBase::GetNominalGeometry(int i, int j) const
{
    CGENominal* nominal = GetNominal(i, j);
    return nominal && nominal->GetNominalType() == GENOMINAL_GEOMETRY
               ? dynamic_cast<CGENominalGeometry*>(nominal)
               : nullptr;
}

// One result out of tolerance decides the whole measure at once. Otherwise a single one within is
// enough: within and none give GERV_WITHIN, within and out give GERV_OUT. No results at all give
// GERV_NONE.
int CGEMeasureBase::IsValid() const
{
    int within = 0;
    for (const CGEResultBase* result : m_results) {
        if (!result)
            continue;
        const int decision = result->IsValid();
        if (decision == GERV_OUT)
            return GERV_OUT;
        if (decision == GERV_WITHIN)
            within = 1;
    }
    return within ? GERV_WITHIN : GERV_NONE;
}

// Must run after m_results is assigned or read, so that the results refer to this measure and not
// to the one they came from.
void CGEMeasureBase::SetResultParent()
{
    for (CGEResultBase* result : m_results)
        if (result)
            result->SetParentMeasure(this);
}

int CGEMeasureBase::CopyResultProperty(CGEMeasureBase* other)
{
    if (!other || CGEHelper::GetObjectType(this) != CGEHelper::GetObjectType(other))
        return 0;
    // Rows of different results would be paired wrongly: nothing is copied, and the caller hears so.
    if (other->GetMeasureResultCount() != GetMeasureResultCount())
        return 0;
    // A failure does not stop the loop: the other results are still copied, and 0 then tells the
    // caller that the copy is incomplete.
    int copied = 1;
    for (int i = 0; i < GetMeasureResultCount(); ++i)
        if (m_results[i] && !m_results[i]->CopyProperty(other->m_results[i]))
            copied = 0;
    return copied;
}

// ---- dimension annotations ---------------------------------------------------------------------------

int CGEMeasureBase::GetDIMInfos(CLQGUIDArray& resultIds, CLQStringArray& texts)
{
    // Builds one text per shown row, the symbol followed by the measured value. IDs that are
    // unknown or hidden are skipped, so texts can be shorter than resultIds and must not be paired
    // with it by index.
    texts.RemoveAll();
    for (INT_PTR i = 0; i < resultIds.GetSize(); ++i) {
        const CGEResultElement* row = GetMeasureResultElement(resultIds[i]);
        if (row && row->IsShowDiagram())
            texts.Add(CGEMapper::GetResultSymbol(row->GetResultID()) + row->GetStringMeasure());
    }
    return texts.GetSize() > 0 ? 1 : 0;
}

// ---- copy and archive --------------------------------------------------------------------------------

CGEMeasureBase& CGEMeasureBase::operator=(CGEMeasureBase& other)
{
    if (this == &other)
        return *this;
    // The shape is not copied, so this measure keeps its own shape and ID. The program pointer
    // further down is shared, not cloned.
    RemoveAll();
    if (other.m_tool)
        m_tool = other.m_tool->GetClone();
    if (other.m_option) {
        SetOptionData(*other.m_option);
    } else {
        CGEOptionDataBase defaults;
        SetOptionData(defaults);
    }
    // Must follow the option set-up, because it passes the step count on to m_option, and must
    // come before the loop that fills the groups.
    SetMeasureStep(other.m_stepCount);
    if (other.m_hasGroups)
        for (int i = 0; i < m_stepCount; ++i) {
            const auto g = static_cast<std::size_t>(i);
            m_finishSteps[g] = other.m_finishSteps[g];
            // Written directly instead of through SetDeviceMinCount, which would also change the
            // multi-mode flag and possibly the default count.
            m_minCounts[g] = other.m_minCounts[g];
            if (g < other.m_defaultMinCounts.size())
                m_defaultMinCounts[g] = other.m_defaultMinCounts[g];
            m_groups[g] = other.m_groups[g];
        }
    // The modes are set again after SetMeasureStep, so that they match the source whatever the
    // record did when its step count was set.
    if (other.m_option)
        for (int i = 0; i < m_stepCount; ++i)
            m_option->SetMultiMode(other.m_option->IsMultiMode(i), i);
    m_alignId = other.m_alignId;
    m_program = other.m_program;
    m_currentStep = other.m_currentStep;
    m_resultPoints = other.m_resultPoints;
    m_showResult = other.m_showResult;
    m_results = other.m_results;
    SetResultParent();
    m_dxfColor = other.m_dxfColor;
    return *this;
}

int CGEMeasureBase::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // Read refuses an element whose version is missing or below 1, so this attribute has to be
    // written.
    WriteArchiveAttribute(element, "Measure Version", 1);
    if (m_tool)
        WriteArchiveChild(element, "Measure Tool", *m_tool);
    if (m_option)
        WriteArchiveChild(element, "Option", *m_option);
    // These three children run in parallel: attribute i of each belongs to group i. Read goes by
    // position, so the order of writing matters.
    CLQArchiveElement* finish = element->AddChild("Finish Step");
    CLQArchiveElement* minimum = element->AddChild("Device Point Min Count");
    CLQArchiveElement* groups = element->AddChild("Device Point Group");
    if (m_hasGroups)
        for (int i = 0; i < m_stepCount; ++i) {
            const auto g = static_cast<std::size_t>(i);
            WriteArchiveIndexedAttribute(finish, i, m_finishSteps[g]);
            WriteArchiveIndexedAttribute(minimum, i, m_minCounts[g]);
            WriteArchiveAttribute(groups, CLQString::IntToString(i), m_groups[g]);
        }
    WriteArchiveAttribute(element, "Align ID", m_alignId);
    WriteArchiveAttribute(element, "Current Step", m_currentStep);
    WriteArchiveAttribute(element, "Result Point List", m_resultPoints);
    WriteArchiveAttribute(element, "Show Result", m_showResult);
    WriteArchiveAttribute(element, "DXF Color", m_dxfColor);
    WriteArchiveChild(element, "Results", m_results);
    return 1;
}

namespace {

// Attribute i of a child, read by position; false when there is none or it holds another type.
template <class T> bool readIndexed(CLQArchiveElement* child, int i, T& value)
{
    if (!child || i >= child->GetAttributeCount())
        return false;
    // Reads into a copy, so a failed conversion cannot leave value half changed and the caller
    // keeps its default.
    T read = value;
    if (!child->GetAttribute(i)->GetData().GetData(read))
        return false;
    value = read;
    return true;
}

// A missing child counts as 0 attributes, so it adds nothing to the group limit in Read.
int attributeCount(CLQArchiveElement* element, const char* name)
{
    CLQArchiveElement* child = element->GetChild(name);
    return child ? child->GetAttributeCount() : 0;
}

} // namespace

// The version is checked before RemoveAll, so a refused element leaves the measure as it was.
// After that check, missing parts do not make the read fail.
int CGEMeasureBase::Read(CLQArchiveElement* element)
{
    int version = 0;
    if (!element || !ReadArchiveAttribute(element, "Measure Version", version) || version < 1)
        return 0;
    RemoveAll();
    CGETool tool;
    ReadArchiveChild(element, "Measure Tool", tool);
    m_tool = tool.GetClone();

    // The option is read twice. The probe reveals the type, step count and modes; then an object
    // of the right class is created and reads its full data.
    CGEOptionDataBase probe;
    ReadArchiveChild(element, "Option", probe);
    CGEOptionDataBase* option = CGEOptionDataBase::CreateOptionData(probe.GetOptionType());
    // A kind this library cannot make keeps the default record.
    m_option = option ? option : new CGEOptionDataBase;
    if (option)
        ReadArchiveChild(element, "Option", *m_option);

    // A group count from the file allocates no more groups than the element describes.
    const int described =
        std::max({attributeCount(element, "Finish Step"), attributeCount(element, "Device Point Min Count"),
                  attributeCount(element, "Device Point Group"), 1});
    // If the option claims 500 steps but the longest child has 3 attributes, 3 groups are made.
    // With no attributes at all the limit is 1.
    SetMeasureStep(std::min(probe.GetMeasureStep(), described));
    // Taken from the probe, so the modes survive even when the option kind is unknown and the
    // default record is in use.
    for (int i = 0; i < m_stepCount; ++i)
        m_option->SetMultiMode(probe.IsMultiMode(i), i);

    CLQArchiveElement* finish = element->GetChild("Finish Step");
    CLQArchiveElement* minimum = element->GetChild("Device Point Min Count");
    CLQArchiveElement* groups = element->GetChild("Device Point Group");
    // A group missing from one child keeps what SetMeasureStep gave it: flag 0, minimum 0 or no
    // points.
    for (int i = 0; i < m_stepCount; ++i) {
        const auto g = static_cast<std::size_t>(i);
        readIndexed(finish, i, m_finishSteps[g]);
        readIndexed(minimum, i, m_minCounts[g]);
        LQPoint3DArray points;
        if (readIndexed(groups, i, points))
            m_groups[g] = points;
    }
    ReadArchiveAttribute(element, "Align ID", m_alignId);
    ReadArchiveAttribute(element, "Current Step", m_currentStep);
    // A step outside the groups would later be counted past the end.
    if (m_currentStep < 0 || m_currentStep > m_stepCount)
        m_currentStep = 0;
    ReadArchiveAttribute(element, "Result Point List", m_resultPoints);
    ReadArchiveAttribute(element, "Show Result", m_showResult);
    ReadArchiveAttribute(element, "DXF Color", m_dxfColor);
    ReadArchiveChild(element, "Results", m_results);
    SetResultParent();
    return 1;
}
