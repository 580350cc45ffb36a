/*
 * Lets the user put points on lines, either one point at a percentage of the length or a number of
 * evenly spaced points, and shows them in previews. The slider, midpoint box, count edit and count
 * spin all lead to SetSegmentRatio or SetUniformCount, which refresh the related controls and pass
 * the value to the previews. Those two setters, like the registry read, hold the ratio within 0 to
 * 100 and the count within 2 to 99. GetOptionDatas depends on that count when it spaces the
 * points.
 */
#include <gaugeengine/CGEOptionSegmentPointLinesDlg.h>

#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionDataSegmentPoint.h>
#include <gaugeengine/CGEOptionObjectManager.h>
#include <gaugeengine/CGEOptionObjectSegmentPointLine.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQDataCell.h>

#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/WindowFunctions.h>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr const char* kKey = "ConstructOption\\SegmentPointLines Dialog";
constexpr unsigned long kSegment = 0x1, kUniform = 0x10;
} // namespace

CGEOptionSegmentPointLinesDlg::CGEOptionSegmentPointLinesDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionDisplayDialog(kTemplate, measures, parent)
{
    SetDialogKey(kKey);
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    CLQRegistry registry;
    if (OpenRegistry(registry)) {
        DWORD option = 0, ratio = 0, count = 0;
        if (registry.GetValue("SegmentPoint Option", option) && (option == kSegment || option == kUniform))
            m_option = option;
        if (registry.GetValue("Segment Ratio", ratio))
            m_ratio = std::clamp(static_cast<int>(ratio), 0, 100);
        // Despite its name, this value holds the number of points. The destructor writes the count
        // under the same name, so the two must change together.
        if (registry.GetValue("Uniform Ratio", count)) {
            const int n = static_cast<int>(count);
            // A stored 0 or 1 becomes 2 and anything from 100 up becomes 99, since even spacing
            // needs both end points.
            m_count = n <= 1 ? 2 : (n >= 100 ? 99 : n);
        }
        registry.CloseKey();
    }
    OnCommand(IDC_SEGMENT, BN_CLICKED, [this] { SelectMode(kSegment); });
    OnCommand(IDC_UNIFORM, BN_CLICKED, [this] { SelectMode(kUniform); });
    OnCommand(IDC_MIDPOINT, BN_CLICKED, [this] {
        // Clearing the box changes nothing. SetSegmentRatio does not move the slider, so that is
        // done here.
        if (IsChecked(IDC_MIDPOINT) && SetSegmentRatio(50))
            if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER)))
                slider->SetPos(50);
    });
    // Blank or non-numeric text reads as 0. SetUniformCount then stores 2 but leaves the text
    // alone, so the user can go on typing.
    OnCommand(IDC_COUNT, EN_CHANGE, [this] { SetUniformCount(std::atoi(m_countEdit.GetInputData())); });
    OnNotify(IDC_COUNT_SPIN, UDN_DELTAPOS, [this](NMHDR* header, LRESULT* result) {
        // The new count comes from m_count rather than from the spin's own position, which may
        // differ after typing. At 99 a step up is refused and the count stays 99.
        SetUniformCount(m_count + reinterpret_cast<NMUPDOWN*>(header)->iDelta);
        if (result)
            *result = 0;
    });
}

CGEOptionSegmentPointLinesDlg::~CGEOptionSegmentPointLinesDlg()
{
    WriteRegistry([this](CLQRegistry& r) {
        r.SetValue("SegmentPoint Option", static_cast<DWORD>(m_option));
        r.SetValue("Segment Ratio", static_cast<DWORD>(m_ratio));
        r.SetValue("Uniform Ratio", static_cast<DWORD>(m_count));
    });
}

int CGEOptionSegmentPointLinesDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectSegmentPointLine::QueryCanConstruct(*m_measures) : 0;
}

void CGEOptionSegmentPointLinesDlg::DoDataExchange(CDataExchange* dx)
{
    CGEOptionDisplayDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SEGMENT, m_segmentGroup);
    DDX_Control(dx, IDC_UNIFORM, m_uniformGroup);
    DDX_Control(dx, IDC_COUNT, m_countEdit);
}

BOOL CGEOptionSegmentPointLinesDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    SetResizeAnchors(
        {IDC_SEGMENT, IDC_UNIFORM, IDC_SLIDER, IDC_RATIO_LABEL, IDC_MIDPOINT, IDC_COUNT, IDC_COUNT_SPIN});
    RestorePlacement();
    UpdateData(FALSE);
    m_countEdit.SetEditMask("90", "__");
    m_countEdit.SetPromptChar('_');
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER))) {
        slider->SetRange(0, 100);
        slider->SetTicFreq(5);
        slider->SetPos(m_ratio);
    }
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_COUNT_SPIN)))
        spin->SetRange32(2, 99);
    m_segmentGroup.SetGroupID(0);
    m_uniformGroup.SetGroupID(0);
    m_segmentGroup.SetCheck(m_option == kSegment ? BST_CHECKED : BST_UNCHECKED);
    m_uniformGroup.SetCheck(m_option == kUniform ? BST_CHECKED : BST_UNCHECKED);
    // Copies are needed because both members are overwritten before the setters put the values
    // back.
    const int ratio = m_ratio, count = m_count;
    m_ratio = -1;
    // No valid count equals 0, so SetUniformCount sees a change and writes the edit text. Without
    // this, restoring the stored count would leave the edit unfilled.
    m_count = 0;
    SetSegmentRatio(ratio);
    SetUniformCount(count);
    // Must come after the setters, because it copies m_ratio and m_count into each preview and
    // m_count is briefly 0 above.
    return CreatePreview();
}

void CGEOptionSegmentPointLinesDlg::PassInt(unsigned long option, int value)
{
    CLQDataCell cell(value);
    PassToPreviews(option, cell, false);
}

int CGEOptionSegmentPointLinesDlg::SetSegmentRatio(int percent)
{
    // An out-of-range value is still stored at the nearest limit, 120 as 100, but the label,
    // midpoint box and previews are not updated and the caller gets 0.
    if (percent < 0 || percent > 100) {
        m_ratio = std::clamp(percent, 0, 100);
        return 0;
    }
    m_ratio = percent;
    // Ticks the midpoint box when the slider reaches 50 and clears it at any other value.
    SetChecked(IDC_MIDPOINT, percent == 50);
    CString label;
    label.Format("%d%%", percent);
    if (CWnd* text = GetDlgItem(IDC_RATIO_LABEL))
        ::SetWindowTextA(text->m_hWnd, label);
    PassInt(0x10, percent);
    return 1;
}

int CGEOptionSegmentPointLinesDlg::SetUniformCount(int count)
{
    if (count <= 1 || count >= 100) {
        m_count = count <= 1 ? 2 : 99;
        return 0;
    }
    const bool changed = count != m_count;
    // Stored before the text is written: SetWindowText triggers the edit's change handler, which
    // calls this method again, and the same count then no longer counts as a change.
    m_count = count;
    if (m_countEdit.GetSafeHwnd() && changed) {
        CString text;
        // Padded to two characters to suit the two-place edit mask, so 5 is written as a space and
        // a 5. Equal text is not rewritten.
        text.Format("%2d", count);
        if (m_countEdit.GetWindowText() != text)
            m_countEdit.SetWindowText(text);
    }
    PassInt(0x100, count);
    return 1;
}

void CGEOptionSegmentPointLinesDlg::SelectMode(unsigned long option)
{
    m_option = option;
    CLQDataCell cell(static_cast<int>(option));
    SetOption(1, cell);
}

BOOL CGEOptionSegmentPointLinesDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Reacts only when the scroll comes from the ratio slider; the base class receives the message
    // either way.
    if (message == WM_HSCROLL)
        if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER));
            slider && reinterpret_cast<HWND>(lParam) == slider->m_hWnd)
            SetSegmentRatio(slider->GetPos());
    return CGEOptionDisplayDialog::OnWndMsg(message, wParam, lParam, result);
}

int CGEOptionSegmentPointLinesDlg::CreatePreview()
{
    // Remains 0 without measures, which makes the method report failure.
    int last = 0;
    for (int i = 0; i < MeasureCount(); ++i) {
        CGEOptionBase* preview = CreatePreviewObject(GEID_OPTION_SEGMENT_POINT_LINE);
        if (!preview)
            return 0;
        AddResultPoints(*preview, Measure(i));
        CLQDataCell option(static_cast<int>(m_option)), ratio(m_ratio), count(m_count);
        preview->SetOption(1, option);
        preview->SetOption(0x10, ratio);
        preview->SetOption(0x100, count);
        last = preview->Calculate();
    }
    if (!last)
        return 0;
    FitPreview();
    ArrangePreview();
    return 1;
}

void CGEOptionSegmentPointLinesDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    const bool uniform = !(m_option & kSegment);
    // One record in single-point mode, otherwise one for each counted point.
    const int n = uniform ? m_count : 1;
    for (int i = 0; i < n; ++i) {
        auto* record = new CGEOptionDataSegmentPoint;
        record->SetOption(m_option | 0x100);
        // Dividing by n - 1 puts the first point at 0 and the last at 1: a count of 5 gives 0,
        // 0.25, 0.5, 0.75 and 1. The minimum count of 2 keeps the divisor above zero. A single
        // point at 30 percent is recorded as 0.3.
        record->SetSegmentRatio(uniform ? static_cast<double>(i) / (n - 1) : m_ratio * 0.01);
        records.Add(record);
    }
}
