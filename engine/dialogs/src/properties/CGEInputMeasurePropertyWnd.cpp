/*
 * Lets the user pick the measure program tool of an input object on a preference page. SetProperty
 * binds the edited record, an optional mirrored one and a snapshot; OnInitDialog then fills the
 * combo box with the built-in tools and selects the stored one. A choice is written to both
 * records at once, Apply brings the snapshot up to date, and Reset copies it back. The item data
 * of the combo box ties its rows to the cloned tools in m_tools.
 */
#include <gaugeengine/CGEInputMeasurePropertyWnd.h>

#include "facade/CGEManageState.h"
#include "GEInputPageRecords.h"

#include <gaugeengine/CGEInputObjectBaseProperty.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>
#include <gaugeengine/GEResources.h>

#include <mfcwnd/CComboBox.h>

#include <gdi/BitmapFile.h>
#include <gdi/GdiObject.h>

#include <QBitmap>
#include <QComboBox>
#include <QPixmap>

namespace {
// The tools' pictures show their light green as transparent.
const QColor kMaskColour(0, 255, 0);
constexpr int kImageSize = 16;
} // namespace

CGEInputMeasurePropertyWnd::CGEInputMeasurePropertyWnd(CWnd* parent)
    : CLQPreferencePage(kTemplate, parent),
      m_records(std::make_unique<GEInputPageRecords<CGEInputObjectBaseProperty>>()),
      m_tools(std::make_unique<CGEToolPtrArray>())
{
    OnCommand(IDC_MEASURE_TOOL, CBN_SELCHANGE, [this] { OnSelection(); });
}

CGEInputMeasurePropertyWnd::~CGEInputMeasurePropertyWnd() = default;

BOOL CGEInputMeasurePropertyWnd::Create(CWnd*)
{
    CGEManageState state;
    return CLQPreferencePage::Create(static_cast<CWnd*>(nullptr));
}

// Binds the records without touching the controls. OnInitDialog is what shows them, so binding
// comes before the dialog is created. A null edited record also drops the mirrored one and the
// snapshot.
void CGEInputMeasurePropertyWnd::SetProperty(CGEInputObjectBaseProperty* edited,
                                             CGEInputObjectBaseProperty* mirrored)
{
    m_records->Bind(edited, mirrored);
}

CGEInputObjectBaseProperty* CGEInputMeasurePropertyWnd::GetSnapshot() const
{
    return m_records->snapshot.get();
}

BOOL CGEInputMeasurePropertyWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    SetResize(IDC_MEASURE_GROUP, 0, 0, 1, 0);
    SetResize(IDC_MEASURE_TOOL, 0, 0, 1, 0);
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_MEASURE_TOOL));
    if (!combo)
        return TRUE;
    m_bFilling = true;
    combo->ResetContent();
    {
        CGEManageState state;
        combo->AddString(GELoadString(IDS_NONE).GetString());
    }
    combo->SetItemData(0, 0);
    CGEToolPtrArray all;
    GetGEMeasureProgramToolManager().GetAllTools(all);
    for (INT_PTR i = 0; i < all.GetSize(); ++i) {
        CGETool* tool = all[i];
        if (!tool || !CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(tool->GetToolID()))
            continue;
        m_tools->Add(tool->GetClone());
        const int at = combo->AddString(tool->GetName().GetString());
        // Item data is the position in m_tools plus one, because 0 stands for the "none" row. The
        // first tool added gets 1 and is read back as (*m_tools)[0].
        combo->SetItemData(at, static_cast<DWORD_PTR>(m_tools->GetSize()));
        if (HBITMAP bitmap = tool->GetBitmap(0)) {
            // Scaling comes before the mask so that both have the same size. The default fast
            // scaling blends no colours, which matters because the mask takes only pixels that
            // match the mask colour exactly.
            QPixmap picture = QPixmap::fromImage(ImageFromBitmap(bitmap)).scaled(kImageSize, kImageSize);
            ::DeleteObject(bitmap);
            picture.setMask(picture.createMaskFromColor(kMaskColour));
            if (QComboBox* widget = combo->GetComboWidget())
                widget->setItemIcon(at, QIcon(picture));
        }
    }
    m_bFilling = false;
    SelectMeasure();
    return TRUE;
}

void CGEInputMeasurePropertyWnd::SelectMeasure()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_MEASURE_TOOL));
    CGEInputObjectBaseProperty* p = m_records->edited;
    if (!combo || !p)
        return;
    // Row 0, the "none" entry, stays selected when the stored ID matches no listed tool.
    int selected = 0;
    for (int i = 1; i < combo->GetCount(); ++i) {
        const auto n = static_cast<INT_PTR>(combo->GetItemData(i));
        if (n >= 1 && n <= m_tools->GetSize() && (*m_tools)[n - 1]->GetToolID() == p->GetMeasureID())
            selected = i;
    }
    // The flag makes OnSelection return early, so showing the stored tool is not taken for a
    // user's change.
    m_bFilling = true;
    combo->SetCurSel(selected);
    m_bFilling = false;
}

void CGEInputMeasurePropertyWnd::OnSelection()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_MEASURE_TOOL));
    if (m_bFilling || !m_records->Ready() || !combo || combo->GetCurSel() < 0)
        return;
    const auto n = static_cast<INT_PTR>(combo->GetItemData(combo->GetCurSel()));
    // The "none" row, or a number outside m_tools, gives a default-constructed ID.
    const CLQGUID id = n >= 1 && n <= m_tools->GetSize() ? (*m_tools)[n - 1]->GetToolID() : CLQGUID();
    m_records->ForBoth([&id](CGEInputObjectBaseProperty& p) { p.SetMeasureID(id); });
    Changed();
}

// Dereferences both the edited record and the snapshot, so callers check Ready() first, as
// OnSelection does. Choosing the original tool again can clear the modified state, since the
// comparison is with the snapshot.
void CGEInputMeasurePropertyWnd::Changed()
{
    SetModified(*m_records->edited != *m_records->snapshot ? TRUE : FALSE);
    GEPostPageMessage(*this, m_records->mirrored != nullptr, WM_GE_MEASURE_PROPERTY);
}

void CGEInputMeasurePropertyWnd::OnPreferenceApply()
{
    m_records->Commit();
    CLQPreferencePage::OnPreferenceApply();
}

void CGEInputMeasurePropertyWnd::OnPreferenceReset()
{
    if (m_records->Ready()) {
        // The records are restored first because SelectMeasure reads the ID from the edited one.
        m_records->Restore();
        SelectMeasure();
    }
    CLQPreferencePage::OnPreferenceReset();
    GEPostPageMessage(*this, m_records->mirrored != nullptr, WM_GE_MEASURE_PROPERTY);
}
