#pragma once
// Programs in order; the owner frees them (DeleteAll). Stored form: one child per program named by its
// position ("0", "1", ...), holding the program's Write.

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CArray.h>

class CGEProgramBase;
class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEProgramBasePtrArray : public CArray<CGEProgramBase*, CGEProgramBase*>
{
public:
    CGEProgramBasePtrArray() = default;
    CGEProgramBasePtrArray(const CGEProgramBasePtrArray&) = delete;
    virtual ~CGEProgramBasePtrArray() = default;

    // RemoveAll and delete each program, then empty the list.
    void DeleteAll();
    // Appends a clone of each of the other's programs.
    CGEProgramBasePtrArray& operator=(const CGEProgramBasePtrArray& other);
    // Each child read into a temporary program; appended is what the program logic makes for its
    // program id. 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
};
