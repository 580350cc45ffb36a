/*
 * Sets up the single-list dialog for a rectangle through five points, supplying the control ids
 * and the preview kind, and leaves the listing and the preview to its base class. The result is an
 * option bit and the distribution of the points over the sides.
 */
#include <gaugeengine/CGEOptionRectangle5PointsDlg.h>

#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionObjectRectangleMultiPoints.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionRectangle5PointsDlg::CGEOptionRectangle5PointsDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionSingleListDialog(kTemplate, measures, parent)
{
    SetDialogKey("ConstructOption\\Rectangle5Points Dialog");
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    SetListing({18985, kTemplate + 4, 18986, 18987}, GEID_OPTION_RECTANGLE_5POINTS, 0, 5, false);
    CLQRegistry registry;
    // The key is only opened and closed again; no value is read from it.
    if (OpenRegistry(registry))
        registry.CloseKey();
}

// Nothing is kept; the key is still created.
CGEOptionRectangle5PointsDlg::~CGEOptionRectangle5PointsDlg() { WriteRegistry({}); }

int CGEOptionRectangle5PointsDlg::QueryCanConstruct()
{
    // Without measures the answer is 0, and the list is not dereferenced.
    return m_measures ? CGEOptionObjectRectangleMultiPoints::QueryCanConstruct(*m_measures) : 0;
}

void CGEOptionRectangle5PointsDlg::GetOptionData(CGEOptionDataRectangle& record)
{
    record.SetOption(0x1);
    FillSides(record.GetPointOrder2Ds());
}
