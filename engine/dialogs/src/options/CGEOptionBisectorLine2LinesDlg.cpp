/*
 * Offers two option bits for the bisector of two lines, with a preview built from the result
 * points of two measures. Flags are set up under kValue in the constructor and written under the
 * same name in the destructor.
 */
#include <gaugeengine/CGEOptionBisectorLine2LinesDlg.h>

#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionObjectBisectorLine.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQDataCell.h>

namespace {
constexpr const char* kKey = "ConstructOption\\BisectorLine2Lines Dialog";
constexpr const char* kValue = "BisectorLine Option";
constexpr unsigned long kDefault = 0x10;
// Together 0x110. BindCheckBoxes and GetOptionDatas repeat these bits and must change with them.
constexpr unsigned long kShown = 0x10 | 0x100;
} // namespace

CGEOptionBisectorLine2LinesDlg::CGEOptionBisectorLine2LinesDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionDisplayDialog(kTemplate, measures, parent)
{
    InitFlagsKey(kTemplate, kKey, kValue, kDefault, kShown);
    // The bits belong to this dialog alone: 0x100 is the second box here, but the first box,
    // 19100, in the attach-line dialog.
    BindCheckBoxes({{19100, 0x10}, {19101, 0x100}});
}

CGEOptionBisectorLine2LinesDlg::~CGEOptionBisectorLine2LinesDlg() { WriteFlags(kValue); }

int CGEOptionBisectorLine2LinesDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectBisectorLine::QueryCanConstruct(*m_measures) : 0;
}

BOOL CGEOptionBisectorLine2LinesDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    InitOptionControls({19099, 19100, 19101});
    return CreatePreview();
}

int CGEOptionBisectorLine2LinesDlg::CreatePreview()
{
    CGEOptionBase* preview = CreatePreviewObject(GEID_OPTION_BISECTOR_LINE);
    if (!preview)
        return 0;
    for (int i = 0; i < 2; ++i)
        AddResultPoints(*preview, Measure(i));
    return FinishPreview(preview);
}

void CGEOptionBisectorLine2LinesDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    AppendBaseRecords(records, {0x10, 0x100});
}
