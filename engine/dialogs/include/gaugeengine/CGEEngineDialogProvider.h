#pragma once
// The engine's construction-option, relation orientation and align key-in dialogs behind the facade's
// provider interface: each run builds the dialog, runs it modally and, on IDOK, reads its choice into the
// caller's records. The callers show none while a program replays: they take the recorded options.
// The main program registers the process-wide one at start-up with
// GESetEngineDialogs(&GetGEEngineDialogProvider()); the other entries answer as the base does.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEEngineDialogs.h>

#include <functional>

class CDialog;

class GAUGEENGINE_EXPORT CGEEngineDialogProvider : public CGEEngineDialogs
{
public:
    CGEEngineDialogProvider() = default;
    ~CGEEngineDialogProvider() override;

    INT_PTR RunAlignInputKey(CGEAlignInputKeyData& values) override;
    INT_PTR RunRelationOrientation(const CLQGUID& tool, CGEMeasurePtrArray& measures,
                                   CGEOptionDataOrientation& option) override;
    // A record of the wrong kind for the dialog (or a dialog this provider does not have) answers
    // IDCANCEL and shows nothing.
    INT_PTR RunConstructOption(GEConstructDialog dialog, const CLQGUID& tool, CGEMeasurePtrArray& measures,
                               CGEOptionDataBase& record, CGEOptionDataPtrArray& records,
                               int& zAxis) override;
    // The program property wizard (CGEProgramPropertyDlg) with the icon, modal on the active window.
    INT_PTR RunProgramProperty(CGEProgramBase* program, CGEProgramPropertyUIOption* option,
                               UINT icon) override;
    // The tool property dialogs and the outlier removal; a null object answers IDCANCEL unseen.
    INT_PTR RunDetailResult(CGEMeasureBase* measure) override;
    INT_PTR RunDetailResult(CGEProgramBase* program) override;
    INT_PTR RunEditInputObject(CGEInputBase* input) override;
    INT_PTR RunInputToolProperty(CLQGUID& tool) override;
    INT_PTR RunMeasureToolProperty(CGEMeasureBase* measure) override;
    INT_PTR RunProgramToolProperty(CGEProgramBase* program) override;
    INT_PTR RunMeasureModeProperty(CGEMeasureBase* measure) override;

    // The angle property page as a dialog of its own; IDOK also when nothing changed.
    INT_PTR RunAngleProperty(CGEAngleProperty* property) override;
    // The fitting-method dialogs of the first measure (CGEOptimumLinePropertyDlg,
    // CGEOptimumCirclePropertyDlg with the type); after IDOK `method` holds the index chosen.
    INT_PTR RunOptimumLine(CGEMeasurePtrArray& measures, int& method) override;
    INT_PTR RunOptimumCircle(CGEMeasurePtrArray& measures, GEObjectType type, int& method) override;

    // Runs a dialog modally: DoModal by default; tests put their own in to answer the dialog.
    using Runner = std::function<INT_PTR(CDialog& dialog)>;
    void SetRunner(Runner runner) { m_runner = std::move(runner); }

private:
    INT_PTR Run(CDialog& dialog);

    Runner m_runner;
};

// The process-wide provider; callers never free it.
GAUGEENGINE_EXPORT CGEEngineDialogProvider& GetGEEngineDialogProvider();
