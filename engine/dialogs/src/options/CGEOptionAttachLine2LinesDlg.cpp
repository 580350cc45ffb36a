/*
 * Offers two option bits for a line attached to two lines, with a preview. The base class handles
 * the stored flags and the records, while this class supplies the key, the bits and the points of
 * two measures.
 */
#include <gaugeengine/CGEOptionAttachLine2LinesDlg.h>

#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionObjectAttachLine.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQDataCell.h>

namespace {
constexpr const char* kKey = "ConstructOption\\AttachLine2Lines Dialog";
constexpr const char* kValue = "AttachLine Option";
constexpr unsigned long kDefault = 0x100;
// Together 0x1100. The same two bits appear in BindCheckBoxes and GetOptionDatas, so a new option
// must be added in all three places.
constexpr unsigned long kShown = 0x100 | 0x1000;
} // namespace

CGEOptionAttachLine2LinesDlg::CGEOptionAttachLine2LinesDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionDisplayDialog(kTemplate, measures, parent)
{
    InitFlagsKey(kTemplate, kKey, kValue, kDefault, kShown);
    BindCheckBoxes({{19100, 0x100}, {19101, 0x1000}});
}

CGEOptionAttachLine2LinesDlg::~CGEOptionAttachLine2LinesDlg() { WriteFlags(kValue); }

int CGEOptionAttachLine2LinesDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectAttachLine::QueryCanConstruct(*m_measures) : 0;
}

BOOL CGEOptionAttachLine2LinesDlg::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    InitOptionControls({19099, 19100, 19101});
    return CreatePreview();
}

int CGEOptionAttachLine2LinesDlg::CreatePreview()
{
    CGEOptionBase* preview = CreatePreviewObject(GEID_OPTION_ATTACH_LINE);
    // Without a preview object, this 0 also becomes the return value of OnInitDialog.
    if (!preview)
        return 0;
    for (int i = 0; i < 2; ++i)
        AddResultPoints(*preview, Measure(i));
    return FinishPreview(preview);
}

void CGEOptionAttachLine2LinesDlg::GetOptionDatas(CGEOptionDataPtrArray& records)
{
    AppendBaseRecords(records, {0x100, 0x1000});
}
