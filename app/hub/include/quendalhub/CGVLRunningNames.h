#pragma once
// Running names of measured elements and finished user programs: the tool's name, a blank and a number
// counted per kind ("Circle 1", "Circle 2", "Distance 1"). The counters live in memory only, so numbering
// starts again with every run.

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

#include <vector>

class CGEMeasurePtrArray;
class CGEProgramBase;
class CLQGUIDArray;

class CGVLRunningNames
{
public:
    // The number of a newly finished element of the kind (a measure's tool id, or a user program's id).
    int NextNumber(const CLQGUID& kind);
    // One number of the kind given back; a missing kind changes nothing.
    void ReleaseNumber(const CLQGUID& kind);
    void ClearNumbers();
    // After results were deleted (the deleted measures' kinds) or cleared (null): with null only empties
    // the counters; else releases each kind in order and renames every remaining element, each kind
    // counted from 1 in the measure-object manager's order. 1.
    int RenumberElements(const CLQGUIDArray* released);
    // The same pass over a given list of measures.
    static void Rename(const CGEMeasurePtrArray& measures);

    // "name n", stored back on the program.
    static void GiveName(CGEProgramBase* program, int number);
    // The name without its trailing digits and blanks ("Line 12" -> "Line").
    static CString BaseName(const CString& name);

    struct Entry
    {
        CLQGUID kind;
        int last = 0;
        int live = 0;
    };
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

// The process-wide counters; callers never free them.
CGVLRunningNames& GetGVLRunningNames();
