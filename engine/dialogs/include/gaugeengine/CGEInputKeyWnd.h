#pragma once
// "Key Input": the modeless key-in window of the key input, three numeric fields X, Y and Z with spins
// (-10000 to 10000, step 0.1, the engine's result decimals). Message 0x525E, with which a
// value-committing control tells its parent, makes the bound input process; the window's own fields do
// not send it.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQDialog.h>
#include <lquiex/CLQNumericEdit.h>
#include <lquiex/CLQNumericSpin.h>

#include <lqdata/LQPoint3D.h>

class CGEInputBase;

class GAUGEENGINE_EXPORT CGEInputKeyWnd : public CLQDialog
{
public:
    static constexpr UINT kTemplate = 19240;
    enum : UINT
    {
        IDC_X = 19241,
        IDC_X_SPIN = 19242,
        IDC_Y = 19243,
        IDC_Y_SPIN = 19244,
        IDC_Z = 19245,
        IDC_Z_SPIN = 19246,
    };
    static constexpr UINT kCommitted = 0x525E;
    static constexpr double kLimit = 10000.0;
    static const char* SectionName() { return "InputKey Window"; }

    explicit CGEInputKeyWnd(CWnd* parent = nullptr);
    ~CGEInputKeyWnd() override;

    using CLQDialog::Create;
    // Makes the window from its template with the engine's resources (once); nonzero on success.
    int Create(CWnd* parent);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The input whose Process 0x525E runs; null for none. Not owned.
    void SetInput(CGEInputBase* input) { m_input = input; }
    CGEInputBase* GetInput() const { return m_input; }
    // The three spin positions; (0, 0, 0) before Create.
    LQPoint3D GetDevicePoint();
    // Sets the fields (clamped to their range) and commits them as a committing control does (0x525E).
    void SetDevicePoint(const LQPoint3D& point);

    CLQNumericEdit& GetEdit(int axis) { return m_edits[axis]; }
    CLQNumericSpin& GetSpin(int axis) { return m_spins[axis]; }

private:
    CGEInputBase* m_input = nullptr;
    LQPoint3D m_point;
    CLQNumericEdit m_edits[3];
    CLQNumericSpin m_spins[3];
};
