/*
 * Sets the tangent angle of a line on circles or arcs, with one preview for each measure. The edit
 * with its spin, the degree, minute and second field and the slider all lead to ChangeAngle, which
 * stores the angle, makes the controls follow and passes it to the previews as option 1. The angle
 * is kept in the registry between uses and is added to the datum's own X angle when the record is
 * filled.
 */
#include <gaugeengine/CGEOptionLineCirclesDlg.h>

#include "GEAngleField.h"
#include "support/GEDialogRegistry.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/CGEOptionObjectManager.h>
#include <gaugeengine/GEOptionObjectKinds.h>
#include <gaugeengine/GEPropertyTypes.h>

#include <lqdata/CLQDataCell.h>
#include <lqmath/CLQGeometryDatum.h>

#include <mfcwnd/CEdit.h>

#include <algorithm>

namespace {
constexpr const char* kKey = "ConstructOption\\LineCircles Dialog";
constexpr const char* kValue = "Tangent Angle";
constexpr UINT kGroup = 19294;
} // namespace

CGEOptionLineCirclesDlg::CGEOptionLineCirclesDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionDisplayDialog(kTemplate, measures, parent), m_field(std::make_unique<GEAngleField>())
{
    // The field finds its controls by these ids, so they are set before DoDataExchange can run.
    m_field->editId = IDC_EDIT;
    m_field->spinId = IDC_SPIN;
    m_field->dmsId = IDC_DMS;
    m_field->sliderId = IDC_SLIDER;
    SetDialogKey(kKey);
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    CLQRegistry registry;
    if (OpenRegistry(registry)) {
        GEGetRegistryNumber(registry, kValue, m_angle, 1e9);
        registry.CloseKey();
    }
    // The registry may hold any number: 400 becomes 360 and -5 becomes 0.
    m_angle = std::clamp(m_angle, 0.0, 360.0);
    OnCommand(IDC_EDIT, EN_CHANGE, [this] {
        // Changes made while OnInitDialog fills the controls are ignored, since they are not input
        // from the user.
        if (m_initialised)
            ChangeAngle(m_field->edit.GetValue(), false);
    });
    OnNotify(IDC_DMS, LQUXM_DMSEDIT_CHANGED, [this](NMHDR*, LRESULT* result) {
        if (m_initialised)
            ChangeAngle(m_field->Read(), false);
        if (result)
            *result = 0;
    });
}

CGEOptionLineCirclesDlg::~CGEOptionLineCirclesDlg()
{
    WriteRegistry([this](CLQRegistry& r) { GEPutRegistryNumber(r, kValue, m_angle); });
}

int CGEOptionLineCirclesDlg::QueryCanConstruct() { return AllCirclesOrArcs(); }

void CGEOptionLineCirclesDlg::DoDataExchange(CDataExchange* dx)
{
    CGEOptionDisplayDialog::DoDataExchange(dx);
    m_field->Exchange(dx);
}

BOOL CGEOptionLineCirclesDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    SetResizeAnchors({kGroup, IDC_SLIDER, IDC_EDIT, IDC_SPIN});
    RestorePlacement();
    UpdateData(FALSE);
    // The slider counts in ten-thousandths of a degree, because its range holds whole numbers
    // only. Its end 3599999 stands for 359.9999, and the last argument 100000 for 10 degrees. The
    // division in OnWndMsg must use the same factor.
    m_field->Setup(*this, CGEConfig::AngleProperty.GetAngleOutput() != GEANGLE_OUTPUT_DECIMAL,
                   CGEConfig::ResultProperty.GetDecimalSize(), 0.0f, 359.9999f, 1.0f, CLQDMS(0, 0, 0),
                   CLQDMS(359, 59, 59), 0, 3599999, 100000);
    m_field->Show(*this, m_angle);
    const int made = CreatePreview();
    m_initialised = 1;
    return made;
}

// ChangeAngle goes on only when this returns nonzero, so otherwise neither the controls nor the
// previews are touched.
int CGEOptionLineCirclesDlg::SetTangentAngle(double degrees)
{
    return GESetWithin(m_angle, degrees, 0.0, 360.0);
}

void CGEOptionLineCirclesDlg::ChangeAngle(double degrees, bool fromSlider)
{
    if (!SetTangentAngle(degrees))
        return;
    m_field->Follow(*this, m_angle, fromSlider);
    CLQDataCell value(static_cast<float>(m_angle));
    // Repaints without refitting, so the circles stay in place while the line turns.
    PassToPreviews(1, value, false);
}

BOOL CGEOptionLineCirclesDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // For a slider, lParam of WM_HSCROLL is the handle of the control, which keeps other scrolling
    // controls from changing the angle. Position 900000 gives 90 degrees. The message still goes
    // on to the base.
    if (message == WM_HSCROLL && m_initialised)
        if (CSliderCtrl* slider = m_field->Slider(*this);
            slider && reinterpret_cast<HWND>(lParam) == slider->m_hWnd)
            ChangeAngle(slider->GetPos() / 10000.0, true);
    return CGEOptionDisplayDialog::OnWndMsg(message, wParam, lParam, result);
}

int CGEOptionLineCirclesDlg::CreatePreview()
{
    // Stays 0 when there are no measures, so an empty list is reported as failure.
    int last = 0;
    for (int i = 0; i < MeasureCount(); ++i) {
        CGEMeasureBase* measure = Measure(i);
        const bool arc = CGEHelper::GetObjectType(measure) == GEOBJECT_ARC;
        CGEOptionBase* preview = CreatePreviewObject(arc ? GEID_OPTION_LINE_ARC : GEID_OPTION_LINE_CIRCLE);
        if (!preview)
            return 0;
        AddResultPoints(*preview, measure);
        if (arc) {
            SetFloatInfo(*preview, 0x10, ArcStartInfo(measure, false));
            // An arc sweep of 60 is passed as -60, in keeping with the mirrored start angle.
            SetFloatInfo(*preview, 0x100, -measure->GetResultSweepAngle());
        }
        preview->SetRadius(static_cast<float>(measure->GetResultRadius()));
        CLQDataCell angle(static_cast<float>(m_angle));
        preview->SetOption(1, angle);
        last = preview->Calculate();
    }
    if (!last)
        return 0;
    // Fitting waits until all previews exist, since they share one bound and one scale.
    FitPreview();
    ArrangePreview();
    return 1;
}

void CGEOptionLineCirclesDlg::GetOptionData(CGEOptionDataLine& record)
{
    record.SetOption(0x100);
    // The dialog's angle counts from the X axis of the active datum, while the record takes the
    // sum. A datum at 15 degrees and an angle of 350 give 365, which is not wrapped.
    record.SetTangentAngle(ActiveDatum().GetXAngle() + m_angle);
}
