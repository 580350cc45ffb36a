#pragma once
// The input, measure and part-program tools last selected, stored as the child "ToolState Property".

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQGUID.h>

#include <functional>

// How the record reaches the three tool panes (the panes install it when they exist). Each selects a
// tool by tool id; the empty id leaves the pane with no tool highlighted. An empty function does nothing.
struct CGVLToolPaneSelectors
{
    std::function<void(const CLQGUID& toolId)> input;
    std::function<void(const CLQGUID& toolId)> measure;
    std::function<void(const CLQGUID& toolId)> partProgram;
};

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

    void SetInputToolID(const CLQGUID& id) { m_inputToolID = id; }
    // Coming from a part-program tool clears the part-program pane's highlight first.
    void SelectMeasureTool(const CLQGUID& id);
    // Coming from a measure tool clears the measure pane's highlight first.
    void SelectPartProgramTool(const CLQGUID& id);
    // The input pane selects the input tool, then the measure or the part-program pane its tool.
    void Apply() const;

    static void SetToolPanes(CGVLToolPaneSelectors panes);
    static const CGVLToolPaneSelectors& GetToolPanes();

    int m_bMeasureSelected = 1;
    CLQGUID m_inputToolID;
    CLQGUID m_measureToolID;
    CLQGUID m_partProgramToolID;
};
