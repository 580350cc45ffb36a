/*
 * Lets the user put points on circles or arcs, either one point at a chosen angle or a series at a
 * uniform angular step, and shows the result in previews. Edits, DMS controls and sliders all lead
 * to ChangeSegment or ChangeUniform, which let the setter check the value before the field and the
 * previews are updated. m_option selects the mode, while both angles are kept whichever mode is
 * active. GetOptionDatas finally turns mode and angle into one record per point, and the
 * destructor stores the settings.
 */
#include <gaugeengine/CGEOptionSegmentPointCirclesDlg.h>

#include "GEAngleField.h"
#include "support/GEDialogRegistry.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionDataSegmentPoint.h>
#include <gaugeengine/CGEOptionObjectManager.h>
#include <gaugeengine/GEOptionObjectKinds.h>
#include <gaugeengine/GEPropertyTypes.h>

#include <lqdata/CLQDataCell.h>
#include <lqmath/CLQGeometryDatum.h>

#include <mfcwnd/CEdit.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kKey = "ConstructOption\\SegmentPointCircles Dialog";
// These numbers are also saved in the registry and sent to the previews as option 1, so changing
// them would invalidate stored settings.
constexpr unsigned long kSegment = 0x1, kUniform = 0x10;
} // namespace

CGEOptionSegmentPointCirclesDlg::CGEOptionSegmentPointCirclesDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionDisplayDialog(kTemplate, measures, parent), m_segmentField(std::make_unique<GEAngleField>()),
      m_uniformField(std::make_unique<GEAngleField>())
{
    m_segmentField->editId = IDC_SEGMENT_EDIT;
    m_segmentField->spinId = IDC_SEGMENT_SPIN;
    m_segmentField->dmsId = IDC_SEGMENT_DMS;
    m_segmentField->sliderId = IDC_SEGMENT_SLIDER;
    m_uniformField->editId = IDC_UNIFORM_EDIT;
    m_uniformField->spinId = IDC_UNIFORM_SPIN;
    m_uniformField->dmsId = IDC_UNIFORM_DMS;
    m_uniformField->sliderId = IDC_UNIFORM_SLIDER;
    SetDialogKey(kKey);
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    CLQRegistry registry;
    if (OpenRegistry(registry)) {
        DWORD option = 0;
        // Any stored number other than the two modes is ignored and m_option keeps its default.
        if (registry.GetValue("SegmentPoint Option", option) && (option == kSegment || option == kUniform))
            m_option = option;
        GEGetRegistryNumber(registry, "Segment Angle", m_segment, 1e9);
        GEGetRegistryNumber(registry, "Uniform Angle", m_step, 1e9);
        registry.CloseKey();
    }
    m_segment = std::clamp(m_segment, 0.0, 360.0);
    // The lower bound of 1 matters beyond the controls: GetOptionDatas divides 360 by m_step, so
    // it prevents a division by zero and limits the series to 360 records.
    m_step = std::clamp(m_step, 1.0, 180.0);
    OnCommand(IDC_SEGMENT, BN_CLICKED, [this] { SelectMode(kSegment); });
    OnCommand(IDC_UNIFORM, BN_CLICKED, [this] { SelectMode(kUniform); });
    // The flag check drops changes caused by filling the controls in OnInitDialog. The same
    // applies to the three handlers after this one.
    OnCommand(IDC_SEGMENT_EDIT, EN_CHANGE, [this] {
        if (m_initialised)
            ChangeSegment(m_segmentField->Read(), false);
    });
    OnCommand(IDC_UNIFORM_EDIT, EN_CHANGE, [this] {
        if (m_initialised)
            ChangeUniform(m_uniformField->Read(), false);
    });
    OnNotify(IDC_SEGMENT_DMS, LQUXM_DMSEDIT_CHANGED, [this](NMHDR*, LRESULT* result) {
        if (m_initialised)
            ChangeSegment(m_segmentField->Read(), false);
        if (result)
            *result = 0;
    });
    OnNotify(IDC_UNIFORM_DMS, LQUXM_DMSEDIT_CHANGED, [this](NMHDR*, LRESULT* result) {
        if (m_initialised)
            ChangeUniform(m_uniformField->Read(), false);
        if (result)
            *result = 0;
    });
}

CGEOptionSegmentPointCirclesDlg::~CGEOptionSegmentPointCirclesDlg()
{
    WriteRegistry([this](CLQRegistry& r) {
        r.SetValue("SegmentPoint Option", static_cast<DWORD>(m_option));
        GEPutRegistryNumber(r, "Segment Angle", m_segment);
        GEPutRegistryNumber(r, "Uniform Angle", m_step);
    });
}

int CGEOptionSegmentPointCirclesDlg::QueryCanConstruct() { return AllCirclesOrArcs(); }

void CGEOptionSegmentPointCirclesDlg::DoDataExchange(CDataExchange* dx)
{
    CGEOptionDisplayDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SEGMENT, m_segmentGroup);
    DDX_Control(dx, IDC_UNIFORM, m_uniformGroup);
    m_segmentField->Exchange(dx);
    m_uniformField->Exchange(dx);
}

BOOL CGEOptionSegmentPointCirclesDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    SetResizeAnchors({IDC_SEGMENT, IDC_UNIFORM, IDC_SEGMENT_SLIDER, IDC_SEGMENT_EDIT, IDC_SEGMENT_SPIN,
                      IDC_UNIFORM_SLIDER, IDC_UNIFORM_EDIT, IDC_UNIFORM_SPIN});
    RestorePlacement();
    // UpdateData runs DoDataExchange, which ties the group members and both angle fields to their
    // controls before they are used below.
    UpdateData(FALSE);
    const bool dms = CGEConfig::AngleProperty.GetAngleOutput() != GEANGLE_OUTPUT_DECIMAL;
    const int decimals = CGEConfig::ResultProperty.GetDecimalSize();
    // Slider positions are degrees times 10000, matching the division in OnWndMsg: 3599999 stands
    // for 359.9999 degrees, and the uniform slider's 10000 to 1800000 for 1 to 180 degrees.
    m_segmentField->Setup(*this, dms, decimals, 0.0f, 359.9999f, 1.0f, CLQDMS(0, 0, 0), CLQDMS(359, 59, 59),
                          0, 3599999, 100000);
    m_uniformField->Setup(*this, dms, decimals, 0.0f, 359.9999f, 1.0f, CLQDMS(1, 0, 0), CLQDMS(180, 0, 0),
                          10000, 1800000, 100000);
    m_segmentField->Show(*this, m_segment);
    m_uniformField->Show(*this, m_step);
    m_segmentGroup.SetGroupID(0);
    m_uniformGroup.SetGroupID(0);
    m_segmentGroup.SetCheck(m_option == kSegment ? BST_CHECKED : BST_UNCHECKED);
    m_uniformGroup.SetCheck(m_option == kUniform ? BST_CHECKED : BST_UNCHECKED);
    // Only the field of the active mode accepts input; SelectMode repeats this pair of calls on
    // every switch.
    m_segmentField->Enable(*this, m_option == kSegment);
    m_uniformField->Enable(*this, m_option == kUniform);
    const int made = CreatePreview();
    // Set after the fields are shown and the previews built, so earlier notifications do not reach
    // the Change methods.
    m_initialised = 1;
    return made;
}

// The result matters to ChangeSegment: on 0 it stops before touching the field or the previews.
int CGEOptionSegmentPointCirclesDlg::SetSegmentAngle(double degrees)
{
    return GESetWithin(m_segment, degrees, 0.0, 360.0);
}

int CGEOptionSegmentPointCirclesDlg::SetUniformAngle(double degrees)
{
    return GESetWithin(m_step, degrees, 1.0, 180.0);
}

void CGEOptionSegmentPointCirclesDlg::PassFloat(unsigned long option, double value)
{
    // Narrowed to float because CreatePreview fills the same two options from float cells.
    CLQDataCell cell(static_cast<float>(value));
    PassToPreviews(option, cell, false);
}

// The value is passed on from m_segment, after the setter has run, so field and previews show what
// was actually stored. fromSlider is true only for calls from OnWndMsg and tells the field where
// the change began.
void CGEOptionSegmentPointCirclesDlg::ChangeSegment(double degrees, bool fromSlider)
{
    if (!SetSegmentAngle(degrees))
        return;
    m_segmentField->Follow(*this, m_segment, fromSlider);
    PassFloat(0x10, m_segment);
}

void CGEOptionSegmentPointCirclesDlg::ChangeUniform(double degrees, bool fromSlider)
{
    if (!SetUniformAngle(degrees))
        return;
    m_uniformField->Follow(*this, m_step, fromSlider);
    // Option 0x100 carries the step and 0x10 the single angle; CreatePreview uses the same codes,
    // and they must stay in agreement.
    PassFloat(0x100, m_step);
}

// Neither angle is changed here, so switching back to a mode brings its earlier value back.
void CGEOptionSegmentPointCirclesDlg::SelectMode(unsigned long option)
{
    m_option = option;
    m_segmentField->Enable(*this, option == kSegment);
    m_uniformField->Enable(*this, option == kUniform);
    CLQDataCell cell(static_cast<int>(option));
    SetOption(1, cell);
}

BOOL CGEOptionSegmentPointCirclesDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Both sliders send the same message, so lParam, the handle of the sending control, tells them
    // apart. A position of 450000 means 45 degrees. The message still goes on to the base class.
    if (message == WM_HSCROLL && m_initialised) {
        const auto handle = reinterpret_cast<HWND>(lParam);
        if (CSliderCtrl* s = m_segmentField->Slider(*this); s && handle == s->m_hWnd)
            ChangeSegment(s->GetPos() / 10000.0, true);
        if (CSliderCtrl* s = m_uniformField->Slider(*this); s && handle == s->m_hWnd)
            ChangeUniform(s->GetPos() / 10000.0, true);
    }
    return CGEOptionDisplayDialog::OnWndMsg(message, wParam, lParam, result);
}

int CGEOptionSegmentPointCirclesDlg::CreatePreview()
{
    // Stays 0 when there are no measures, so an empty selection is reported as failure and nothing
    // is fitted or arranged.
    int last = 0;
    for (int i = 0; i < MeasureCount(); ++i) {
        CGEMeasureBase* measure = Measure(i);
        const bool arc = CGEHelper::GetObjectType(measure) == GEOBJECT_ARC;
        CGEOptionBase* preview =
            CreatePreviewObject(arc ? GEID_OPTION_SEGMENT_POINT_ARC : GEID_OPTION_SEGMENT_POINT_CIRCLE);
        if (!preview)
            return 0;
        AddResultPoints(*preview, measure);
        // An arc also needs its start and its sweep, the latter with the sign reversed; both must
        // be set before Calculate runs.
        if (arc) {
            SetFloatInfo(*preview, 0x10, ArcStartInfo(measure, false));
            SetFloatInfo(*preview, 0x100, -measure->GetResultSweepAngle());
        }
        preview->SetRadius(static_cast<float>(measure->GetResultRadius()));
        // The current settings are applied before Calculate, so the first picture already matches
        // the values loaded from the registry.
        CLQDataCell option(static_cast<int>(m_option)), segment(static_cast<float>(m_segment)),
            step(static_cast<float>(m_step));
        preview->SetOption(1, option);
        preview->SetOption(0x10, segment);
        preview->SetOption(0x100, step);
        last = preview->Calculate();
    }
    if (!last)
        return 0;
    FitPreview();
    ArrangePreview();
    return 1;
}

void CGEOptionSegmentPointCirclesDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    // Any mode without the kSegment bit is treated as uniform.
    const bool uniform = !(m_option & kSegment);
    // Rounds to the nearest whole number of steps. A step of 90 gives 4 records at 0, 90, 180 and
    // 270 degrees; 100 gives 3.6, hence 4 records, the last at 300; 150 gives 2.4, hence 2.
    const int n = uniform ? static_cast<int>(std::floor(360.0 / m_step + 0.5)) : 1;
    const double x = static_cast<float>(ActiveDatum().GetXAngle());
    for (int i = 0; i < n; ++i) {
        auto* record = new CGEOptionDataSegmentPoint;
        // The extra bit accompanies the mode bits; the line version of this dialog adds 0x100
        // instead.
        record->SetOption(m_option | 0x1000);
        // Angles are entered relative to the X axis of the active datum, so its direction is
        // added: 30 degrees on a datum turned by 15 is recorded as 45.
        record->SetSegmentAngle((uniform ? m_step * i : m_segment) + x);
        records.Add(record);
    }
}
