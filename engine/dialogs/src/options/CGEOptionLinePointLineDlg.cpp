/*
 * Constructs lines from one point and one line, perpendicular, parallel or both, according to two
 * check boxes kept as flag bits. The record given to the constructor says which kind of object was
 * selected first; the check, the preview and the results all depend on it. The flags are saved
 * when the dialog is destroyed.
 */
#include <gaugeengine/CGEOptionLinePointLineDlg.h>

#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQDataCell.h>

namespace {
constexpr const char* kKey = "ConstructOption\\LinePointLine Dialog";
constexpr const char* kValue = "Line Option";
constexpr UINT kGroup = 19314, kPerpendicular = 19315, kParallel = 19316;
constexpr unsigned long kPerpendicularBit = 0x1000, kParallelBit = 0x10000;
} // namespace

CGEOptionLinePointLineDlg::CGEOptionLinePointLineDlg(CGEMeasurePtrArray* measures, CGEOptionDataLine* record,
                                                     CWnd* parent)
    : CGEOptionDisplayDialog(kTemplate, measures, parent), m_record(record)
{
    // The bit given alone is perpendicular; the last argument joins both bits, 0x11000, and has to
    // cover whatever the boxes can set.
    InitFlagsKey(kTemplate, kKey, kValue, kPerpendicularBit, kPerpendicularBit | kParallelBit);
    BindCheckBoxes({{kPerpendicular, kPerpendicularBit}, {kParallel, kParallelBit}});
}

CGEOptionLinePointLineDlg::~CGEOptionLinePointLineDlg() { WriteFlags(kValue); }

int CGEOptionLinePointLineDlg::QueryCanConstruct()
{
    if (!m_record)
        return 0;
    // The selection order is free, but exactly one of the two objects must be a point and the
    // other a line; two points or two lines give 0.
    const GEObjectType a = m_record->GetObjectType(0), b = m_record->GetObjectType(1);
    return (a == GEOBJECT_POINT && b == GEOBJECT_LINE) || (a == GEOBJECT_LINE && b == GEOBJECT_POINT);
}

BOOL CGEOptionLinePointLineDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    InitOptionControls({kGroup, kPerpendicular, kParallel});
    return CreatePreview();
}

int CGEOptionLinePointLineDlg::CreatePreview()
{
    CGEOptionBase* preview = CreatePreviewObject(GEID_OPTION_LINE_POINT_LINE);
    if (!preview || !m_record)
        return 0;
    // The point's points first, whichever was selected first.
    const int point = m_record->GetObjectType(0) == GEOBJECT_POINT ? 0 : 1;
    AddResultPoints(*preview, Measure(point));
    // 1 - point is the index of the other object: 0 gives 1 and 1 gives 0. This holds only for the
    // two-object selection that QueryCanConstruct accepts.
    AddResultPoints(*preview, Measure(1 - point));
    return FinishPreview(preview);
}

void CGEOptionLinePointLineDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    for (unsigned long bit : {kPerpendicularBit, kParallelBit})
        if ((m_optionFlags & bit) && m_record) {
            // Cloning leaves m_record unchanged and lets both bits be served: flags of 0x11000 add
            // a perpendicular record first and a parallel one second. Without m_record no record
            // is added.
            CGEOptionDataBase* record = m_record->GetClone();
            record->SetOption(bit);
            record->SetMultiModes(1);
            records.Add(record);
        }
}
