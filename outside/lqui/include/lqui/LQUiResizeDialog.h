#pragma once
// A dialog whose controls follow its size: each rule says which fraction of the dialog's growth an edge of
// a control follows (0 stays, 1 moves with the dialog's right or bottom edge).

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CDialog.h>

#include <QRect>
#include <QSize>

#include <vector>

class LQUILAYER_EXPORT LQUiResizeDialog : public CDialog
{
public:
    LQUiResizeDialog() = default;
    LQUiResizeDialog(UINT templateId, CWnd* parent, UINT flags = 0);
    LQUiResizeDialog(LPCSTR templateName, CWnd* parent, UINT flags = 0);

    // Takes the control's present rectangle and the dialog's present size as the reference; a later rule
    // for the same id replaces the earlier. FALSE when the dialog has no such control.
    BOOL SetResize(UINT id, float left, float top, float right, float bottom);
    void RemoveAllControls() { m_rules.clear(); }
    UINT GetResizeFlags() const { return m_flags; }

protected:
    void resizeEvent(QResizeEvent* e) override;

    // Registry value name of the dialog's placement; empty: not remembered.
    CString m_strSection;

private:
    struct Rule
    {
        UINT id;
        float left, top, right, bottom;
        QRect start;
        QSize reference;
    };
    std::vector<Rule> m_rules;
    UINT m_flags = 0;
};
