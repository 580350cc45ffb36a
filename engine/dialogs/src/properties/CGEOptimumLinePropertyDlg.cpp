/*
 * Previews the best-fit line through a measurement's device points, using the base dialog for
 * controls, display and options.
 */
#include <gaugeengine/CGEOptimumLinePropertyDlg.h>

#include <gaugeengine/CGEOptionObjectOptimumLine.h>
#include <gaugeengine/GEOptionObjectKinds.h>

namespace {
constexpr CGEOptimumPropertyDialog::Controls kControls{19411, 19412, 19413, 19414, 19416,
                                                       19417, 19418, 19419, 19420, 19421};
} // namespace

CGEOptimumLinePropertyDlg::CGEOptimumLinePropertyDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptimumPropertyDialog(kTemplate, kControls, CGEOptionObjectOptimumLine::kMethods, measures, parent)
{
}

int CGEOptimumLinePropertyDlg::CreatePreview()
{
    CGEOptionBase* preview = CreatePreviewObject(GEID_OPTION_OPTIMUM_LINE);
    CGEMeasureBase* measure = Measure(0);
    if (!preview || !measure || StoredMethod() < 0)
        return 0;
    // Only a stored 1 selects method 1; 0 and any higher number select method 0.
    m_method = StoredMethod() == 1 ? 1 : 0;
    UpdateData(FALSE);
    AddDevicePoints(*preview, measure);
    if (!preview->Calculate())
        return 0;
    // Set before ShowPreview, which passes these flags to the preview as its method option.
    m_optionFlags = MethodBit(m_method);
    ShowPreview(*preview);
    return 1;
}
