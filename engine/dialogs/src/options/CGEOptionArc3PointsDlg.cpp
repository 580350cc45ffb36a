/*
 * Lets the user arrange the points for a three-point arc in a list run by the base class, and
 * copies the resulting order into the caller's record.
 */
#include <gaugeengine/CGEOptionArc3PointsDlg.h>

#include <gaugeengine/CGEOptionDataArc.h>
#include <gaugeengine/CGEOptionObjectArc3Points.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQIntArray.h>

CGEOptionArc3PointsDlg::CGEOptionArc3PointsDlg(CGEMeasurePtrArray* measures, CWnd* parent)
    : CGEOptionSingleListDialog(kTemplate, measures, parent)
{
    SetDialogKey("ConstructOption\\Arc3Points Dialog");
    SetLayout({kTemplate + 1, kTemplate + 2, kTemplate + 3});
    SetListing({19090, kTemplate + 4, 19091, 19092}, GEID_OPTION_ARC_3POINTS, 0, 3, false);
    CLQRegistry registry;
    if (OpenRegistry(registry))
        registry.CloseKey();
}

// Nothing is kept; the key is still created.
CGEOptionArc3PointsDlg::~CGEOptionArc3PointsDlg() { WriteRegistry({}); }

int CGEOptionArc3PointsDlg::QueryCanConstruct()
{
    return m_measures ? CGEOptionObjectArc3Points::QueryCanConstruct(*m_measures) : 0;
}

void CGEOptionArc3PointsDlg::GetOptionData(CGEOptionDataArc& record)
{
    record.SetOption(0x1);
    CLQIntArray data;
    EntryData(data);
    // Cleared first, so filling the same record twice does not leave six entries.
    record.GetPointOrders().RemoveAll();
    // Takes three entries at most: from five it keeps the first three, from two it keeps both.
    for (INT_PTR i = 0; i < data.GetSize() && i < 3; ++i)
        record.GetPointOrders().Add(data[i]);
}
