/*
 * Configures the multi-list dialog for a rectangle made from one line and several points on each
 * of the other three sides. The selection test is shared with the slot construction.
 */
#include <gaugeengine/CGEOptionRectangleLineMultiPointsDlg.h>

#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionObjectSlotLineMultiPoints.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionRectangleLineMultiPointsDlg::CGEOptionRectangleLineMultiPointsDlg(CGEMeasurePtrArray* measures,
                                                                           CWnd* parent)
    : CGEOptionMultiListDialog(kTemplate, measures, parent)
{
    SetDialogKey("ConstructOption\\RectangleLineMultiPoints Dialog");
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    // Three rows are enough for four sides, because the final true makes this a line dialog, where
    // measure 0 forms side 1 without a row.
    SetListing({19022, 19023, 19024}, {19019, 19020, 19021}, 19025, 19026,
               GEID_OPTION_RECTANGLE_LINE_MULTI_POINTS, true);
    CLQRegistry registry;
    if (OpenRegistry(registry))
        registry.CloseKey();
}

// Nothing is kept; the key is still created.
CGEOptionRectangleLineMultiPointsDlg::~CGEOptionRectangleLineMultiPointsDlg() { WriteRegistry({}); }

int CGEOptionRectangleLineMultiPointsDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectSlotLineMultiPoints::QueryCanConstruct(*m_measures) : 0;
}

void CGEOptionRectangleLineMultiPointsDlg::GetOptionData(CGEOptionDataRectangle& record)
{
    record.SetOption(0x1000);
    // Side 0, the line, gets mode 0 and the three point sides get mode 1.
    record.SetMultiMode(0, 0);
    for (int step = 1; step < 4; ++step)
        record.SetMultiMode(1, step);
    // With a line and P1 to P4 the sides become {0}, {1, 4}, {2}, {3} if nothing was moved.
    GetSides(record.GetPointOrder2Ds());
}
