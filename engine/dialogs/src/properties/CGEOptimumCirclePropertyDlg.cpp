/*
 * Previews the best-fit circles or arcs through a measurement's device points and offers the
 * calculation methods that gave a result. CreatePreview starts from the stored method, calculates
 * the candidates, disables the radios of those without a circle and hands the chosen one to the
 * base dialog for display.
 */
#include <gaugeengine/CGEOptimumCirclePropertyDlg.h>

#include <gaugeengine/CGEOptionObjectOptimumCircle.h>
#include <gaugeengine/GEObjectType.h>
#include <gaugeengine/GEOptionObjectKinds.h>

namespace {
// The initialiser is positional, so the IDs have to follow the field order of Controls.
constexpr CGEOptimumPropertyDialog::Controls kControls{19431, 19432, 19433, 19434, 19438,
                                                       19439, 19440, 19441, 19442, 19443};
constexpr int kMethods = CGEOptionObjectOptimumCircle::kMethods;
} // namespace

CGEOptimumCirclePropertyDlg::CGEOptimumCirclePropertyDlg(CGEMeasurePtrArray* measures, int objectType,
                                                         CWnd* parent)
    : CGEOptimumPropertyDialog(kTemplate, kControls, kMethods, measures, parent), m_objectType(objectType)
{
}

int CGEOptimumCirclePropertyDlg::CreatePreview()
{
    auto* preview = dynamic_cast<CGEOptionObjectOptimumCircle*>(CreatePreviewObject(
        m_objectType == GEOBJECT_CIRCLE ? GEID_OPTION_OPTIMUM_CIRCLE : GEID_OPTION_OPTIMUM_ARC));
    CGEMeasureBase* measure = Measure(0);
    if (!preview || !measure || StoredMethod() < 0)
        return 0;
    m_method = StoredMethod();
    UpdateData(FALSE);
    AddDevicePoints(*preview, measure);
    if (!preview->Calculate())
        return 0;
    unsigned long available = 0x1111;
    for (int k = 0; k < kMethods; ++k)
        if (!IsMethodAvailable(*preview, k)) {
            available &= ~MethodBit(k);
            EnableMethod(k, FALSE);
        }
    // Without this exit the search below would find no bit to stop at.
    if (!available)
        return 0;
    // Falls back to the lowest available method. If 2 is stored but 0 and 2 have no circle, the
    // search starts at 0 and stops at 1.
    if (m_method < 0 || m_method >= kMethods || !(available & MethodBit(m_method))) {
        m_method = 0;
        while (!(available & MethodBit(m_method)))
            ++m_method;
        UpdateData(FALSE);
    }
    m_optionFlags = MethodBit(m_method);
    ShowPreview(*preview);
    return 1;
}

int CGEOptimumCirclePropertyDlg::IsMethodAvailable(CGEOptionObjectOptimumCircle& preview, int method)
{
    return preview.HasCircle(method);
}
