/*
 * Offers five option bits for circles made from three lines, with a preview built from the result
 * points of three measures. The base class handles the stored flags and the records.
 */
#include <gaugeengine/CGEOptionCircle3LinesDlg.h>

#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionObjectCircle3Lines.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQDataCell.h>

namespace {
constexpr const char* kKey = "ConstructOption\\Circle3Lines Dialog";
constexpr const char* kValue = "Circle Option";
// Equal to kShown, so the default covers all five boxes.
constexpr unsigned long kDefault = 0x1110110;
// The bits are not contiguous: 0x1000 is left out between 0x100 and 0x10000. A new option needs
// its bit here, in BindCheckBoxes and in GetOptionDatas, and its control ID in InitOptionControls.
constexpr unsigned long kShown = 0x10 | 0x100 | 0x10000 | 0x100000 | 0x1000000;
} // namespace

CGEOptionCircle3LinesDlg::CGEOptionCircle3LinesDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionDisplayDialog(kTemplate, measures, parent)
{
    InitFlagsKey(kTemplate, kKey, kValue, kDefault, kShown);
    BindCheckBoxes({{18960, 0x10}, {18961, 0x100}, {18962, 0x10000}, {18963, 0x100000}, {18964, 0x1000000}});
}

CGEOptionCircle3LinesDlg::~CGEOptionCircle3LinesDlg() { WriteFlags(kValue); }

int CGEOptionCircle3LinesDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectCircle3Lines::QueryCanConstruct(*m_measures) : 0;
}

BOOL CGEOptionCircle3LinesDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    InitOptionControls({18959, 18960, 18961, 18962, 18963, 18964});
    return CreatePreview();
}

int CGEOptionCircle3LinesDlg::CreatePreview()
{
    CGEOptionBase* preview = CreatePreviewObject(GEID_OPTION_CIRCLE_3LINES);
    if (!preview)
        return 0;
    for (int i = 0; i < 3; ++i)
        AddResultPoints(*preview, Measure(i));
    return FinishPreview(preview);
}

void CGEOptionCircle3LinesDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    AppendBaseRecords(records, {0x10, 0x100, 0x10000, 0x100000, 0x1000000});
}
