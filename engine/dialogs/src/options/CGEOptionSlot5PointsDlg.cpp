/*
 * Configures the single-list base dialog for building a slot from five points and has it write the
 * chosen order into a rectangle record.
 */
#include <gaugeengine/CGEOptionSlot5PointsDlg.h>

#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionObjectSlotMultiPoints.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionSlot5PointsDlg::CGEOptionSlot5PointsDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionSingleListDialog(kTemplate, measures, parent)
{
    SetDialogKey("ConstructOption\\Slot5Points Dialog");
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    // Lists measures 0 to 4 with no line among them. The count must stay at 5 or more, as
    // FillSides gives no rows for four entries or fewer.
    SetListing({19035, kTemplate + 4, 19036, 19037}, GEID_OPTION_SLOT_5POINTS, 0, 5, false);
    CLQRegistry registry;
    if (OpenRegistry(registry))
        registry.CloseKey();
}

// Nothing is kept; the key is still created.
CGEOptionSlot5PointsDlg::~CGEOptionSlot5PointsDlg() { WriteRegistry({}); }

int CGEOptionSlot5PointsDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectSlotMultiPoints::QueryCanConstruct(*m_measures) : 0;
}

void CGEOptionSlot5PointsDlg::GetOptionData(CGEOptionDataRectangle& record)
{
    record.SetOption(0x1);
    FillSides(record.GetPointOrder2Ds());
}
