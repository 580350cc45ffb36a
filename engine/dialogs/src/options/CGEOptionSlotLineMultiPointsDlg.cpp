/*
 * Configures the multi-list base dialog for building a slot from a line and several groups of
 * points, and copies the groups into a rectangle record.
 */
#include <gaugeengine/CGEOptionSlotLineMultiPointsDlg.h>

#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionObjectSlotLineMultiPoints.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionSlotLineMultiPointsDlg::CGEOptionSlotLineMultiPointsDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionMultiListDialog(kTemplate, measures, parent)
{
    SetDialogKey("ConstructOption\\SlotLineMultiPoints Dialog");
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    SetListing({19077, 19078, 19079}, {19074, 19075, 19076}, 19080, 19081, GEID_OPTION_SLOT_LINE_MULTI_POINTS,
               true);
    CLQRegistry registry;
    if (OpenRegistry(registry))
        registry.CloseKey();
}

// Nothing is kept; the key is still created.
CGEOptionSlotLineMultiPointsDlg::~CGEOptionSlotLineMultiPointsDlg() { WriteRegistry({}); }

int CGEOptionSlotLineMultiPointsDlg::QueryCanConstruct()
{
    // A null measure array counts as not constructible.
    return m_measures ? CGEOptionObjectSlotLineMultiPoints::QueryCanConstruct(*m_measures) : 0;
}

void CGEOptionSlotLineMultiPointsDlg::GetOptionData(CGEOptionDataRectangle& record)
{
    record.SetOption(0x1000);
    // Step 0 gets mode 0 and steps 1 to 3 get mode 1, so the modes are set one by one, whereas the
    // rectangle dialog makes a single SetMultiModes call.
    record.SetMultiMode(0, 0);
    for (int step = 1; step < 4; ++step)
        record.SetMultiMode(1, step);
    GetSides(record.GetPointOrder2Ds());
}
