#pragma once
// The recorded steps of one program, with the functions that record them.

#include <gaugeengine/gaugeengine_export.h>

#include <lqframework/CLQActionManager.h>

#include <lqdata/CLQGUIDArray.h>

class CGEInputBase;
class CGEMeasureBase;
class CGEMeasurePtrArray;
class CGEProgramBase;

class GAUGEENGINE_EXPORT CGEActionManager : public CLQActionManager
{
public:
    CGEActionManager() = default;
    ~CGEActionManager() override;

    // The base AddAction; an action it refuses is freed here: 0.
    int AddAction(CLQAction* action) override;

    // Each records one new step and answers AddAction's result.
    int AddInputAction(CGEInputBase* input, int unused);
    // The first id is the tool's and is taken off the caller's array; the rest are the references. An
    // empty array records nothing: 0.
    int AddAlignAction(CLQGUIDArray& ids);
    int AddMeasureAction(CGEMeasureBase* measure);
    int AddProgramAction(CGEProgramBase* program);
    int AddConstructAction(CLQGUIDArray& ids, CGEMeasurePtrArray& results);
    int AddRelationAction(CLQGUIDArray& ids, CGEMeasurePtrArray& results);
    int AddDeleteAction(const CGEMeasurePtrArray& measures);

    // The first measure action whose measure, or construct or relation action one of whose results, has
    // the measure's id takes the measure's display style; nothing for null.
    void UpdateLineProperty(CGEMeasureBase* measure);
    // In the construct, relation or delete action with the own id, deletes the measure at the index:
    // 1, or 0 when there is none.
    int DeleteElementAction(const CLQGUID& ownId, int index);
};
