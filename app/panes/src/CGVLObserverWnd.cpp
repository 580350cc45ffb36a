#include <quendalpanes/CGVLObserverWnd.h>

#include <quendalpanes/CGVLPaneLinks.h>

#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/GEMessages.h>

#include <lquiex/CLQTooltipListBox.h>

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListView>

#include <algorithm>

IMPLEMENT_DYNCREATE(CGVLObserverWnd, CGVLPaneWnd)

CGVLObserverWnd::CGVLObserverWnd() = default;

CGVLObserverWnd::~CGVLObserverWnd()
{
    delete m_pPointList;
    m_pPointList = nullptr;
}

CWnd* CGVLObserverWnd::Create(CWnd* parent)
{
    if (!CGVLPaneWnd::Create(parent))
        return nullptr;
    auto* list = new CLQTooltipListBox;
    if (!list->Create(WS_VISIBLE | LBS_NOTIFY, RECT{0, 0, 0, 0}, this, kPointListId)) {
        delete list;
        DestroyWindow();
        return nullptr;
    }
    m_pPointList = list;
    if (QListView* view = list->GetListWidget())
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ShowPoints();
    return this;
}

void CGVLObserverWnd::OnSize(UINT type, int cx, int cy)
{
    CGVLPaneWnd::OnSize(type, cx, cy);
    if (m_pPointList)
        m_pPointList->MoveWindow(0, 0, cx, cy);
}

void CGVLObserverWnd::GetPoint()
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    CGEInputBase* input = GetGEInputManager().GetActiveInput();
    if (!logic.GetCurrentMeasure() || !input)
        return;
    input->Process();
    input->PrepareResultPath();
    logic.AddDevicePoints(input);
    CGVLPaneLinks::PlayConfirmSound();
}

void CGVLObserverWnd::FinishMultiMode()
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    if (logic.GetCurrentMeasure())
        logic.FinishMultiMode();
}

void CGVLObserverWnd::ToggleMultiMode()
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    if (const CGEMeasureBase* measure = logic.GetCurrentMeasure())
        logic.SetMultiMode(measure->IsMultiMode(-1) ? 0 : 1);
}

BOOL CGVLObserverWnd::IsCurrentMeasureShown()
{
    CGEProgramBase* program = GetGEProgramLogicManager().GetActiveProgram();
    if (!program)
        return FALSE;
    return program->GetMeasureCount() <= 1 || m_nShownMeasure < 0 ||
           m_nShownMeasure == program->GetCurrentMeasureIndex();
}

std::vector<int> CGVLObserverWnd::GetSelectedLines() const
{
    std::vector<int> lines;
    const QListView* view = m_pPointList ? m_pPointList->GetListWidget() : nullptr;
    if (!view || !view->selectionModel())
        return lines;
    for (const QModelIndex& index : view->selectionModel()->selectedRows())
        lines.push_back(index.row());
    std::sort(lines.begin(), lines.end());
    return lines;
}

void CGVLObserverWnd::SelectPoints(const std::vector<int>& lines)
{
    QListView* view = m_pPointList ? m_pPointList->GetListWidget() : nullptr;
    if (!view || !view->selectionModel() || !view->model())
        return;
    view->selectionModel()->clearSelection();
    for (int line : lines)
        if (line >= 0 && line < view->model()->rowCount())
            view->selectionModel()->select(view->model()->index(line, 0), QItemSelectionModel::Select);
}

BOOL CGVLObserverWnd::CanDeleteSelected()
{
    return m_pPointList && !GetSelectedLines().empty() && IsCurrentMeasureShown();
}

BOOL CGVLObserverWnd::CanDeleteAll()
{
    return m_pPointList && m_pPointList->GetCount() > 0 && IsCurrentMeasureShown();
}

void CGVLObserverWnd::DeleteSelectedPoints()
{
    CGEMeasureBase* measure = GetGEProgramLogicManager().GetCurrentMeasure();
    std::vector<int> lines = GetSelectedLines();
    if (!measure || lines.empty())
        return;
    // From the last to the first, so the indices still to delete stay valid.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        measure->DeleteDevicePoint(*line, -1);
    OnDevicePointsChanged();
    CGVLPaneLinks::RepaintDiagram();
}

void CGVLObserverWnd::DeleteAllPoints()
{
    CGEMeasureBase* measure = GetGEProgramLogicManager().GetCurrentMeasure();
    if (!measure || !m_pPointList || m_pPointList->GetCount() == 0)
        return;
    measure->ResetDevicePoints(-1);
    OnDevicePointsChanged();
    CGVLPaneLinks::RepaintDiagram();
}

void CGVLObserverWnd::ShowPoints(CGEMeasureBase* measure)
{
    if (!measure)
        measure = GetGEProgramLogicManager().GetCurrentMeasure();
    if (!m_pPointList)
        return;
    m_pPointList->ResetContent();
    m_strPointCount.Empty();
    if (!measure)
        return;
    int count = 0;
    int required = 0;
    if (measure->GetDevicePointState(count, required, -1))
        m_strPointCount.Format("%d/N", count);
    else
        m_strPointCount.Format("%d/%d", count, required);
    const int points = measure->GetDevicePointCount(-1);
    for (int i = 0; i < points; ++i) {
        // Shown at single precision.
        const LQPoint3F p(measure->GetDevicePoint(i, -1));
        CString line;
        line.Format("P%d-%.2f,%.2f,%.2f", i, static_cast<double>(p.X), static_cast<double>(p.Y),
                    static_cast<double>(p.Z));
        m_pPointList->AddString(line.GetString());
    }
}

void CGVLObserverWnd::OnDevicePointsChanged()
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    if (!logic.IsSetActiveProgram())
        return;
    ShowPoints();
}

LRESULT CGVLObserverWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case GEMSG_MEASURE_ACTION:
    case GEMSG_ACTIVE_PROGRAM_CHANGED:
        m_nShownMeasure = -1;
        ShowPoints();
        return 1;
    case GEMSG_DEVICE_POINTS_CHANGED:
        OnDevicePointsChanged();
        return 1;
    default:
        return CGVLPaneWnd::WindowProc(message, wParam, lParam);
    }
}
