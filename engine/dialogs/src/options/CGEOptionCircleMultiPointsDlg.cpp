/*
 * Offers up to four circles through one set of measured points, with a flag bit and a check box
 * for each circle. The constructor loads the flags from the registry, and OnInitDialog builds a
 * preview that clears the flags of circles it could not make. GetOptionDatas then turns the flags
 * still set into records, and the destructor stores them.
 */
#include <gaugeengine/CGEOptionCircleMultiPointsDlg.h>

#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionObjectCircleMultiPoints.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQDataCell.h>

namespace {
constexpr const char* kKey = "ConstructOption\\CircleMultiPoints Dialog";
constexpr const char* kValue = "Circle Option";
constexpr UINT kBoxes[4] = {19375, 19376, 19377, 19378};
// The index 0 to 3 is shared by box, bit, HasCircle and SetCalcMethod, so reordering one table
// alone would tie a box to another circle.
constexpr unsigned long kBits[4] = {0x1, 0x10, 0x100, 0x1000};
constexpr UINT kGroup = 19374;
} // namespace

CGEOptionCircleMultiPointsDlg::CGEOptionCircleMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent,
                                                             const CGEOptionDataBase* record)
    : CGEOptionDisplayDialog(kTemplate, measures, parent), m_record(record)
{
    InitFlagsKey(kTemplate, kKey, kValue, 0x1, 0x1111);
    BindCheckBoxes(
        {{kBoxes[0], kBits[0]}, {kBoxes[1], kBits[1]}, {kBoxes[2], kBits[2]}, {kBoxes[3], kBits[3]}});
}

CGEOptionCircleMultiPointsDlg::~CGEOptionCircleMultiPointsDlg() { WriteFlags(kValue); }

int CGEOptionCircleMultiPointsDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectCircleMultiPoints::QueryCanConstruct(*m_measures) : 0;
}

BOOL CGEOptionCircleMultiPointsDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    SetResizeAnchors({kGroup, kBoxes[0], kBoxes[1], kBoxes[2], kBoxes[3]});
    RestorePlacement();
    // The boxes follow the preview: unticked when it cannot be made.
    const unsigned long wanted = m_optionFlags;
    // SetChecksFromFlags reads the member, so it is zero only while the boxes are cleared. If the
    // preview fails, the wanted flags are already back and the destructor stores them unchanged.
    m_optionFlags = 0;
    SetChecksFromFlags();
    m_optionFlags = wanted;
    if (!CreatePreview())
        return FALSE;
    SetChecksFromFlags();
    UpdateData(FALSE);
    return TRUE;
}

int CGEOptionCircleMultiPointsDlg::CreatePreview()
{
    auto* preview =
        dynamic_cast<CGEOptionObjectCircleMultiPoints*>(CreatePreviewObject(GEID_OPTION_CIRCLE_MULTI_POINTS));
    if (!preview)
        return 0;
    AddPointsOrPolygon(*preview, 3);
    if (!preview->Calculate())
        return 0;
    for (int k = 0; k < 4; ++k)
        if (!preview->HasCircle(k)) {
            // With flags 0x1011 and no circle at index 1, bit 0x10 goes and 0x1001 remains. The
            // destructor stores this reduced value.
            m_optionFlags &= ~kBits[k];
            EnableControl(kBoxes[k], FALSE);
        }
    CLQDataCell flags(static_cast<int>(m_optionFlags));
    preview->SetOption(0, flags);
    FitPreview();
    ArrangePreview();
    return 1;
}

void CGEOptionCircleMultiPointsDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    for (int k = 0; k < 4; ++k)
        if (m_optionFlags & kBits[k]) {
            // Flags 0x1001 give two records that differ only in their calculation method, 0 and 3.
            CGEOptionDataBase* record = m_record ? m_record->GetClone() : new CGEOptionDataBase;
            record->SetOption(0x1);
            record->SetMultiModes(1);
            record->SetCalcMethod(k);
            records.Add(record);
        }
}
