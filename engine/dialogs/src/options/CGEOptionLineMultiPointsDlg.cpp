/*
 * Offers two ways of constructing a line through several points, as check boxes that stand for
 * bits of one flag word, and shows a preview built from the measures. The constructor binds the
 * flags to their saved value and to the boxes, and the destructor writes them back. GetOptionDatas
 * then turns each set bit into a record of its own, so ticking both boxes asks for two lines.
 */
#include <gaugeengine/CGEOptionLineMultiPointsDlg.h>

#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionObjectLineMultiPoints.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQDataCell.h>

namespace {
constexpr const char* kKey = "ConstructOption\\LineMultiPoints Dialog";
constexpr const char* kValue = "Line Option";
constexpr UINT kGroup = 19384, kLeastSquare = 19385, kMajor = 19386;
} // namespace

CGEOptionLineMultiPointsDlg::CGEOptionLineMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent,
                                                         const CGEOptionDataLine* record)
    : CGEOptionDisplayDialog(kTemplate, measures, parent), m_record(record)
{
    // 0x11 is the union of the two bits bound to the check boxes below, so a further box needs its
    // bit added here too.
    InitFlagsKey(kTemplate, kKey, kValue, 0x1, 0x11);
    BindCheckBoxes({{kLeastSquare, 0x1}, {kMajor, 0x10}});
}

CGEOptionLineMultiPointsDlg::~CGEOptionLineMultiPointsDlg() { WriteFlags(kValue); }

int CGEOptionLineMultiPointsDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectLineMultiPoints::QueryCanConstruct(*m_measures) : 0;
}

BOOL CGEOptionLineMultiPointsDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    InitOptionControls({kGroup, kLeastSquare, kMajor});
    return CreatePreview();
}

int CGEOptionLineMultiPointsDlg::CreatePreview()
{
    CGEOptionBase* preview = CreatePreviewObject(GEID_OPTION_LINE_MULTI_POINTS);
    if (!preview)
        return 0;
    AddPointsOrPolygon(*preview, 2);
    return FinishPreview(preview);
}

void CGEOptionLineMultiPointsDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    const unsigned long bits[2] = {0x1, 0x10};
    for (int k = 0; k < 2; ++k)
        if (m_optionFlags & bits[k]) {
            // Each method needs a separate object, because the calls below write into it; m_record
            // serves as the pattern when there is one. Nothing here deletes the record after it is
            // added.
            CGEOptionDataBase* record = m_record ? m_record->GetClone() : new CGEOptionDataLine;
            record->SetOption(0x10);
            record->SetMultiModes(1);
            // The method number is the index into bits: flags of 0x11 add a record with method 0,
            // then one with method 1.
            record->SetCalcMethod(k);
            records.Add(record);
        }
}
