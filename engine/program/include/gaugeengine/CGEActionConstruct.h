#pragma once
// A recorded construction (and, derived, a relation): a copy of the tool, the ids of the measures it was
// made from and copies of the measures it made. Stored: child "Construct Tool" when set, child
// "Reference Object IDs", child "Result".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasurePtrArray.h>

#include <lqframework/CLQAction.h>

#include <lqdata/CLQGUIDArray.h>

#include <win32/Types.h>

#include <memory>

class CGETool;
namespace geprogram {
class MeasureRecords;
}

class GAUGEENGINE_EXPORT CGEActionConstruct : public CLQAction
{
public:
    CGEActionConstruct();
    ~CGEActionConstruct() override;
    void RemoveAll() override;
    CLQAction& operator=(CLQAction& other) override;
    CLQAction* GetClone() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;

    void SetConstructID(const CLQGUID& id);
    CLQGUID GetConstructID() const;
    CGETool* GetConstructTool() const { return m_tool; }
    void SetRefObjectIDs(const CLQGUIDArray& ids) { m_refs.Copy(ids); }
    CLQGUIDArray& GetRefObjectIDs() { return m_refs; }
    // Appends a clone of each measure (those without class are left out).
    void SetResultMeasures(CGEMeasurePtrArray& measures);
    CGEMeasurePtrArray& GetResultMeasures() { return m_results; }
    // Deletes the result at the index; 0 outside the list.
    int DeleteResultMeasure(int index);
    // The title, then " - " and the tool's name when a tool is set.
    CString GetConstructName() const;
    HBITMAP GetConstructBitmap(int large) const;

protected:
    // The tool manager whose tool SetConstructID copies.
    virtual CGETool* FindTool(const CLQGUID& id) const;
    void CopyTool(const CGETool* tool);
    CGEActionConstruct* NewOfClass() const;

    CGETool* m_tool = nullptr;
    CLQGUIDArray m_refs;
    CGEMeasurePtrArray m_results;
    // Results of kinds without class here, kept as read.
    std::unique_ptr<geprogram::MeasureRecords> m_resultRecords;
};

class GAUGEENGINE_EXPORT CGEActionRelation : public CGEActionConstruct
{
public:
    CGEActionRelation();
    CLQAction* GetClone() override;
    int Read(CLQArchiveElement* element) override;

    void SetRelationID(const CLQGUID& id) { SetConstructID(id); }
    CLQGUID GetRelationID() const { return GetConstructID(); }
    CString GetRelationName() const { return GetConstructName(); }
    HBITMAP GetRelationBitmap(int large) const { return GetConstructBitmap(large); }

protected:
    CGETool* FindTool(const CLQGUID& id) const override;
};
