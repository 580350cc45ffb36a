/*
 * Asks for the diameter of a gage set against two lines and previews it as a circle or a line,
 * depending on the tool id. The diameter is read from the registry in the constructor, changed
 * through the edit and spin controls, and written back on destruction. Option 0 carries the
 * diameter here, not flags, and GetOptionData copies it into the record.
 */
#include <gaugeengine/CGEOptionGage2LinesDlg.h>

#include "support/GEDialogRegistry.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionDataGage.h>
#include <gaugeengine/CGEOptionObjectAngle2Lines.h>
#include <gaugeengine/CGEOptionObjectManager.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQDataCell.h>

#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/CEdit.h>

namespace {
constexpr const char* kKey = "ConstructOption\\Gage2Lines Dialog";
constexpr const char* kValue = "Gage Distnace";
constexpr UINT kGroup = 18974, kSpin = 18976;
constexpr double kDefault = 5.0, kLargest = 10000.0;
} // namespace

CGEOptionGage2LinesDlg::CGEOptionGage2LinesDlg(CGEMeasurePtrArray* measures, const CLQGUID* toolId,
                                               CWnd* parent)
    : CGEOptionDisplayDialog(kTemplate, measures, parent)
{
    if (toolId)
        m_tool = *toolId;
    SetDialogKey(kKey);
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    CLQRegistry registry;
    if (OpenRegistry(registry)) {
        GEGetRegistryNumber(registry, kValue, m_diameter, 1e9);
        registry.CloseKey();
    }
    // A negative number cannot be a diameter and is replaced by 5.0.
    if (m_diameter < 0.0)
        m_diameter = kDefault;
    OnCommand(IDC_DIAMETER, EN_CHANGE, [this] { OnDiameterChanged(); });
}

CGEOptionGage2LinesDlg::~CGEOptionGage2LinesDlg()
{
    WriteRegistry([this](CLQRegistry& r) { GEPutRegistryNumber(r, kValue, m_diameter); });
}

int CGEOptionGage2LinesDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectAngle2Lines::QueryCanConstruct(*m_measures) : 0;
}

// Asks for a refit because the diameter changes the extent of the drawing.
void CGEOptionGage2LinesDlg::SetOption(unsigned long option, CLQDataCell& value)
{
    PassToPreviews(option, value, true);
}

void CGEOptionGage2LinesDlg::DoDataExchange(CDataExchange* dx)
{
    CGEOptionDisplayDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DIAMETER, m_edit);
    DDX_Control(dx, kSpin, m_spin);
}

BOOL CGEOptionGage2LinesDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    SetResizeAnchors({kGroup, IDC_DIAMETER, kSpin});
    RestorePlacement();
    UpdateData(FALSE);
    m_edit.SetMaxDecimalPoint(CGEConfig::ResultProperty.GetDecimalSize());
    m_spin.SetBuddy(&m_edit);
    m_spin.SetRange(0.0f, static_cast<float>(kLargest));
    m_spin.SetDelta(0.1f);
    m_spin.SetPos(static_cast<float>(std::min(m_diameter, kLargest)));
    const int made = CreatePreview();
    // Set last, because filling the buddy edit above can raise EN_CHANGE. OnDiameterChanged
    // ignores those, so the stored diameter is not overwritten by the rounded text before the user
    // has typed anything.
    m_initialised = 1;
    return made;
}

void CGEOptionGage2LinesDlg::OnDiameterChanged()
{
    if (!m_initialised)
        return;
    UpdateData(TRUE);
    // The negated comparison below also rejects NaN, which a test for 0 or less would let through.
    // A rejected value leaves the last accepted diameter in force.
    const double value = m_spin.GetPos();
    // A diameter of 0 or less makes no gage.
    if (!(value > 0.0))
        return;
    m_diameter = value;
    CLQDataCell cell(static_cast<float>(value));
    SetOption(0, cell);
}

int CGEOptionGage2LinesDlg::CreatePreview()
{
    // Any other tool id leads to the line preview.
    const bool circle = m_tool == GEID_CONSTRUCT_GAGE_CIRCLE;
    CGEOptionBase* preview = CreatePreviewObject(circle ? GEID_OPTION_GAGE_CIRCLE : GEID_OPTION_GAGE_LINE);
    if (!preview)
        return 0;
    AddResultPoints(*preview, Measure(0));
    AddResultPoints(*preview, Measure(1));
    CLQDataCell diameter(static_cast<float>(m_diameter));
    // Must come before Calculate, which needs the diameter to place the gage.
    preview->SetOption(0, diameter);
    if (!preview->Calculate())
        return 0;
    FitPreview();
    ArrangePreview();
    return 1;
}

void CGEOptionGage2LinesDlg::GetOptionData(CGEOptionDataGage& record) { record.SetGageDistance(m_diameter); }
