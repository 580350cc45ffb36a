#pragma once
// A program of recorded steps: a measure program or a part program. Measures keep a pointer to the program
// they belong to (not owned).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GEToolType.h>

class GAUGEENGINE_EXPORT CGEProgramBase
{
public:
    // GETOOL_MEASURE_PROGRAM or GETOOL_PART_PROGRAM.
    explicit CGEProgramBase(GEToolType type = GETOOL_MEASURE_PROGRAM) : m_toolType(type) {}
    CGEProgramBase(const CGEProgramBase&) = default;
    CGEProgramBase& operator=(const CGEProgramBase&) = default;
    virtual ~CGEProgramBase() = default;

    GEToolType GetToolType() const { return m_toolType; }
    virtual void SetModified(int modified) { m_modified = modified; }
    int IsModified() const { return m_modified; }

private:
    GEToolType m_toolType;
    int m_modified = 0;
};
