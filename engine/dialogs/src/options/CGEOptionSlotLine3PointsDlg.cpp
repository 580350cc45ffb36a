/*
 * Configures the single-list base dialog for building a slot from a line and three points, and
 * records the chosen order.
 */
#include <gaugeengine/CGEOptionSlotLine3PointsDlg.h>

#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionObjectSlotLine3Points.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionSlotLine3PointsDlg::CGEOptionSlotLine3PointsDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionSingleListDialog(kTemplate, measures, parent)
{
    SetDialogKey("ConstructOption\\SlotLine3Points Dialog");
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    // Listing starts at measure 1 because measure 0 is the line, which the user cannot reorder.
    // FillSides needs all three points to give any rows.
    SetListing({19045, kTemplate + 4, 19046, 19047}, GEID_OPTION_SLOT_LINE_3POINTS, 1, 3, true);
    CLQRegistry registry;
    if (OpenRegistry(registry))
        registry.CloseKey();
}

// Nothing is kept; the key is still created.
CGEOptionSlotLine3PointsDlg::~CGEOptionSlotLine3PointsDlg() { WriteRegistry({}); }

int CGEOptionSlotLine3PointsDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectSlotLine3Points::QueryCanConstruct(*m_measures) : 0;
}

void CGEOptionSlotLine3PointsDlg::GetOptionData(CGEOptionDataRectangle& record)
{
    // This code differs from the five-point dialog's 0x1, although both fill the same record type.
    record.SetOption(0x100);
    FillSides(record.GetPointOrder2Ds());
}
