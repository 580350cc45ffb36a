#pragma once
// The common part of the "Chart Property" pages: "Show Chart", line style, weight and colour, font,
// size and colour, decimals and "Display Text" of one reticle kind. Every change goes to the kind's
// default style and, when a reticle of the kind is selected, to its style (the local style) as well;
// the edited record P is the local style when there is one, else the default. Messages carry the
// address of an id copy that the page owns, valid while the page exists.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQColorPicker.h>
#include <lquiex/CLQFontSizeCombo.h>
#include <lquiex/CLQGroupCheckBox.h>
#include <lquiex/CLQLineTypeCombo.h>
#include <lquiex/CLQLineWeightCombo.h>
#include <lquiex/CLQPreferencePage.h>

#include <lqdata/CLQGUID.h>

#include <memory>

class CLQChartObjectBaseProperty;

// The control ids of one template, in the places of template 7540 (0: the template has none).
struct LQChartPageIds
{
    UINT show;
    UINT styleLabel;
    UINT colonLabel;
    UINT lineStyle;
    UINT lineWeight;
    UINT lineColor;
    UINT font;
    UINT fontSize;
    UINT fontColor;
    UINT decimalEdit;
    UINT decimalSpin;
    UINT displayText;
};

class LQUIMANAGER_EXPORT CLQChartBasePropertyWnd : public CLQPreferencePage
{
public:
    ~CLQChartBasePropertyWnd() override;
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    // Before Create: the kind's default style and the selected reticle's style (null: none); the
    // snapshot (reset point) is a clone of the local style, else of the default one.
    virtual void SetProperty(CLQChartObjectBaseProperty* defaultProperty, CLQChartObjectBaseProperty* local);
    virtual void SetLocalProperty(CLQChartObjectBaseProperty* local);
    CLQChartObjectBaseProperty* GetDefaultProperty() const { return m_pDefaultProperty; }
    CLQChartObjectBaseProperty* GetLocalProperty() const { return m_pLocalProperty; }
    CLQChartObjectBaseProperty* GetSnapshot() const { return m_pSnapshot.get(); }
    // The ids the messages point to.
    const CLQGUID& GetDefaultIDCopy() const { return m_defaultId; }
    const CLQGUID& GetLocalIDCopy() const { return m_localId; }
    int IsInitialized() const { return m_bInitialized; }

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;
    // Back to the snapshot; posts show or hide (lParam 0) only when that changes the default's state.
    void Cancel() override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam) override;

protected:
    CLQChartBasePropertyWnd(UINT templateId, const LQChartPageIds& ids, CWnd* parent);
    // P: the local style when there is one, else the default.
    CLQChartObjectBaseProperty* Edited() const;
    // Initialised, not filling the controls, and with a default style to edit.
    bool Ready() const { return m_bInitialized && !m_bFilling && m_pDefaultProperty; }
    // Takes the data records of the three styles again: assigning a style replaces its records, so
    // after SetProperty, SetLocalProperty, Apply, Reset and Cancel the pages' pointers are renewed.
    virtual void TakeChartData() {}
    // Applies a change to the default and (when present) the local style.
    template <class F> void ForBoth(F change);
    void FillBase(bool atOpening);
    void EnableLineStyle(bool enable);
    void UpdateModified();
    // The end of every style or data change: modified flag, LQMSG_CHART_PROPERTY_CHANGED with a local style.
    void Changed();
    void PostShow(LPARAM lParam);
    virtual void OnShowChart();
    void OnDisplayText();

    LQChartPageIds m_ids;
    CLQChartObjectBaseProperty* m_pDefaultProperty = nullptr;
    CLQChartObjectBaseProperty* m_pLocalProperty = nullptr;
    std::unique_ptr<CLQChartObjectBaseProperty> m_pSnapshot;
    CLQGUID m_defaultId;
    CLQGUID m_localId;
    int m_nDecimal = 0;
    int m_nDisplayText = 0;
    int m_nDisplayTextOpening = 0;
    int m_bInitialized = 0;
    bool m_bFilling = false;
    CLQGroupCheckBox m_grpShow;
    CLQLineTypeCombo m_cmbLineStyle;
    CLQLineWeightCombo m_cmbLineWeight;
    CLQColorPicker m_cpLineColor;
    CLQFontSizeCombo m_cmbFontSize;
    CLQColorPicker m_cpFontColor;

private:
    void OnLineStyle();
    void OnLineWeight();
    void OnLineColor(bool automatic);
    void OnFont();
    void OnFontSize();
    void OnFontColor();
    void OnDecimalEdit();
    void OnDecimalSpin(NMHDR* header, LRESULT* result);
    int DecimalLimit() const;
    void ShowDecimal(int value);
};

template <class F> void CLQChartBasePropertyWnd::ForBoth(F change)
{
    if (m_pDefaultProperty)
        change(*m_pDefaultProperty);
    if (m_pLocalProperty && m_pLocalProperty != m_pDefaultProperty)
        change(*m_pLocalProperty);
}
