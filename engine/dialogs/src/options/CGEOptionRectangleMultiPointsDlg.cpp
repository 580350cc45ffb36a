/*
 * Configures the multi-list base dialog for building a rectangle from points, and copies the point
 * groups held by that base into a rectangle record on request.
 */
#include <gaugeengine/CGEOptionRectangleMultiPointsDlg.h>

#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionObjectRectangleMultiPoints.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionRectangleMultiPointsDlg::CGEOptionRectangleMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionMultiListDialog(kTemplate, measures, parent)
{
    SetDialogKey("ConstructOption\\RectangleMultiPoints Dialog");
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    SetListing({19008, 19009, 19010, 19011}, {19004, 19005, 19006, 19007}, 19012, 19013,
               GEID_OPTION_RECTANGLE_MULTI_POINTS, false);
    CLQRegistry registry;
    // The key is opened and closed without reading a value, because this dialog has no settings of
    // its own to restore.
    if (OpenRegistry(registry))
        registry.CloseKey();
}

// Nothing is kept; the key is still created.
CGEOptionRectangleMultiPointsDlg::~CGEOptionRectangleMultiPointsDlg() { WriteRegistry({}); }

int CGEOptionRectangleMultiPointsDlg::QueryCanConstruct()
{
    // A null array gives 0 here, since the static check takes a reference and the pointer must not
    // be dereferenced.
    return m_measures ? CGEOptionObjectRectangleMultiPoints::QueryCanConstruct(*m_measures) : 0;
}

void CGEOptionRectangleMultiPointsDlg::GetOptionData(CGEOptionDataRectangle& record)
{
    record.SetOption(0x10);
    record.SetMultiModes(1);
    GetSides(record.GetPointOrder2Ds());
}
