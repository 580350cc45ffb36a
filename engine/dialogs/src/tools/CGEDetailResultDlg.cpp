/*
 * Lists the detail results of one measure or of a whole program by giving
 * CGEMeasureToolPropertyDlg its own columns, caption and reset button. Both constructors set up
 * the same dialog and differ only in the source handed to the base. OnReset assigns the source
 * over the working clone, and rebind then walks the record tree so that the rows refer to the
 * clone's present measures and show their checks.
 */
#include <gaugeengine/CGEDetailResultDlg.h>

#include "GEToolPropertyRecord.h"

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/GEResources.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqui/LQUiReportRecord.h>
#include <lquiex/CLQReportColumn.h>

#include <vector>

namespace {

constexpr UINT kDetailCaption = 18895;
constexpr UINT kDetailCaptions[] = {18780, 18781, 18782, 18783, 18784, 18785, 18786, 18787, 18788, 18789};
constexpr int kDetailChecks[] = {3, 9};

// Recurses into child records with the same program and measure. A null list ends the walk at
// once, and a record of another type is skipped together with its children.
void rebind(LQUiReportRecords* records, CGEProgramBase* program, CGEMeasureBase* measure)
{
    for (int i = 0; records && i < records->GetCount(); ++i) {
        auto* record = dynamic_cast<CGEToolPropertyRecord*>(records->GetAt(i));
        if (!record)
            continue;
        CGEMeasureBase* bound = measure;
        // A program copy may make its measures anew: find them again by their place.
        if (program && record->GetMeasureIndex() >= 0)
            bound = program->GetMeasure(record->GetMeasureIndex());
        record->Bind(bound);
        record->SyncChecks();
        if (record->HasChildren())
            rebind(record->GetChilds(), program, measure);
    }
}

} // namespace

CGEDetailResultDlg::CGEDetailResultDlg(CGEProgramBase* program, CWnd* parent)
    : CGEMeasureToolPropertyDlg(program, parent)
{
    ComposeSection("DetailResult Dialog\\");
    OnCommand(IDC_RESET, BN_CLICKED, [this] { OnReset(); });
}

CGEDetailResultDlg::CGEDetailResultDlg(CGEMeasureBase* measure, CWnd* parent)
    : CGEMeasureToolPropertyDlg(measure, parent)
{
    ComposeSection("DetailResult Dialog\\");
    OnCommand(IDC_RESET, BN_CLICKED, [this] { OnReset(); });
}

CGEDetailResultDlg::~CGEDetailResultDlg()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CGEDetailResultDlg::OnInitDialog()
{
    m_caption = GELoadString(kDetailCaption);
    CGEMeasureToolPropertyDlg::OnInitDialog();
    if (CWnd* reset = GetDlgItem(IDC_RESET))
        reset->ShowWindow(SW_SHOW);
    return TRUE;
}

void CGEDetailResultDlg::InitializeColumns()
{
    MakeColumns(kDetailCaptions, static_cast<int>(std::size(kDetailCaptions)), kDetailChecks,
                static_cast<int>(std::size(kDetailChecks)));
    // Counted from zero, and also the first entry of kDetailChecks; OnReset uses it to find the
    // header to refresh.
    m_judgmentColumn = 3;
}

void CGEDetailResultDlg::AddMeasureRecords(CGEMeasureBase* measure) { AddRecords(measure, true); }

void CGEDetailResultDlg::OnReset()
{
    // Painting stays off until rebind is done, because rows may still refer to measures that the
    // assignment replaced.
    m_list.setUpdatesEnabled(false);
    if (m_program && m_programClone)
        *m_programClone = *m_program;
    if (m_measure && m_measureClone)
        *m_measureClone = *m_measure;
    rebind(m_list.GetRecords(), m_programClone.get(), m_measureClone);
    if (CLQReportColumn* judgment = GetColumn(m_judgmentColumn))
        judgment->SetHeaderChecked();
    m_list.setUpdatesEnabled(true);
    m_list.RedrawControl();
}
