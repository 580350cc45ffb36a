#pragma once
// "Font Property" (dialog 19350): font face, size and colour of an input kind's texts. Every change and
// Reset post 0x88A to the message window when a mirrored record is bound.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQColorPicker.h>
#include <lquiex/CLQFontSizeCombo.h>
#include <lquiex/CLQPreferencePage.h>

#include <memory>

class CLQGraphicObjectTextBoxProperty;
template <class Record> struct GEInputPageRecords;

class GAUGEENGINE_EXPORT CGEInputFontPropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT kTemplate = 19350;
    static constexpr UINT IDC_FONT_GROUP = 19351;
    static constexpr UINT IDC_FACE = 19353;
    static constexpr UINT IDC_SIZE = 19355;
    static constexpr UINT IDC_COLOR = 19357;
    static constexpr UINT WM_GE_FONT_PROPERTY = 0x88A;

    explicit CGEInputFontPropertyWnd(CWnd* parent = nullptr);
    ~CGEInputFontPropertyWnd() override;
    using CLQPreferencePage::Create;
    // Always without a parent, under the engine's resources.
    BOOL Create(CWnd* parent) override;
    // Before Create; the mirrored record may be null.
    void SetProperty(CLQGraphicObjectTextBoxProperty* edited, CLQGraphicObjectTextBoxProperty* mirrored);
    CLQGraphicObjectTextBoxProperty* GetSnapshot() const;

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

    // The colour picker's choice (special: its default entry).
    void OnColor(bool special);

protected:
    void FillControls();
    void OnFace();
    void OnFontSize();
    void Changed();

private:
    std::unique_ptr<GEInputPageRecords<CLQGraphicObjectTextBoxProperty>> m_records;
    bool m_bInitialized = false;
    CLQFontSizeCombo m_cmbSize;
    CLQColorPicker m_cpColor;
};
