#pragma once
// "Setup Key Align": the modal dialog of a keyed-in coordinate system. On OK it holds the origin, the X
// angle in decimal degrees within [0, 360) and, when "Spherical Offset Rotate" is ticked (possible only
// with exactly one selected measure), the offset (Z 0) from that measure instead of the origin. The
// angle is entered in degrees, minutes and seconds or in decimal degrees as the engine's angle output
// says. The values persist as texts under "AlignInputKey Dialog" of the product's registry root,
// written when the dialog goes (after OK or Cancel), and come back the next time.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignInputKeyData.h>

#include <lquiex/CLQDMSEdit.h>
#include <lquiex/CLQDialog.h>
#include <lquiex/CLQNumericEdit.h>
#include <lquiex/CLQNumericSpin.h>

#include <win32/Types.h>

class GAUGEENGINE_EXPORT CGEAlignInputKeyDlg : public CLQDialog
{
public:
    static constexpr UINT kTemplate = 19125;
    enum : UINT
    {
        IDC_X_ORIGIN = 19128,
        IDC_Y_ORIGIN = 19131,
        IDC_Z_ORIGIN = 19134,
        IDC_ANGLE = 19137,
        IDC_OFFSET_GROUP = 19139,
        IDC_X_OFFSET = 19141,
        IDC_Y_OFFSET = 19143,
        IDC_ANGLE_DMS = 19147,
        IDC_OFFSET_USE = 21195,
    };

    explicit CGEAlignInputKeyDlg(CWnd* parent = nullptr);
    ~CGEAlignInputKeyDlg() override;

    int GetOffsetUse() const { return m_values.m_offsetUse; }
    LQPoint3D GetOffset() const { return m_values.m_offset; }
    LQPoint3D GetOrigin() const { return m_values.m_origin; }
    double GetXAngle() const { return m_values.m_xAngle; }
    const CGEAlignInputKeyData& GetData() const { return m_values; }
    // The values the dialog starts with (shown when it opens, or at once while it is open).
    void SetData(const CGEAlignInputKeyData& values);

    // Degrees into [0, 360); anything not finite gives 0.
    static double NormalizeAngle(double degrees);
    static const char* RegistryKeyName() { return "AlignInputKey Dialog"; }

    // Runs with the engine's resources (its templates and texts in the current language).
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    CLQNumericEdit& GetEdit(UINT id);
    CLQNumericSpin& GetSpin(UINT editId);
    CLQDMSEdit& GetAngleDMSEdit() { return m_dmsEdit; }
    int IsDMSForm() const { return m_dms; }

private:
    void load();
    void save() const;
    void ShowValues();
    void EnableParts();
    void OnOffsetUse();
    void OnOffsetFocus(int axis);

    CGEAlignInputKeyData m_values;
    int m_dms = 0;
    // origin X, Y, Z, angle, offset X, Y
    CLQNumericEdit m_edits[6];
    CLQNumericSpin m_spins[6];
    CLQDMSEdit m_dmsEdit;
};
