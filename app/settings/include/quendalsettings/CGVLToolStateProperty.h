#pragma once
// The input, measure and part-program tools last selected, stored as the child "ToolState Property".

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQGUID.h>

class CGVLToolStateProperty
{
public:
    CGVLToolStateProperty() { Initialize(); }
    virtual ~CGVLToolStateProperty() = default;

    // Measure selected, the cross-hair point input, the point measure and no part program.
    void Initialize();
    int Write(CLQArchiveElement* parent) const;
    // 0 without the child.
    int Read(const CLQArchiveElement* parent);

    int m_bMeasureSelected = 1;
    CLQGUID m_inputToolID;
    CLQGUID m_measureToolID;
    CLQGUID m_partProgramToolID;
};
