#pragma once
// "Real-Time Edge Property" (dialog 19215): edge detection of the spot input on or off, its sensitive
// flag and threshold (0 to 255). Apply posts 0x888 to the message window when a mirrored record is
// bound; Reset posts nothing.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQGroupCheckBox.h>
#include <lquiex/CLQPreferencePage.h>

#include <memory>

class CGEInputObjectSpotEdgeProperty;
template <class Record> struct GEInputPageRecords;

class GAUGEENGINE_EXPORT CGEInputSpotEdgePropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT kTemplate = 19215;
    static constexpr UINT IDC_EDGE_DETECTION = 19216;
    static constexpr UINT IDC_SENSITIVE = 19217;
    static constexpr UINT IDC_THRESHOLD = 19219;
    static constexpr UINT IDC_THRESHOLD_SPIN = 19220;
    static constexpr UINT WM_GE_EDGE_PROPERTY = 0x888;

    explicit CGEInputSpotEdgePropertyWnd(CWnd* parent = nullptr);
    ~CGEInputSpotEdgePropertyWnd() override;
    using CLQPreferencePage::Create;
    // Always without a parent, under the engine's resources.
    BOOL Create(CWnd* parent) override;
    // Before Create; the mirrored record may be null.
    void SetProperty(CGEInputObjectSpotEdgeProperty* edited, CGEInputObjectSpotEdgeProperty* mirrored);
    CGEInputObjectSpotEdgeProperty* GetSnapshot() const;

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

protected:
    void FillControls();
    void EnableThreshold(bool enable);
    void OnEdgeDetection();
    void OnSensitive();
    // A whole number 0 to 255 is stored; leaving the edit with anything else shows the validation
    // message and puts the stored value back.
    void OnThreshold(bool leaving);
    void Changed();

private:
    std::unique_ptr<GEInputPageRecords<CGEInputObjectSpotEdgeProperty>> m_records;
    CLQGroupCheckBox m_grpEdge;
    bool m_bFilling = false;
};
