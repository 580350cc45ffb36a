/*
 * Configures the single-list dialog for a rectangle made from one line and three points; listing
 * and preview come from the base class. QueryCanConstruct relies on the slot construction's test
 * of the measures, so both constructions accept the same selection.
 */
#include <gaugeengine/CGEOptionRectangleLine3PointsDlg.h>

#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionObjectSlotLine3Points.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionRectangleLine3PointsDlg::CGEOptionRectangleLine3PointsDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionSingleListDialog(kTemplate, measures, parent)
{
    SetDialogKey("ConstructOption\\RectangleLine3Points Dialog");
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    SetListing({18995, kTemplate + 4, 18996, 18997}, GEID_OPTION_RECTANGLE_LINE_3POINTS, 1, 3, true);
    CLQRegistry registry;
    // Nothing is read between opening and closing the key.
    if (OpenRegistry(registry))
        registry.CloseKey();
}

// Nothing is kept; the key is still created.
CGEOptionRectangleLine3PointsDlg::~CGEOptionRectangleLine3PointsDlg() { WriteRegistry({}); }

int CGEOptionRectangleLine3PointsDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectSlotLine3Points::QueryCanConstruct(*m_measures) : 0;
}

void CGEOptionRectangleLine3PointsDlg::GetOptionData(CGEOptionDataRectangle& record)
{
    // The option bit, 0x100 here against 0x1 for five points, marks the construction, and
    // FillSides adds the order of the points.
    record.SetOption(0x100);
    FillSides(record.GetPointOrder2Ds());
}
