#pragma once
// One row of a measure's results: a named number (its result id names it, see CGEResultStringManager) with
// its nominal and tolerances, its show flags, the id of the dimension annotation that shows it and its
// texts. The row owns its nominal and passes every change of it on to its result.
// Archive form: "ID", "DIM ID" (GUID), a child "Nominal" when there is a nominal, "Support", "Show Result",
// "Show Diagram" (int).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GENominalTypes.h>

#include <lqdata/CLQDMS.h>
#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class CGENominal;
class CGEResultBase;
class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEResultElement
{
public:
    // A size nominal for condition -1, otherwise a geometric nominal with that condition.
    explicit CGEResultElement(CGEResultBase* parent = nullptr, GEMaterialCondition condition = GEMC_NOT_SET);
    // An independent copy without parent.
    CGEResultElement(const CGEResultElement& other);
    virtual ~CGEResultElement();

protected:
    virtual void Initialize();

public:
    // Deletes the nominal and clears the parent.
    virtual void RemoveAll();
    // Copies ids, a clone of the nominal and the flags; the parent is left cleared.
    virtual CGEResultElement& operator=(const CGEResultElement& other);
    // Rows compare by their nominals; two rows without nominal are equal.
    virtual int operator==(const CGEResultElement& other) const;
    virtual int operator!=(const CGEResultElement& other) const { return !(*this == other); }
    virtual CGEResultElement* GetClone() const;
    // Copies the nominal's settings, the ids and the flags, not the measured value. 0 for a null other,
    // when this row has no nominal or when the nominal refuses.
    virtual int CopyProperty(const CGEResultElement* other);

    // RemoveAll, then the stored row; 0 for a null element or a stored nominal of neither type.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

    const CLQGUID& GetResultID() const { return m_resultId; }
    void SetResultID(const CLQGUID& id) { m_resultId = id; }
    const CLQGUID& GetDIMID() const { return m_dimId; }
    void SetDIMID(const CLQGUID& id) { m_dimId = id; }
    CGENominal* GetNominal() const { return m_nominal; }
    // The row takes a clone of the nominal (none for null) and becomes its parent; the caller keeps its own.
    void SetNominal(const CGENominal* nominal);
    GENominalType GetNominalType() const;
    int IsSupport() const { return m_support; }
    void SetSupport(int on) { m_support = on; }
    int IsShowResult() const { return m_showResult; }
    void SetShowResult(int on) { m_showResult = on; }
    int IsShowDiagram() const { return m_showDiagram; }
    void SetShowDiagram(int on) { m_showDiagram = on; }
    CGEResultBase* GetParentResult() const { return m_parent; }
    void SetParentResult(CGEResultBase* parent) { m_parent = parent; }

    // Size nominals only; IsUseBonus answers 0 otherwise.
    void SetUseBonus(int on);
    int IsUseBonus() const;
    // Geometric nominals only; GetMaterialCondition answers -1 otherwise.
    void SetMaterialCondition(GEMaterialCondition condition);
    GEMaterialCondition GetMaterialCondition() const;
    // GEResultValid: 0 without support or nominal.
    int IsValid() const;

    // Passed to the parent result with this row's result id; nothing without a parent.
    void ChangedNominal(double value);
    void ChangedUpperTolerance(double value);
    void ChangedLowerTolerance(double value);
    void ChangedMMCBonus(double value);
    void ChangedLMCBonus(double value);

    // The result-name manager's name of the result id; empty when it has none.
    CString GetName() const;
    // A new result id with a user name in the kind of the old id. When the old id belongs to no kind the
    // row keeps its id (and its name).
    void SetName(const CString& name);

    // Texts in the result number format; angles after the angle property; empty where a value does not
    // apply (see the source for each).
    CString GetStringMeasure() const;
    CString GetStringNominal() const;
    CString GetStringUpperTolerance() const;
    CString GetStringLowerTolerance() const;
    CString GetStringDeviation() const;
    CString GetStringEffectTolerance() const;
    // Where the measured value lies in its tolerance ("-|" ... "----|", "|", "|+" ... "|++++") or, out of
    // tolerance, the OTOL amount; empty without support, nominal or decision.
    CString GetStringOTOL() const;

protected:
    void CreateNominal(GEMaterialCondition condition);
    void DeleteNominal();

private:
    CString GetStringAngle(double value) const;
    CString GetStringAngle(const CLQDMS& value) const;

    CLQGUID m_resultId;
    CLQGUID m_dimId;
    CGENominal* m_nominal = nullptr;
    int m_support = 1;
    int m_showResult = 1;
    int m_showDiagram = 0;
    CGEResultBase* m_parent = nullptr;
};
