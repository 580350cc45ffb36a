/*
 * Configures the shared multi-list option dialog for the multi-point slot option. The constructor
 * hands the base its template, layout and list ids, the option's own class judges whether the
 * measures allow a construction, and GetOptionData turns the sides chosen in the base into a data
 * record.
 */
#include <gaugeengine/CGEOptionSlotMultiPointsDlg.h>

#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionObjectSlotMultiPoints.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionSlotMultiPointsDlg::CGEOptionSlotMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionMultiListDialog(kTemplate, measures, parent)
{
    SetDialogKey("ConstructOption\\SlotMultiPoints Dialog");
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    SetListing({19058, 19059, 19060, 19061}, {19054, 19055, 19056, 19057}, 19062, 19063,
               GEID_OPTION_SLOT_MULTI_POINTS, false);
    CLQRegistry registry;
    if (OpenRegistry(registry))
        registry.CloseKey();
}

// Nothing is kept; the key is still created.
CGEOptionSlotMultiPointsDlg::~CGEOptionSlotMultiPointsDlg() { WriteRegistry({}); }

int CGEOptionSlotMultiPointsDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectSlotMultiPoints::QueryCanConstruct(*m_measures) : 0;
}

void CGEOptionSlotMultiPointsDlg::GetOptionData(CGEOptionDataRectangle& record)
{
    // Option and mode are fixed; only the sides depend on the lists.
    record.SetOption(0x10);
    record.SetMultiModes(1);
    GetSides(record.GetPointOrder2Ds());
}
