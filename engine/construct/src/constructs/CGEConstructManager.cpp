/*
 * Runs the construction tools on the selected measures. CreateConstruct finds the tool's row in
 * kTools, collects option records from a test, a dialog or previously recorded constructs, and
 * lets the row's Pattern decide how records and measures combine. Builder makes or clones each
 * construct, drops those whose calculation failed and, on a replay, pairs the rest with recorded
 * constructs by index. The record list is owned by the call and freed when it ends.
 * QueryCanConstruct uses the same table to tell whether a tool accepts the selection.
 */
#include <gaugeengine/CGEConstructManager.h>

#include <gaugeengine/CGEConstructObjectAngle.h>
#include <gaugeengine/CGEConstructObjectArc.h>
#include <gaugeengine/CGEConstructObjectAttachLine.h>
#include <gaugeengine/CGEConstructObjectBisectorLine.h>
#include <gaugeengine/CGEConstructObjectCenterPoint.h>
#include <gaugeengine/CGEConstructObjectCircle.h>
#include <gaugeengine/CGEConstructObjectEllipse.h>
#include <gaugeengine/CGEConstructObjectDistance.h>
#include <gaugeengine/CGEConstructObjectGageLine.h>
#include <gaugeengine/CGEConstructObjectIntersectPoint.h>
#include <gaugeengine/CGEConstructObjectLine.h>
#include <gaugeengine/CGEConstructObjectMidPoint.h>
#include <gaugeengine/CGEConstructObjectPoint.h>
#include <gaugeengine/CGEConstructObjectPolyline.h>
#include <gaugeengine/CGEConstructObjectRectangle.h>
#include <gaugeengine/CGEConstructObjectSegmentPoint.h>
#include <gaugeengine/CGEConstructObjectSlot.h>
#include <gaugeengine/CGEConstructObjectTangentLine.h>
#include <gaugeengine/CGEConstructObjectZDiff.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataArc.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionDataDistance.h>
#include <gaugeengine/CGEOptionDataGage.h>
#include <gaugeengine/CGEOptionDataIntersectPoint.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionDataSlot.h>
#include <gaugeengine/CGEOptionDataTangentLine.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQMessageBoxEx.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqmath/CLQGeometryDatum.h>

#include <mfcwnd/MessageBox.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr UINT kStringFailedToCalculate = 18874;
constexpr UINT kExclamationOK = 0x30;

// How a tool turns its records into constructs.
enum class Pattern
{
    Whole,         // one construct from the whole selection with the one record
    WholeNoRecord, // one construct from the whole selection, no record
    None,          // nothing to make (Plane)
    PerMeasure,    // one construct per selected measure
    PerRecord,     // per selected measure one construct per record (Line 256 too)
    CloneEach,     // record 0 on the selection, a clone for every further record
    FirstTwo,      // record 0 on the selection, a clone for record 1 only
    Offset,        // every selected measure cloned and moved
    Candidates,    // one construct per candidate of the one record, candidate k pairing with recorded k
};

// The records a tool's step asks for, filled from the test and its dialog: 1 go on, 0 stop silently.
struct Request
{
    const CLQGUID& tool;
    CGEMeasurePtrArray& selection;
    CGEOptionDataPtrArray& records;
    // Handed to each dialog through run and read back by CreateConstruct, which passes it to the
    // Builder as the angle's section mode. It stays 0 when no dialog changes it.
    int zAxis = 0;
};

using Obtain = int (*)(Request&);
using Query = int (*)(CGEMeasurePtrArray&);

// One tool's behaviour as data: adding a tool means adding a row, unless it needs a Pattern that
// the switch in CreateConstruct does not yet handle.
struct ToolRow
{
    const GUID& tool;
    Query query;   // null: answers 0
    Obtain obtain; // null: no records
    Pattern pattern;
};

INT_PTR run(Request& r, GEConstructDialog dialog, CGEOptionDataBase& record)
{
    return GEGetEngineDialogs().RunConstructOption(dialog, r.tool, r.selection, record, r.records, r.zAxis);
}

// A one-record dialog: the filled record joins the list.
template <class Record> int oneRecord(Request& r, GEConstructDialog dialog, Record& record)
{
    if (run(r, dialog, record) != IDOK)
        return 0;
    // The caller's record is a local variable, so a heap clone goes into the list, which later
    // deletes its elements.
    r.records.Add(record.GetClone());
    return 1;
}

// Unlike oneRecord, this adds nothing to the list after the dialog closes. The dialog gets
// r.records through run and has to put its records there itself; the record passed in is not added
// here.
int listDialog(Request& r, GEConstructDialog dialog, CGEOptionDataBase& record)
{
    return run(r, dialog, record) == IDOK ? 1 : 0;
}

int baseRecord(Request& r, int option)
{
    auto* record = new CGEOptionDataBase;
    record->SetOption(static_cast<unsigned long>(option));
    // The list takes over the new record, and the cleanup in CreateConstruct deletes it.
    r.records.Add(record);
    return 1;
}

int obtainPoint(Request& r)
{
    CGEOptionDataBase record;
    if (!oneRecord(r, GEDLG_POINT_MULTI_POINTS, record))
        return 0;
    // The mode is set on the clone that oneRecord has just appended at the end of the list;
    // changing the local record now would have no effect on it.
    r.records[r.records.GetSize() - 1]->SetMultiModes(1);
    return 1;
}

int obtainSegmentPoint(Request& r)
{
    CGEOptionDataBase record;
    switch (CGEConstructObjectSegmentPoint::QueryCanConstruct(r.selection)) {
    case CGEConstructObjectSegmentPoint::kOnLine:
        return listDialog(r, GEDLG_SEGMENT_POINT_LINES, record);
    case CGEConstructObjectSegmentPoint::kOnCircle:
        return listDialog(r, GEDLG_SEGMENT_POINT_CIRCLES, record);
    default:
        // An answer of 1 with an empty list is not a silent stop: CreateConstruct goes on, makes
        // nothing and then shows the failure message. The other obtain functions that leave the
        // list empty end the same way.
        return 1;
    }
}

int obtainLine(Request& r)
{
    CGEOptionDataLine record;
    const int answer = CGEConstructObjectLine::QueryCanConstruct(r.selection, &record);
    if (answer == CGEConstructObjectLine::kFit) {
        // The test has filled the record, so it also tells whether there is a choice to offer.
        // Without multi modes the record is used as it is and no dialog opens.
        if (record.IsMultiModes())
            return listDialog(r, GEDLG_LINE_MULTI_POINTS, record);
        r.records.Add(record.GetClone());
        return 1;
    }
    if (answer == CGEConstructObjectLine::kTangent)
        return oneRecord(r, GEDLG_LINE_CIRCLES, record);
    // The comparison is with both bits together, so the dialog opens just when the test offers
    // perpendicular and parallel at once.
    if (answer == (CGEConstructObjectLine::kPerpendicular | CGEConstructObjectLine::kParallel))
        return listDialog(r, GEDLG_LINE_POINT_LINE, record);
    return 1;
}

int obtainBisector(Request& r)
{
    const int answer = CGEConstructObjectBisectorLine::QueryCanConstruct(r.selection);
    // With both bisectors possible the user picks in the dialog. A single possible one needs no
    // question, and its answer becomes the record's option directly.
    if (answer == (CGEConstructObjectBisectorLine::kBisector1 | CGEConstructObjectBisectorLine::kBisector2)) {
        CGEOptionDataBase record;
        return listDialog(r, GEDLG_BISECTOR_LINE_2LINES, record);
    }
    return answer ? baseRecord(r, answer) : 1;
}

int obtainCircle(Request& r)
{
    CGEOptionDataBase record;
    const int answer = CGEConstructObjectCircle::QueryCanConstruct(r.selection, &record);
    if (answer == CGEConstructObjectCircle::kFit && record.IsMultiModes())
        return listDialog(r, GEDLG_CIRCLE_MULTI_POINTS, record);
    // Three lines open their own dialog; any other nonzero answer, including a fit without multi
    // modes, uses the record the test has filled.
    if (answer == CGEConstructObjectCircle::kThreeLines)
        return listDialog(r, GEDLG_CIRCLE_3LINES, record);
    if (answer)
        r.records.Add(record.GetClone());
    return 1;
}

int obtainGage(Request& r)
{
    CGEOptionDataGage record;
    return oneRecord(r, GEDLG_GAGE_2LINES, record);
}

int obtainOffset(Request& r)
{
    CGEOptionDataBase record;
    return listDialog(r, GEDLG_OFFSET, record);
}

int obtainEllipse(Request& r)
{
    CGEOptionDataBase record;
    if (CGEConstructObjectEllipse::QueryCanConstruct(r.selection, &record))
        r.records.Add(record.GetClone());
    return 1;
}

int obtainIntersect(Request& r)
{
    CGEOptionDataIntersectPoint record;
    if (CGEConstructObjectIntersectPoint::QueryCanConstruct(r.selection, &record))
        r.records.Add(record.GetClone());
    return 1;
}

// The five-point, multi-point, line and three points, and line and multi-point dialogs in that order.
template <class Record> int obtainFourSides(Request& r, int answer, const GEConstructDialog (&dialogs)[4])
{
    Record record;
    // Each answer shares its index with its dialog, so the callers' arrays must keep this order:
    // an answer of 0x100 is found at index 2 and opens dialogs[2].
    const int options[] = {0x1, 0x10, 0x100, 0x1000};
    for (int i = 0; i < 4; ++i)
        if (answer == options[i])
            return oneRecord(r, dialogs[i], record);
    // The slot's two circles; no answer keeps the record as it is, which then fails.
    if (answer)
        record.SetOption(static_cast<unsigned long>(answer));
    r.records.Add(record.GetClone());
    return 1;
}

int obtainRectangle(Request& r)
{
    static const GEConstructDialog dialogs[4] = {GEDLG_RECTANGLE_5POINTS, GEDLG_RECTANGLE_MULTI_POINTS,
                                                 GEDLG_RECTANGLE_LINE_3POINTS,
                                                 GEDLG_RECTANGLE_LINE_MULTI_POINTS};
    return obtainFourSides<CGEOptionDataRectangle>(
        r, CGEConstructObjectRectangle::QueryCanConstruct(r.selection), dialogs);
}

int obtainSlot(Request& r)
{
    static const GEConstructDialog dialogs[4] = {GEDLG_SLOT_5POINTS, GEDLG_SLOT_MULTI_POINTS,
                                                 GEDLG_SLOT_LINE_3POINTS, GEDLG_SLOT_LINE_MULTI_POINTS};
    return obtainFourSides<CGEOptionDataSlot>(r, CGEConstructObjectSlot::QueryCanConstruct(r.selection),
                                              dialogs);
}

int obtainArc(Request& r)
{
    CGEOptionDataArc record;
    const int answer = CGEConstructObjectArc::QueryCanConstruct(r.selection);
    if (answer == CGEConstructObjectArc::k3Points)
        return oneRecord(r, GEDLG_ARC_3POINTS, record);
    if (answer) {
        record.SetOption(static_cast<unsigned long>(answer));
        // No dialog runs for this case, so the multi mode has to be switched on here.
        if (answer == CGEConstructObjectArc::kMultiPoints)
            record.SetMultiModes(1);
    }
    r.records.Add(record.GetClone());
    return 1;
}

int obtainAngle(Request& r)
{
    using A = CGEConstructObjectAngle;
    const unsigned long answer = A::QueryCanConstruct(r.selection);
    // The dialog opens if all four angle choices are offered together or if the answer is the
    // section alone. Another nonzero answer becomes the option of a single record.
    if (answer == (A::kAcute | A::kObtuse | A::kAngle1 | A::kAngle2) || answer == A::kSection) {
        CGEOptionDataBase record;
        return listDialog(r, GEDLG_ANGLE_2LINES, record);
    }
    return answer ? baseRecord(r, static_cast<int>(answer)) : 1;
}

int obtainAttachLine(Request& r)
{
    using L = CGEConstructObjectAttachLine;
    const int answer = L::QueryCanConstruct(r.selection);
    if (answer == (L::kAttachFirst | L::kAttachSecond)) {
        CGEOptionDataBase record;
        return listDialog(r, GEDLG_ATTACH_LINE_2LINES, record);
    }
    return answer ? baseRecord(r, answer) : 1;
}

int queryEllipse(CGEMeasurePtrArray& s) { return CGEConstructObjectEllipse::QueryCanConstruct(s); }
int queryAngle(CGEMeasurePtrArray& s)
{
    return static_cast<int>(CGEConstructObjectAngle::QueryCanConstruct(s));
}
int obtainTangent(Request& r)
{
    using T = CGEConstructObjectTangentLine;
    CGEOptionDataTangentLine record;
    const int answer = T::QueryCanConstruct(r.selection, &record);
    // The dialog is needed only when internal and external tangents are both available. If the
    // answer is kExternalFirst and kExternalSecond alone, the loop below adds two records with the
    // indices 0 and 1 and asks nothing.
    if ((answer & (T::kInternalFirst | T::kInternalSecond)) &&
        (answer & (T::kExternalFirst | T::kExternalSecond)))
        return listDialog(r, GEDLG_TANGENT_LINE_2CIRCLES, record);
    // One record per tangent found, its index within its family.
    const struct
    {
        unsigned long bit;
        int index;
    } order[] = {{T::kInternalFirst, 0},  {T::kInternalSecond, 1}, {T::kExternalFirst, 0},
                 {T::kExternalSecond, 1}, {T::kPointFirst, 0},     {T::kPointSecond, 1}};
    for (const auto& o : order)
        if (static_cast<unsigned long>(answer) & o.bit) {
            // Every tangent gets its own clone, since the option and index set next would
            // otherwise be shared between the records.
            auto* one = static_cast<CGEOptionDataTangentLine*>(record.GetClone());
            one->SetOption(o.bit);
            one->SetIndex(o.index);
            r.records.Add(one);
        }
    return 1;
}

int obtainDistance(Request& r)
{
    CGEOptionDataDistance record;
    const int answer = CGEConstructObjectDistance::QueryCanConstruct(r.selection, &record);
    if (answer == CGEConstructObjectDistance::kAll)
        return listDialog(r, GEDLG_DISTANCE, record);
    if (answer)
        r.records.Add(record.GetClone());
    return 1;
}

// The wrapper fits the one-argument Query type of the table; the null second argument asks for the
// answer without a record to fill.
int queryIntersect(CGEMeasurePtrArray& s)
{
    return CGEConstructObjectIntersectPoint::QueryCanConstruct(s, nullptr);
}
int queryTangent(CGEMeasurePtrArray& s)
{
    return CGEConstructObjectTangentLine::QueryCanConstruct(s, nullptr);
}
int queryDistance(CGEMeasurePtrArray& s) { return CGEConstructObjectDistance::QueryCanConstruct(s, nullptr); }

int queryGage(CGEMeasurePtrArray& s) { return CGEConstructObjectGageLine::QueryCanConstruct(s); }
int queryLine(CGEMeasurePtrArray& s) { return CGEConstructObjectLine::QueryCanConstruct(s); }
int queryCircle(CGEMeasurePtrArray& s) { return CGEConstructObjectCircle::QueryCanConstruct(s); }
int queryOffset(CGEMeasurePtrArray& s) { return s.GetSize() > 0 ? 1 : 0; }

// The tools in the palette's order. A kind whose class has not landed yet has no test (its tool cannot
// run) or, without a test, ends in the measure-object manager's null creation.
const ToolRow kTools[] = {
    {GEID_CONSTRUCT_POINT, &CGEConstructObjectPoint::QueryCanConstruct, obtainPoint, Pattern::Whole},
    {GEID_CONSTRUCT_SEGMENT_POINT, &CGEConstructObjectSegmentPoint::QueryCanConstruct, obtainSegmentPoint,
     Pattern::PerRecord},
    {GEID_CONSTRUCT_CENTER_POINT, &CGEConstructObjectCenterPoint::QueryCanConstruct, nullptr,
     Pattern::PerMeasure},
    {GEID_CONSTRUCT_INTERSECT_POINT, queryIntersect, obtainIntersect, Pattern::Candidates},
    {GEID_CONSTRUCT_MID_POINT, &CGEConstructObjectMidPoint::QueryCanConstruct, nullptr,
     Pattern::WholeNoRecord},
    {GEID_CONSTRUCT_LINE, queryLine, obtainLine, Pattern::CloneEach},
    {GEID_CONSTRUCT_BISECTOR_LINE, &CGEConstructObjectBisectorLine::QueryCanConstruct, obtainBisector,
     Pattern::CloneEach},
    {GEID_CONSTRUCT_TANGENT_LINE, queryTangent, obtainTangent, Pattern::CloneEach},
    {GEID_CONSTRUCT_CIRCLE, queryCircle, obtainCircle, Pattern::CloneEach},
    {GEID_CONSTRUCT_ELLIPSE, queryEllipse, obtainEllipse, Pattern::Whole},
    {GEID_CONSTRUCT_RECTANGLE, &CGEConstructObjectRectangle::QueryCanConstruct, obtainRectangle,
     Pattern::Whole},
    {GEID_CONSTRUCT_SLOT, &CGEConstructObjectSlot::QueryCanConstruct, obtainSlot, Pattern::Whole},
    {GEID_CONSTRUCT_ARC, &CGEConstructObjectArc::QueryCanConstruct, obtainArc, Pattern::Whole},
    {GEID_CONSTRUCT_POLYLINE, &CGEConstructObjectPolyline::QueryCanConstruct, nullptr,
     Pattern::WholeNoRecord},
    {GEID_CONSTRUCT_POLYGON, &CGEConstructObjectPolyline::QueryCanConstruct, nullptr, Pattern::WholeNoRecord},
    {GEID_CONSTRUCT_PLANE, nullptr, nullptr, Pattern::None},
    {GEID_CONSTRUCT_DISTANCE, queryDistance, obtainDistance, Pattern::CloneEach},
    {GEID_CONSTRUCT_ANGLE, queryAngle, obtainAngle, Pattern::FirstTwo},
    {GEID_CONSTRUCT_ZDIFF, &CGEConstructObjectZDiff::QueryCanConstruct, nullptr, Pattern::WholeNoRecord},
    {GEID_CONSTRUCT_GAGE_CIRCLE, queryGage, obtainGage, Pattern::Whole},
    {GEID_CONSTRUCT_GAGE_LINE, queryGage, obtainGage, Pattern::Whole},
    {GEID_CONSTRUCT_OFFSET, queryOffset, obtainOffset, Pattern::Offset},
    {GEID_CONSTRUCT_ATTACH_LINE, &CGEConstructObjectAttachLine::QueryCanConstruct, obtainAttachLine,
     Pattern::FirstTwo},
};

const ToolRow* findTool(const CLQGUID& tool)
{
    // The scan returns the first match, so a tool's GUID should appear in a single row. An unknown
    // tool gives null, which both manager methods check.
    for (const ToolRow& row : kTools)
        if (CLQGUID(row.tool) == tool)
            return &row;
    return nullptr;
}

// The kinds whose option data comes from a list of records.
bool takesList(const ToolRow& row)
{
    // Tools with the remaining patterns replay from the first recorded construct's record alone,
    // and CreateConstruct picks its replay route by this answer.
    return row.pattern == Pattern::PerRecord || row.pattern == Pattern::CloneEach ||
           row.pattern == Pattern::FirstTwo || row.pattern == Pattern::Offset;
}

void destroy(CGEMeasureBase* m)
{
    // The measure is disposed of through its graphic object, not by deleting m directly. Null is
    // accepted, so a failed clone can be passed in unchecked.
    if (m)
        delete m->GetGraphicObject();
}

CGEMeasureBase* recordedAt(CGEMeasurePtrArray* recorded, INT_PTR k)
{
    // A missing list and an index out of range both give null, so callers can pass any index and
    // treat the construct as having no partner.
    return recorded && k >= 0 && k < recorded->GetSize() ? recorded->GetAt(k) : nullptr;
}

// Produces constructs of one kind and appends the good ones to the caller's list. It holds
// references to that list and a pointer to the recorded one, so both must outlive it.
class Builder
{
public:
    Builder(const CLQGUID& kind, CGEMeasurePtrArray& created, CGEMeasurePtrArray* recorded)
        : m_kind(kind), m_created(created), m_recorded(recorded)
    {
    }

    // A construct of the kind from the measures; null when it cannot be made or fails.
    CGEMeasureBase* Make(CGEOptionDataBase* record, CGEMeasurePtrArray& measures, INT_PTR pair)
    {
        CGEMeasureBase* m = GetGEMeasureObjectManager().CreateMeasure(m_kind);
        if (!m)
            return nullptr;
        // The record and the section mode go in before the measures, because Make has no Calculate
        // call of its own and Keep tests the outcome right after AddMeasures.
        if (record)
            m->SetOptionData(*record);
        // The angle's section switch goes to the first angle only; its clones copy it.
        if (auto* angle = dynamic_cast<CGEConstructObjectAngle*>(m)) {
            angle->SetSectionMode(section);
            section = 0;
        }
        m->AddMeasures(measures);
        return Keep(m, pair);
    }

    // A clone of the template with the record; null when it fails.
    CGEMeasureBase* Clone(CGEMeasureBase& from, CGEOptionDataBase* record, int flags, INT_PTR pair)
    {
        CGEMeasureBase* m = CloneOf(from);
        if (!m)
            return nullptr;
        if (record)
            m->SetOptionData(*record);
        // A clone receives no AddMeasures call, so it must be recalculated explicitly for the new
        // record to take effect before Keep tests it.
        m->Calculate(flags);
        return Keep(m, pair);
    }

    static CGEMeasureBase* CloneOf(CGEMeasureBase& from)
    {
        // The copy is made on the graphic side, and the measure belonging to the new shape is then
        // looked up. If none is found, the shape is still held here alone and is deleted before
        // null is returned.
        CLQGraphicObjectBase* shape = from.GetGraphicObject() ? from.GetGraphicObject()->GetClone() : nullptr;
        CGEMeasureBase* m = shape ? GetGEMeasureObjectManager().GetMeasure(shape) : nullptr;
        if (!m) {
            delete shape;
            return nullptr;
        }
        // On a replay this ID gives way to the recorded construct's own ID in CopyProperties.
        m->SetID(CLQGUID(1));
        return m;
    }

    CGEMeasureBase* Keep(CGEMeasureBase* m, INT_PTR pair)
    {
        // A failed construct is destroyed here and never enters m_created, so the pointer passed
        // in must not be used after a null return.
        if (m->IsCalcFailed()) {
            destroy(m);
            return nullptr;
        }
        if (CGEMeasureBase* partner = recordedAt(m_recorded, pair))
            CGEConstructManager::CopyProperties(m, partner);
        m_created.Add(m);
        return m;
    }

    // Set by CreateConstruct before the first Make, and cleared once an angle has taken it.
    int section = 0;

private:
    CLQGUID m_kind;
    CGEMeasurePtrArray& m_created;
    CGEMeasurePtrArray* m_recorded;
};

// Per selected measure one construct per record from that measure alone; a replay splits the recorded
// records evenly over the measures, record k pairing with recorded construct k.
void makePerRecord(Builder& build, CGEMeasurePtrArray& selection, CGEOptionDataPtrArray& records, bool replay)
{
    const INT_PTR m = selection.GetSize();
    const INT_PTR n = records.GetSize();
    // In a replay of 6 records over 3 measures the share is 2, so measure 1 takes records 2 and 3.
    // In a fresh run the share is the full count and each measure goes through the whole list.
    const INT_PTR share = replay && m > 0 ? n / m : n;
    for (INT_PTR i = 0; i < m; ++i) {
        // A null entry is skipped but still counts in i, which keeps the later measures aligned
        // with their own share of the records.
        if (!selection[i])
            continue;
        CGEMeasurePtrArray one;
        one.Add(selection[i]);
        const INT_PTR first = replay ? i * share : 0;
        for (INT_PTR k = first; k < first + share && k < n; ++k)
            build.Make(records[k], one, k);
    }
}

// Candidate 0 from the selection, then a clone per further candidate with its own index. The count of
// a record read from a file is bounded by the candidates the first construct found.
void makeCandidates(Builder& build, CGEMeasurePtrArray& selection, CGEOptionDataPtrArray& records)
{
    auto* record = records.IsEmpty() ? nullptr : dynamic_cast<CGEOptionDataIntersectPoint*>(records[0]);
    if (!record)
        return;
    // A record taken from a recorded construct may carry another index, and the template has to
    // stand for candidate 0.
    record->SetIndex(0);
    CGEMeasureBase* model = build.Make(record, selection, 0);
    if (!model)
        return;
    // If the record claims 4 candidates but the first construct found 2, the count is 2 and one
    // clone is made, for index 1.
    const int count = std::min(record->GetCount(), model->GetResultPointCount());
    for (int k = 1; k < count; ++k) {
        CGEMeasureBase* clone = Builder::CloneOf(*model);
        // The index is changed on the clone's own record rather than on records[0]. A clone
        // without an intersection record cannot be told which candidate it stands for, so it is
        // destroyed.
        auto* own = clone ? dynamic_cast<CGEOptionDataIntersectPoint*>(clone->GetOptionData()) : nullptr;
        if (!own) {
            destroy(clone);
            continue;
        }
        own->SetIndex(k);
        clone->Calculate(GEMCALC_ALL);
        build.Keep(clone, k);
    }
}

// Shows the calculation failure message and returns 0, so callers can report and leave in one
// statement.
int failed()
{
    CLQMessageBoxEx::Show(GELoadString(kStringFailedToCalculate), "", kExclamationOK);
    return 0;
}

// The offset vector turned by the X angle of the active coordinate system (none: not turned).
LQPoint3D turnedOffset(const LQPoint3D& offset)
{
    const CGEAlignBase* align = GetGEAlignManager().GetActiveAlign();
    const double degrees = align ? align->GetGeometryDatum().GetXYRotation() : 0.0;
    const double a = degrees * std::numbers::pi / 180.0;
    // This is a plane rotation about Z. With an axis turned by 90 degrees an offset of (10, 0)
    // becomes (0, 10), and Z passes through unchanged.
    return LQPoint3D(offset.X * std::cos(a) - offset.Y * std::sin(a),
                     offset.X * std::sin(a) + offset.Y * std::cos(a), offset.Z);
}

void makeOffsets(CGEMeasurePtrArray& selection, CGEOptionDataPtrArray& records, CGEMeasurePtrArray& created,
                 CGEMeasurePtrArray* recorded, bool replay)
{
    const INT_PTR m = selection.GetSize();
    const INT_PTR share = m > 0 ? records.GetSize() / m : 0;
    for (INT_PTR i = 0; i < m; ++i) {
        CGEMeasureBase* measure = selection[i];
        // The dialog gives one record per measure; a replay splits the recorded ones evenly.
        const INT_PTR k = replay ? i * share : i;
        // With fewer recorded records than measures the share is 0 and every index would be 0, so
        // such a replay skips each measure instead of moving them all by the first record.
        if (!measure || k >= records.GetSize() || (replay && share == 0))
            continue;
        CGEMeasureBase* clone = Builder::CloneOf(*measure);
        if (!clone)
            continue;
        CGEOptionDataBase* record = records[k];
        // A clone that already has options keeps them and takes over just the offset; one without
        // options takes the whole record.
        if (clone->GetOptionData())
            clone->GetOptionData()->SetOffset(record->GetOffset());
        else
            clone->SetOptionData(*record);
        const LQPoint3D move = turnedOffset(record->GetOffset());
        // The shift is applied to the clone's device points in place, so the selected measure
        // stays put and the calculation that follows works from the moved points.
        for (int g = 0; g < clone->GetMeasureStep(); ++g)
            if (LQPoint3DArray* points = clone->GetDevicePointArray(g))
                for (INT_PTR p = 0; p < points->GetSize(); ++p) {
                    (*points)[p].X += move.X;
                    (*points)[p].Y += move.Y;
                }
        clone->Calculate(GEMCALC_FIT);
        // The offset is tested as well as the calculation, so an infinite or undefined shift is
        // rejected even if the fit reports no failure.
        if (clone->IsCalcFailed() || !std::isfinite(move.X) || !std::isfinite(move.Y)) {
            destroy(clone);
            continue;
        }
        if (CGEMeasureBase* partner = recordedAt(recorded, k))
            CGEConstructManager::CopyProperties(clone, partner);
        created.Add(clone);
    }
}

} // namespace

CGEConstructManager& GetGEConstructManager()
{
    // The manager is built on the first call and the same instance is returned from then on.
    static CGEConstructManager manager;
    return manager;
}

int CGEConstructManager::QueryCanConstruct(const CLQGUID& toolId)
{
    CGEMeasurePtrArray selection;
    // No selection answers 0 before the table is searched. Otherwise the tool's own answer is
    // passed on, so a nonzero result can carry option bits and is not just a yes.
    if (!GetGEMeasureObjectManager().GetSelectedMeasures(selection))
        return 0;
    const ToolRow* row = findTool(toolId);
    return row && row->query ? row->query(selection) : 0;
}

// Appends the new constructs to created and returns 1, or returns 0 when none was made. A
// non-empty recorded list makes the call a replay, which takes its options from those constructs
// where it can. The order is fixed: find the row, gather the records, set up the Builder, run the
// pattern, then add dimensions to what was made.
int CGEConstructManager::CreateConstruct(const CLQGUID& toolId, CGEMeasurePtrArray& created,
                                         CGEMeasurePtrArray* recorded)
{
    CGEMeasurePtrArray selection;
    GetGEMeasureObjectManager().GetSelectedMeasures(selection);
    const ToolRow* row = findTool(toolId);
    if (!row)
        return failed();
    CGEOptionDataPtrArray records;
    // The destructor deletes the records on every way out, including the early returns, so no
    // branch below has to free them.
    struct Free
    {
        CGEOptionDataPtrArray& records;
        ~Free() { records.DeleteAll(); }
    } freeRecords{records};

    // An empty recorded list counts as a fresh run, which is why GetAt(0) can be called below
    // whenever replay is set.
    const bool replay = recorded && !recorded->IsEmpty();
    bool fromRecorded = false;
    // If the recorded constructs yield no records, fromRecorded stays false and the tool falls
    // back to its obtain function further down.
    if (replay && takesList(*row))
        fromRecorded = recorded->GetOptionDatas(records) != 0;
    int zAxis = 0;
    if (replay) {
        // The section switch is stored with the angle, so a replayed step reports the same quantity.
        if (auto* angle = dynamic_cast<CGEConstructObjectAngle*>(recorded->GetAt(0)))
            zAxis = angle->GetSectionMode();
    }
    if (replay && !fromRecorded && row->obtain && !takesList(*row)) {
        // The first recorded construct's record of the kind's class; another class counts as none.
        CGEOptionDataBase* stored = recorded->GetAt(0) ? recorded->GetAt(0)->GetOptionData() : nullptr;
        // The kind is recognised by its obtain function, so one test covers both gage tools, which
        // share obtainGage.
        const bool gage = row->obtain == obtainGage;
        const bool intersect = row->obtain == obtainIntersect;
        if (!stored || (gage && !dynamic_cast<CGEOptionDataGage*>(stored)) ||
            (intersect && !dynamic_cast<CGEOptionDataIntersectPoint*>(stored)))
            return failed();
        // The stored record still belongs to the recorded construct, so the list, which deletes
        // its contents, gets a clone.
        records.Add(stored->GetClone());
        fromRecorded = true;
        // The ellipse's test still runs on replay: it decides the multi mode.
        if (row->obtain == obtainEllipse &&
            !CGEConstructObjectEllipse::QueryCanConstruct(selection, records[0]))
            return failed();
    }
    if (!fromRecorded && row->obtain) {
        Request request{toolId, selection, records};
        if (!row->obtain(request)) {
            // A cancelled dialog ends here with 0 and no message, unlike a calculation that
            // produced nothing.
            selection.RemoveAll();
            return 0;
        }
        zAxis = request.zAxis;
    }

    // The caller's list may already hold constructs, so success is judged by growth: with 3 before
    // and 3 after, nothing was made.
    const INT_PTR before = created.GetSize();
    // Two lines are measured by the line-to-line kind, for every record of the call.
    auto* distance = records.IsEmpty() ? nullptr : dynamic_cast<CGEOptionDataDistance*>(records[0]);
    // The first record decides for the whole call, because the Builder is given one kind and uses
    // it for each construct it makes.
    const bool lineDistance =
        CLQGUID(row->tool) == CLQGUID(GEID_CONSTRUCT_DISTANCE) && distance && distance->IsLineDistance();
    Builder build(lineDistance ? CLQGUID(GEID_CONSTRUCT_DISTANCE_EX) : toolId, created, recorded);
    build.section = zAxis;
    switch (row->pattern) {
    case Pattern::Whole:
        // Without a record nothing is built, and the size check after the switch turns that into
        // the failure message.
        if (!records.IsEmpty())
            build.Make(records[0], selection, 0);
        break;
    case Pattern::WholeNoRecord:
        build.Make(nullptr, selection, 0);
        break;
    case Pattern::PerMeasure:
        for (INT_PTR i = 0; i < selection.GetSize(); ++i)
            if (selection[i]) {
                CGEMeasurePtrArray one;
                one.Add(selection[i]);
                // The position in the selection serves as the pairing index, so a skipped null
                // entry does not shift the partners of later measures.
                build.Make(nullptr, one, i);
            }
        break;
    case Pattern::PerRecord:
        makePerRecord(build, selection, records, fromRecorded);
        break;
    case Pattern::FirstTwo:
    case Pattern::CloneEach: {
        // The tangent of a circle is made per circle, as segment points are.
        auto* line = records.IsEmpty() ? nullptr : dynamic_cast<CGEOptionDataLine*>(records[0]);
        // This case leaves the template route, because each selected circle needs constructs of
        // its own and a clone would stay tied to the first one's measures.
        if (CLQGUID(row->tool) == CLQGUID(GEID_CONSTRUCT_LINE) && line &&
            line->GetOption() == CGEConstructObjectLine::kTangent) {
            makePerRecord(build, selection, records, fromRecorded);
            break;
        }
        CGEMeasureBase* model = nullptr;
        // FirstTwo caps the count at 2, so 4 records still give at most two constructs, while a
        // single record gives one.
        const INT_PTR count =
            row->pattern == Pattern::FirstTwo ? std::min<INT_PTR>(2, records.GetSize()) : records.GetSize();
        // The angle's clones only calculate: their draw points are the template's.
        const int flags = CLQGUID(row->tool) == CLQGUID(GEID_CONSTRUCT_ANGLE) ? GEMCALC_FIT : GEMCALC_ALL;
        for (INT_PTR k = 0; k < count; ++k) {
            // The first construct that succeeds becomes the template. If record 0 fails, record 1
            // is built from the selection instead of cloned, and a clone that fails later leaves
            // the template in place.
            CGEMeasureBase* made =
                model ? build.Clone(*model, records[k], flags, k) : build.Make(records[k], selection, k);
            if (!model)
                model = made;
        }
        break;
    }
    case Pattern::Offset:
        makeOffsets(selection, records, created, recorded, fromRecorded);
        break;
    case Pattern::Candidates:
        makeCandidates(build, selection, records);
        break;
    case Pattern::None:
        break;
    }
    selection.RemoveAll();
    // Partial success counts as success: if 1 of 3 records worked, the call returns 1 and shows no
    // message.
    if (created.GetSize() == before)
        return failed();
    // Starting at the old size leaves constructs from earlier calls alone, so they do not get
    // their dimensions added twice.
    for (INT_PTR i = before; i < created.GetSize(); ++i)
        created[i]->AddDIMObjects(nullptr);
    return 1;
}

// Makes a replayed construct take over the look and identity of its recorded partner, then updates
// the partner from it. Null arguments, or the same object twice, change nothing.
void CGEConstructManager::CopyProperties(CGEMeasureBase* made, CGEMeasureBase* recorded)
{
    if (!made || !recorded || made == recorded)
        return;
    made->CopyResultProperty(recorded);
    CLQGraphicObjectBase* madeShape = made->GetGraphicObject();
    CLQGraphicObjectBase* recordedShape = recorded->GetGraphicObject();
    if (madeShape && recordedShape && recordedShape->GetObjectProperty()) {
        // An existing property object is assigned into and stays in place; a shape without one is
        // given the recorded property through its setter.
        if (madeShape->GetObjectProperty())
            *madeShape->GetObjectProperty() = *recordedShape->GetObjectProperty();
        else
            madeShape->SetObjectProperty(recordedShape->GetObjectProperty());
    }
    made->SetID(recorded->GetID());
    made->SetMeasureTool(recorded->GetMeasureTool());
    // The qualified call assigns just the base-class part, whatever the recorded construct's own
    // class is. It comes last so that the ID and tool written back are the recorded ones set just
    // above, not those the new construct started with.
    recorded->CGEMeasureBase::operator=(*made);
}
