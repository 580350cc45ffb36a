#pragma once
// The measure part every relation shares (the second base of each relation class, after its display
// shape). Values follow ISO 1101's tolerance zones, with group 0 (the first selected measure) as the
// datum A and group 1 as the feature B, in XY:
// - parallelism L |sin d|, perpendicularity L |cos d|, angularity L |sin(d - a)|, where d is the angle
//   from A to B (lines undirected), a the datum angle counter-clockwise from A and L the datum length,
//   or B's own length when that is 0;
// - concentricity: the diameter of the zone about A's centre that holds B's, twice their XY distance;
// - flatness: the minimum zone, the least distance of two parallel planes holding all points.
// A relation keeps its own copies of the reference geometry; later changes of the references leave it
// alone.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/GERelationKind.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGERelationBase : public CGEMeasureBase
{
public:
    using CGEMeasureBase::operator=;
    const GERelationKind& GetRelationKind() const { return m_kind; }

    int GetDefaultMinCount(int group) override;
    int GetResultMinCount() override;
    // Every result point present (3, flatness 2), through single precision in XY, z 0.
    void GetResultPoints(LQPoint3DArray& points) override;
    // Overwrites the first points of group 0, never more than the group holds.
    void SetDevicePoints(LQPoint3DArray& points) override;
    // Keeps a copy that also knows the relation's groups, so that a stored relation reads back with them.
    void SetOptionData(CGEOptionDataBase& option) override;
    using CGEMeasureBase::Calculate;
    // The base checks and fit; with bit 1 also the canvas points.
    int Calculate(int flags) override;
    void ResetDrawPoints() override;
    void AddDIMObjects(CLQGraphicObjectBase* target) override;
    // Only for the relation's result kind: shows its dimension (once), respectively deletes the named one.
    void ShowDIMObject(const CLQGUID& kind) override;
    void HideDIMObject(const CLQGUID& kind, const CLQGUID& dim) override;
    // A plain shape of the result points on the manager (added, finished, with the dimension).
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* manager) override;

    // The value of result 0; 0 without one.
    void SetRelationValue(double value);
    double GetRelationValue() const;

    // The selection tests of the kinds: two lines or distances; two circles or arcs; at least three
    // points and nothing line-like or round.
    static int QueryCanLines(CGEMeasurePtrArray& measures);
    static int QueryCanCircles(CGEMeasurePtrArray& measures);
    static int QueryCanPoints(CGEMeasurePtrArray& measures);
    // The kind of a relation kind id; null for any other id.
    static const GERelationKind* FindRelationKind(const CLQGUID& kind);

protected:
    explicit CGERelationBase(const GERelationKind& kind) : m_kind(kind) {}

    // The dimension of the relation's value, on the target or (null) on the relation's own shape.
    virtual void AddRelationDIM(CLQGraphicObjectBase* target);
    // What the shape's Initialize adds: no handles; symbol and selection style for the symbol kinds.
    void InitializeShape();
    // Groups, result, tool copy, option record and DXF colour of a new relation.
    void InitializeMeasure();
    // The shape part, then the measure part when the other is a measure (the symbol stays the kind's).
    void AssignFrom(CLQGraphicObjectBase& other);
    // The shape's archive, then the kind's child with the measure part.
    int ReadRelation(CLQArchiveElement* element);
    int WriteRelation(CLQArchiveElement* element);
    // A DXF block of one LINE from result point 0 to 1; null without model, layer or two result points.
    void* WriteRelationDXF(void* model, void* layer);
    // Marks a calculation failed: 0.
    int Fail();

private:
    const GERelationKind& m_kind;
};
