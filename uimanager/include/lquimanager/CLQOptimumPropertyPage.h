#pragma once
// What the two fitting-method panes share: one radio per method (the radio index is the method), and
// two modes. Value mode edits a method value through pointers (a second value gets every change) and
// posts nothing; record mode edits the optimum method of a profile-scan record (and a second one) and
// posts the pane's message with the new method when a second record and a message window exist.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQPreferencePage.h>

#include <memory>

class CLQProfileManagerInfo;

class LQUIMANAGER_EXPORT CLQOptimumPropertyPage : public CLQPreferencePage
{
public:
    ~CLQOptimumPropertyPage() override;
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    // Record mode; the reset point becomes a clone of the edited record.
    void SetProperty(CLQProfileManagerInfo* edited, CLQProfileManagerInfo* second);
    // The radio shows the current value (value mode) or the edited record's method (record mode).
    void UpdateOptimum();
    int GetOptimum() const { return m_nOptimum; }
    int IsValueMode() const { return m_bValueMode; }

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

protected:
    CLQOptimumPropertyPage(UINT templateId, UINT groupId, UINT firstRadio, int methodCount, UINT message,
                           CWnd* parent);
    // Value mode: the section of the caller's value pointers, which the derived pane keeps typed.
    virtual bool HasCurrentValue() const = 0;
    virtual int GetCurrentValue() const = 0;
    // Into the current value and, when given, the second one.
    virtual void SetValues(int method) = 0;
    void BeginValueMode();
    void OnRadio(int method);

    int m_nOptimum = 0;
    int m_bValueMode = 1;
    int m_nResetValue = 0;
    CLQProfileManagerInfo* m_pProperty = nullptr;
    CLQProfileManagerInfo* m_pSecondProperty = nullptr;
    std::unique_ptr<CLQProfileManagerInfo> m_pResetProperty;

private:
    void Post();

    UINT m_nGroupId;
    UINT m_nFirstRadio;
    int m_nMethodCount;
    UINT m_nMessage;
};

// The value mode of a pane whose methods are of the enumeration Method.
template <class Method> class CLQOptimumValuePage : public CLQOptimumPropertyPage
{
public:
    // Value mode; both not owned, the second may be null. The reset point is the current value.
    void SetOptimum(Method* current, Method* second)
    {
        m_pCurrent = current;
        m_pSecond = second;
        BeginValueMode();
    }

protected:
    using CLQOptimumPropertyPage::CLQOptimumPropertyPage;
    bool HasCurrentValue() const override { return m_pCurrent != nullptr; }
    int GetCurrentValue() const override { return m_pCurrent ? static_cast<int>(*m_pCurrent) : 0; }
    void SetValues(int method) override
    {
        const auto value = static_cast<Method>(method);
        if (m_pCurrent)
            *m_pCurrent = value;
        if (m_pSecond)
            *m_pSecond = value;
    }

private:
    Method* m_pCurrent = nullptr;
    Method* m_pSecond = nullptr;
};
