#pragma once
// "Angle Property" (dialog 19250): output form, direction and calculation of angle results, each chosen
// from the record's own list of allowed values. The page edits a working copy of the caller's record;
// Apply copies it back and, when something changed, sends 0x860 to the message window. Runs inside the
// preference dialog or on its own as a modal dialog.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAngleProperty.h>

#include <lquiex/CLQPreferencePage.h>

class GAUGEENGINE_EXPORT CGEAnglePropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT kTemplate = 19250;
    static constexpr UINT IDC_OUTPUT_GROUP = 19251;
    static constexpr UINT IDC_OUTPUT = 19253;
    static constexpr UINT IDC_DIRECTION_GROUP = 19254;
    static constexpr UINT IDC_DIRECTION = 19256;
    static constexpr UINT IDC_CALCULATE_GROUP = 19257;
    static constexpr UINT IDC_CALCULATE = 19259;
    static constexpr UINT IDI_ANGLE = 18391;
    static constexpr UINT WM_GE_ANGLE_PROPERTY = 0x860;

    explicit CGEAnglePropertyWnd(CGEAngleProperty* local = nullptr, CWnd* parent = nullptr);
    ~CGEAnglePropertyWnd() override;
    using CLQPreferencePage::Create;
    // Under the engine's resources, with the given parent.
    BOOL Create(CWnd* parent) override;
    INT_PTR DoModal() override;

    // The caller's record (not owned); the working copy takes it.
    void SetLocalProperty(CGEAngleProperty* local);
    CGEAngleProperty* GetLocalProperty() const { return m_pLocalProperty; }
    void SetAngleProperty(const CGEAngleProperty& property) { m_property = property; }
    CGEAngleProperty& GetAngleProperty() { return m_property; }

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

protected:
    void FillCombos();
    void OnSelection(UINT id);
    void UpdateModified();

private:
    CGEAngleProperty* m_pLocalProperty = nullptr;
    CGEAngleProperty m_property;
};
