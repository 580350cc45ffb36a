#pragma once
// The input tool pane: the input tools in a task panel (control 1510). Choosing a tool arms it on the
// live image window, else on the engine's input-object manager.

#include <quendalpanes/CGVLToolPaneWnd.h>

#include <vector>

class CGEInputObjectBaseProperty;
class CLQPreferencePage;
class LQSize;

class CGVLInputWnd : public CGVLToolPaneWnd
{
    DECLARE_DYNCREATE(CGVLInputWnd)

public:
    CGVLInputWnd();
    ~CGVLInputWnd() override;
    static constexpr UINT kPanelId = 1510;
    // The frame's command that switches the image window into annotation mode (the selector tool).
    static constexpr UINT kAnnotationModeCommand = 1271;
    // The property pages, by page id.
    static constexpr UINT kCrossHairPage = 490;
    static constexpr UINT kLinePage = 491;
    static constexpr UINT kFontPage = 492;
    static constexpr UINT kExecutionPage = 493;
    static constexpr UINT kRealtimePage = 1211;
    static constexpr UINT kRangePage = 1212;
    static constexpr UINT kProfilePage = 1213;
    static constexpr UINT kMultiPointPage = 1214;
    static constexpr UINT kBestFitPage = 1215;
    static constexpr UINT kMeasurePage = 1216;
    // What the pages post to the pane after a change.
    static constexpr UINT kCrossHairChanged = 23025;
    static constexpr UINT kRealtimeChanged = 2184;
    static constexpr UINT kRangeChanged = 23034;
    static constexpr UINT kProfileChanged = 23035;
    static constexpr UINT kMultiPointChanged = 23036;
    static constexpr UINT kOptimumCircleChanged = 23039;
    static constexpr UINT kOptimumLineChanged = 23040;

    // Highlights the tool, stores it as the chosen input tool and arms it; the selector tool switches
    // the image window into annotation mode instead.
    void SelectTool(UINT commandId) override;
    // Selects and arms the input tool of that tool id (SelectToolByID).
    void ArmInputTool(const CLQGUID& toolId) { SelectToolByID(toolId); }
    // The modal property dialog of an input tool; 0: the current tool. The pages edit the kind's
    // default property and, for the current tool with a live input, that input's own property.
    void ShowToolProperty(UINT commandId);
    // The pages of the dialog of an input kind, in order, by page id (also their captions' string ids);
    // empty for a kind without pages.
    static std::vector<UINT> GetPropertyPageIds(const CLQGUID& kind);
    CGEToolManager& GetToolManager() const override;
    // The pages' change notifications: the active input processes again and rebuilds a path.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Null for a page the kind's records cannot fill.
    static CLQPreferencePage* MakePropertyPage(UINT id, const CLQGUID& kind,
                                               CGEInputObjectBaseProperty* defaults,
                                               CGEInputObjectBaseProperty* live, const LQSize& canvas);
};
