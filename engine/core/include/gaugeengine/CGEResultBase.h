#pragma once
// A group of result rows that belong together (the coordinates and position of a point, one radius ...):
// its identity (a result id), its kind, the owned rows in their fixed order and the measure that owns it.
// Nominal changes on its rows arrive here and go on to the measure's change hooks, chosen by the
// result-name kind of the row's id. The kinds derive from it and build their rows in Initialize.
// Archive form: "Type" (int), "Result ID" (GUID), a child "Result Element" with the rows.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultElementPtrArray.h>
#include <gaugeengine/GEResultString.h>
#include <gaugeengine/GENominalTypes.h>
#include <gaugeengine/GEResultType.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class CGEMeasureBase;
class CGEResultElement;
class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEResultBase
{
public:
    // Type 0, nil id, no rows, no measure.
    CGEResultBase();
    CGEResultBase(const CGEResultBase& other);
    virtual ~CGEResultBase();

protected:
    virtual void Initialize();

public:
    // Deletes the rows and clears the measure.
    virtual void RemoveAll();
    // Change hooks: the value and the id of the row it changed on. The base passes only the bonuses on.
    virtual void ChangedNominal(double value, const CLQGUID& id);
    virtual void ChangedUpperTolerance(double value, const CLQGUID& id);
    virtual void ChangedLowerTolerance(double value, const CLQGUID& id);
    virtual void ChangedMMCBonus(double value, const CLQGUID& id);
    virtual void ChangedLMCBonus(double value, const CLQGUID& id);
    // Id, type and clones of the rows; the measure is left cleared for the one that keeps the copy.
    virtual CGEResultBase& operator=(const CGEResultBase& other);
    // A new result of the same kind the caller owns; null for the plain result.
    virtual CGEResultBase* GetClone() const { return nullptr; }
    // RemoveAll, then the stored type, id and rows, which get this result as parent. 1, or 0 for a null
    // element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    // The other's id and row settings, row by row; 0 (nothing copied) for a null other or another row
    // count, or when a row refuses.
    virtual int CopyProperty(const CGEResultBase* other);

    // A new result of the kind (default rows) the caller owns; null for a type outside 0 to 9.
    static CGEResultBase* CreateResult(GEResultType type);

    const CLQGUID& GetResultID() const { return m_resultId; }
    // Also the id of the only row, when there is exactly one.
    void SetResultID(const CLQGUID& id);
    GEResultType GetResultType() const { return m_resultType; }
    void SetResultType(GEResultType type) { m_resultType = type; }
    int GetResultElementCount() const { return static_cast<int>(m_elements.GetSize()); }
    // Throws CInvalidArgException for an index outside the rows.
    CGEResultElement* GetResultElement(int index) const;
    CGEMeasureBase* GetParentMeasure() const { return m_parentMeasure; }
    void SetParentMeasure(CGEMeasureBase* measure) { m_parentMeasure = measure; }
    // Makes this result the parent of every row.
    void SetElementParent();
    // -1 when a supported row with nominal is out, else 1 when one is within, else 0.
    int IsValid() const;
    CString GetName() const;
    // A new result id with a user name in the kind of the old id (kept when that belongs to no kind);
    // the rows keep their ids.
    void SetName(const CString& name);

protected:
    // Appends a row with the id: a size nominal for condition -1, otherwise geometric.
    CGEResultElement* AddElement(const CLQGUID& id, GEMaterialCondition condition = GEMC_NOT_SET,
                                 int support = 1);
    // The row when it exists, is supported and has a nominal; else null.
    CGEResultElement* UsableElement(int index) const;
    // Its measured value, 0 when the row is not usable.
    double GetMeasureOf(int index) const;
    void SetMeasureOf(int index, double value);
    // The support flag of a row; ignored for an index outside the rows.
    void SetSupportOf(int index, int on);
    // Whether the id belongs to the result-name kind.
    static int IsKind(const CLQGUID& id, int kind);

    CLQGUID m_resultId;
    GEResultType m_resultType = GERT_BASE;
    CGEResultElementPtrArray m_elements;
    CGEMeasureBase* m_parentMeasure = nullptr;
};
