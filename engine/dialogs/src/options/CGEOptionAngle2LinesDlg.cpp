/*
 * Lets the user choose which angles between two lines to construct, with a preview. There are two
 * groups, by angle number and by size, and GroupFlags turns the ticks of the active one into
 * option bits. The constructor reads the stored choice, OnInitDialog sets up the controls and
 * narrows m_optionFlags to the active group, and clicks pass new bits to ApplyFlags. The ticks are
 * captured at WM_DESTROY, while the controls still exist, and the destructor writes them.
 */
#include <gaugeengine/CGEOptionAngle2LinesDlg.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEOptionObjectAngle2Lines.h>
#include <gaugeengine/CGEOptionObjectManager.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQDataCell.h>

#include <mfcwnd/CDataExchange.h>

#include <cmath>

namespace {
constexpr const char* kKey = "ConstructOption\\Angle2Lines Dialog";
enum : UINT
{
    kTypeGroup = 19119,
    kAngle1 = 19120,
    kAngle2 = 19121,
    kSizeGroup = 19122,
    kAcute = 19123,
    kObtuse = 19124,
    kZAxis = 21196,
};
constexpr unsigned long kAngle1Bit = 0x100, kAngle2Bit = 0x1000, kAcuteBit = 0x1, kObtuseBit = 0x10;
// Kept out of kShown, since the Z axis tick is not remembered: OnInitDialog clears it at every
// opening.
constexpr unsigned long kSectionBit = 0x100000;
constexpr unsigned long kShown = kAngle1Bit | kAngle2Bit | kAcuteBit | kObtuseBit;
} // namespace

CGEOptionAngle2LinesDlg::CGEOptionAngle2LinesDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionDisplayDialog(kTemplate, measures, parent)
{
    SetDialogKey(kKey);
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    // Set before the read, so Angle 1 alone stands when the key cannot be opened.
    m_optionFlags = kAngle1Bit;
    CLQRegistry registry;
    if (OpenRegistry(registry)) {
        ReadFlags(registry, "Angle Option", m_optionFlags, kShown);
        ReadFlags(registry, "Angle Type", m_angleType);
        registry.CloseKey();
    }
    // Holds the ticks of both groups, because OnInitDialog cuts m_optionFlags down to one. It is
    // also what the destructor writes if no window was ever created.
    m_keptOption = m_optionFlags;
    BindCheckBoxes(
        {{kAngle1, kAngle1Bit}, {kAngle2, kAngle2Bit}, {kAcute, kAcuteBit}, {kObtuse, kObtuseBit}});
    OnCommand(kTypeGroup, BN_CLICKED, [this] { OnCheckChanged(); });
    OnCommand(kSizeGroup, BN_CLICKED, [this] { OnCheckChanged(); });
    OnCommand(kZAxis, BN_CLICKED, [this] { OnZAxisSection(); });
}

CGEOptionAngle2LinesDlg::~CGEOptionAngle2LinesDlg()
{
    WriteRegistry([this](CLQRegistry& r) {
        r.SetValue("Angle Option", static_cast<DWORD>(m_keptOption));
        r.SetValue("Angle Type", static_cast<DWORD>(m_angleType ? 1 : 0));
    });
}

int CGEOptionAngle2LinesDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectAngle2Lines::QueryCanConstruct(*m_measures) : 0;
}

void CGEOptionAngle2LinesDlg::DoDataExchange(CDataExchange* dx)
{
    CGEOptionDisplayDialog::DoDataExchange(dx);
    DDX_Control(dx, kTypeGroup, m_typeGroup);
    DDX_Control(dx, kSizeGroup, m_sizeGroup);
}

BOOL CGEOptionAngle2LinesDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    InitOptionControls({kTypeGroup, kAngle1, kAngle2, kSizeGroup, kAcute, kObtuse, kZAxis});
    SetChecked(kZAxis, 0);
    m_typeGroup.SetGroupID(0);
    m_sizeGroup.SetGroupID(0);
    // One group starts checked and the other unchecked; a nonzero m_angleType picks the choice by
    // angle number.
    m_typeGroup.SetCheck(m_angleType ? BST_CHECKED : BST_UNCHECKED);
    m_sizeGroup.SetCheck(m_angleType ? BST_UNCHECKED : BST_CHECKED);
    // Must follow the checks above, because GroupFlags reads the controls.
    m_optionFlags = GroupFlags();
    return CreatePreview();
}

// With Angle 1 and Acute both ticked, the type group gives 0x100 and the size group 0x1. A ticked
// Z axis turns the first into 0x100100.
unsigned long CGEOptionAngle2LinesDlg::GroupFlags() const
{
    unsigned long flags = 0;
    // Until the group window exists, m_angleType stands in for its state.
    const bool byType = m_typeGroup.GetSafeHwnd() ? m_typeGroup.GetCheck() == BST_CHECKED : m_angleType != 0;
    if (byType)
        flags = (IsChecked(kAngle1) ? kAngle1Bit : 0) | (IsChecked(kAngle2) ? kAngle2Bit : 0);
    else
        flags = (IsChecked(kAcute) ? kAcuteBit : 0) | (IsChecked(kObtuse) ? kObtuseBit : 0);
    if (IsChecked(kZAxis))
        flags |= kSectionBit;
    return flags;
}

void CGEOptionAngle2LinesDlg::OnCheckChanged()
{
    UpdateData(TRUE);
    ApplyFlags(GroupFlags());
}

void CGEOptionAngle2LinesDlg::OnZAxisSection()
{
    UpdateData(TRUE);
    m_zAxis = IsChecked(kZAxis);
    ApplyFlags(GroupFlags());
    // The new flags are applied first; then the first option object found is recalculated and
    // refitted, and the loop ends.
    for (int i = 0; i < m_previewManager->GetObjectCount(1); ++i)
        if (CGEOptionBase* preview = m_previewManager->GetOptionObject(m_previewManager->GetObject(i))) {
            preview->Calculate();
            FitPreview();
            ArrangePreview();
            break;
        }
}

BOOL CGEOptionAngle2LinesDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_DESTROY && m_typeGroup.GetSafeHwnd()) {
        // Kept before the base stores the placement: the group and every tick, whichever group counts.
        m_angleType = m_typeGroup.GetCheck() == BST_CHECKED ? 1 : 0;
        m_keptOption = FlagsFromChecks();
        m_zAxis = IsChecked(kZAxis);
    }
    return CGEOptionDisplayDialog::OnWndMsg(message, wParam, lParam, result);
}

int CGEOptionAngle2LinesDlg::CreatePreview()
{
    auto* preview = dynamic_cast<CGEOptionObjectAngle2Lines*>(CreatePreviewObject(GEID_OPTION_ANGLE_2LINES));
    if (!preview)
        return 0;
    for (int m = 0; m < 2; ++m)
        if (CGEMeasureBase* measure = Measure(m))
            for (int j = 0; j < measure->GetResultPointCount(); ++j) {
                const LQPoint3D p = ToActiveSystem(measure->GetResultPoint(j));
                preview->AddDevicePoint(LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
                // The section view folds X and Y into one horizontal value and takes Z as height:
                // (3, -4, 2) gives the device point (3, -4) and the section point (7, 2).
                preview->GetSectionPoints().Add(
                    LQPointF(static_cast<float>(std::fabs(p.X) + std::fabs(p.Y)), static_cast<float>(p.Z)));
            }
    return FinishPreview(preview);
}

void CGEOptionAngle2LinesDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    AppendBaseRecords(records, {kAngle1Bit, kAngle2Bit, kAcuteBit, kObtuseBit});
}
