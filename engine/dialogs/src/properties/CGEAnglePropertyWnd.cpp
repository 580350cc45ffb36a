/*
 * Edits angle settings through three combo boxes on a working copy, m_property, while
 * m_pLocalProperty points to the caller's record. FillCombos shows the copy, OnSelection changes
 * it, and UpdateModified compares it with the record. Apply writes the copy back and notifies the
 * message window; Reset does the reverse and refills the combos. The window runs as a preference
 * page or as a dialog of its own.
 */
#include <gaugeengine/CGEAnglePropertyWnd.h>

#include "facade/CGEManageState.h"
#include "support/GEDialogImages.h"

#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CWnd.h>

#include <win32/Message.h>
#include <win32/Resource.h>

#include <QIcon>
#include <QPixmap>

CGEAnglePropertyWnd::CGEAnglePropertyWnd(CGEAngleProperty* local, CWnd* parent)
    : CLQPreferencePage(kTemplate, parent)
{
    SetSection("AngleProperty Window");
    SetLocalProperty(local);
    for (UINT id : {IDC_OUTPUT, IDC_DIRECTION, IDC_CALCULATE})
        OnCommand(id, CBN_SELCHANGE, [this, id] { OnSelection(id); });
}

CGEAnglePropertyWnd::~CGEAnglePropertyWnd() = default;

BOOL CGEAnglePropertyWnd::Create(CWnd* parent)
{
    // The local object lasts until the return, so it spans the whole base call; DoModal does the
    // same.
    CGEManageState state;
    return CLQPreferencePage::Create(parent);
}

INT_PTR CGEAnglePropertyWnd::DoModal()
{
    CGEManageState state;
    return CLQPreferencePage::DoModal();
}

void CGEAnglePropertyWnd::SetLocalProperty(CGEAngleProperty* local)
{
    // Keeps the caller's pointer, so the record must outlive its use here. A null pointer leaves
    // the old working copy, but the other methods test the pointer before they use that copy.
    m_pLocalProperty = local;
    if (local)
        m_property = *local;
}

BOOL CGEAnglePropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    const QPixmap icon = QPixmap::fromImage(GELoadDialogImage(IDI_ANGLE, RT_ICON));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    FillCombos();
    SetResize(IDC_OUTPUT_GROUP, 0, 0, 1, 0);
    SetResize(IDC_DIRECTION_GROUP, 0, 0, 1, 0);
    SetResize(IDC_CALCULATE_GROUP, 0, 0, 1, 0);
    // A dialog of its own also has OK and Cancel to keep in the corner, and a window position
    // stored under the section name.
    if (!IsPage()) {
        SetResize(IDOK, 1, 1, 1, 1);
        SetResize(IDCANCEL, 1, 1, 1, 1);
        CLQWindowPos placement(this);
        placement.LoadWindowPos(GetSection().GetString());
    }
    return TRUE;
}

void CGEAnglePropertyWnd::FillCombos()
{
    if (!m_pLocalProperty || !m_hWnd)
        return;
    // One combo per setting: its allowed values in list order, the current one selected (none when the
    // list lacks it).
    auto fill = [this](UINT id, int count, auto value, auto text, auto current) {
        auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
        if (!combo)
            return;
        combo->ResetContent();
        int selected = -1;
        for (int i = 0; i < count; ++i) {
            combo->AddString(text(value(i)).GetString());
            if (value(i) == current)
                selected = i;
        }
        combo->SetCurSel(selected);
    };
    const CGEAngleProperty& p = m_property;
    fill(
        IDC_OUTPUT, p.GetAngleOutputCount(), [&p](int i) { return p.GetAngleOutput(i); },
        CGEAngleProperty::GetAngleOutputString, p.GetAngleOutput());
    fill(
        IDC_DIRECTION, p.GetAngleDirectionCount(), [&p](int i) { return p.GetAngleDirection(i); },
        CGEAngleProperty::GetAngleDirectionString, p.GetAngleDirection());
    fill(
        IDC_CALCULATE, p.GetAngleCalculateCount(), [&p](int i) { return p.GetAngleCalculate(i); },
        CGEAngleProperty::GetAngleCalculateString, p.GetAngleCalculate());
}

void CGEAnglePropertyWnd::OnSelection(UINT id)
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
    const int i = combo ? combo->GetCurSel() : -1;
    if (!m_pLocalProperty || i < 0)
        return;
    // The combo index serves as the index into the allowed values, so this relies on FillCombos
    // having added them in the same order. The count test keeps out an index past the end.
    if (id == IDC_OUTPUT && i < m_property.GetAngleOutputCount())
        m_property.SetAngleOutput(m_property.GetAngleOutput(i));
    else if (id == IDC_DIRECTION && i < m_property.GetAngleDirectionCount())
        m_property.SetAngleDirection(m_property.GetAngleDirection(i));
    else if (id == IDC_CALCULATE && i < m_property.GetAngleCalculateCount())
        m_property.SetAngleCalculate(m_property.GetAngleCalculate(i));
    UpdateModified();
}

void CGEAnglePropertyWnd::UpdateModified()
{
    // Compares whole records, so choosing a value and then going back to the old one clears the
    // mark.
    SetModified(m_pLocalProperty && m_property != *m_pLocalProperty ? TRUE : FALSE);
}

void CGEAnglePropertyWnd::OnPreferenceApply()
{
    if (m_pLocalProperty && m_property != *m_pLocalProperty) {
        *m_pLocalProperty = m_property;
        // Sent after the record is written, and SendMessage waits for the receiver, so a handler
        // reads the new values. A second Apply without a change sends nothing.
        if (CWnd* target = GetMessageWnd(); target && target->GetSafeHwnd())
            ::SendMessage(target->GetSafeHwnd(), WM_GE_ANGLE_PROPERTY, 0, 0);
    }
    CLQPreferencePage::OnPreferenceApply();
}

void CGEAnglePropertyWnd::OnPreferenceReset()
{
    // The copy must be restored first, as FillCombos selects from it.
    if (m_pLocalProperty)
        m_property = *m_pLocalProperty;
    FillCombos();
    CLQPreferencePage::OnPreferenceReset();
}
