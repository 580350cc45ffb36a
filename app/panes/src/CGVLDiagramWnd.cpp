#include <quendalpanes/CGVLDiagramWnd.h>

#include <quendalpanes/CGVLPaneLinks.h>

#include <quendalservices/CGVLFileDialogManager.h>

#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqcodec/CLQCodecFileDialog.h>

#include <lqdata/CLQArchiveManager.h>

#include <lqui/LQUiToolBar.h>

#include <mfcwnd/MessageBox.h>

IMPLEMENT_DYNCREATE(CGVLDiagramWnd, CGVLPaneWnd)

namespace {
// The root element of a diagram file; the program logic manager writes below it.
constexpr char kDiagramRoot[] = "Root";

CString loadString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

void report(UINT id, const CString& path)
{
    CString text;
    text.Format(loadString(id).GetString(), path.GetString());
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

// The chosen path of a diagram-file dialog of that kind; empty when cancelled.
CString askDiagramPath(int kind)
{
    CLQCodecFileDialog* dialog = GetGVLFileDialogManager().GetDiagramLibrary().GetFileDialog(kind);
    return dialog && dialog->OpenDialog() ? dialog->GetPathName() : CString();
}
} // namespace

CGVLDiagramWnd::CGVLDiagramWnd() = default;
CGVLDiagramWnd::~CGVLDiagramWnd() = default;

CWnd* CGVLDiagramWnd::Create(CWnd* parent)
{
    if (!CGVLPaneWnd::Create(parent))
        return nullptr;
    m_commandBars.SetSite(this);
    for (UINT id : {kDiagramBarId, kConstructBarId}) {
        CString caption;
        caption.LoadString(id);
        if (!m_commandBars.Add(caption, id, LQUI_BAR_TOP))
            return nullptr;
    }
    MakeNewDiagramName();
    return this;
}

LQUiToolBar* CGVLDiagramWnd::GetToolBar(int index) const
{
    switch (index) {
    case 0:
        return m_commandBars.GetToolBar(kDiagramBarId);
    case 1:
        return m_commandBars.GetToolBar(kConstructBarId);
    default:
        return nullptr;
    }
}

void CGVLDiagramWnd::ApplyLayoutLock(BOOL allowed)
{
    m_bBarsAllowed = allowed;
    // Fixed bars cannot be picked up while customising either.
    if (!allowed)
        m_commandBars.SetCustomizeMode(FALSE);
}

BOOL CGVLDiagramWnd::LoadCommandBars(const CString& rootKey)
{
    return m_commandBars.LoadCommandBars(rootKey, kCommandBarsSection);
}

BOOL CGVLDiagramWnd::SaveCommandBars(const CString& rootKey) const
{
    return m_commandBars.SaveCommandBars(rootKey, kCommandBarsSection);
}

void CGVLDiagramWnd::OnSize(UINT type, int cx, int cy)
{
    CGVLPaneWnd::OnSize(type, cx, cy);
    m_commandBars.RecalcFrameLayout();
}

void CGVLDiagramWnd::MakeNewDiagramName()
{
    m_strDiagramPath.Format(loadString(kNewDiagramString).GetString(), ++m_nNewDiagramCounter);
}

BOOL CGVLDiagramWnd::ConfirmDiscard()
{
    return !m_bModified ||
           AfxMessageBox(loadString(kDeleteQuestion).GetString(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CGVLDiagramWnd::ClearDiagram()
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    const CGEProgramBase* active = logic.GetActiveProgram();
    const CLQGUID programId = active ? active->GetProgramID() : CLQGUID();
    logic.RemoveAll();
    CGVLPaneLinks::ClearResults();
    MakeNewDiagramName();
    // The tool the operator had chosen stays armed.
    if (programId != CLQGUID())
        logic.CreateAndActiveProgram(programId);
    m_bModified = FALSE;
    CGVLPaneLinks::RepaintDiagram();
}

void CGVLDiagramWnd::NewDiagram()
{
    if (!m_bModified || !ConfirmDiscard())
        return;
    ClearDiagram();
}

void CGVLDiagramWnd::OpenDiagram(const CString& given)
{
    if (!ConfirmDiscard())
        return;
    const CString path = given.IsEmpty() ? askDiagramPath(LQCODEC_DIALOG_OPEN) : given;
    if (path.IsEmpty() || !ReadDiagram(path))
        return;
    m_bModified = FALSE;
    m_strDiagramPath = path;
    CGVLPaneLinks::RepaintDiagram();
}

BOOL CGVLDiagramWnd::ReadDiagram(const CString& path)
{
    CLQArchiveManager archive;
    const CLQArchiveElement* root =
        archive.Read(path.GetString()) ? archive.GetRootElement(kDiagramRoot) : nullptr;
    if (!root) {
        report(kReadFailedString, path);
        return FALSE;
    }
    CGVLPaneLinks::ClearResults();
    if (!GetGEProgramLogicManager().Read(const_cast<CLQArchiveElement*>(root))) {
        report(kReadFailedString, path);
        return FALSE;
    }
    return TRUE;
}

BOOL CGVLDiagramWnd::WriteDiagram(const CString& path)
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(kDiagramRoot);
    if (!root || !GetGEProgramLogicManager().Write(root) || !archive.Write(path.GetString())) {
        report(kSaveFailedString, path);
        return FALSE;
    }
    return TRUE;
}

BOOL CGVLDiagramWnd::SaveDiagram()
{
    // A new diagram has a name but no folder yet.
    CString path = m_strDiagramPath;
    if (path.Find('/') < 0) {
        path = askDiagramPath(LQCODEC_DIALOG_SAVE);
        if (path.IsEmpty())
            return FALSE;
    }
    if (!WriteDiagram(path))
        return FALSE;
    m_strDiagramPath = path;
    m_bModified = FALSE;
    return TRUE;
}

void CGVLDiagramWnd::SaveDiagramAs()
{
    const CString path = askDiagramPath(LQCODEC_DIALOG_SAVE_AS);
    if (path.IsEmpty() || !WriteDiagram(path))
        return;
    m_strDiagramPath = path;
    m_bModified = FALSE;
}

void CGVLDiagramWnd::StartDXF(int task)
{
    if (!LQF_GetCalibrationManager().CheckActiveCalibration()) {
        AfxMessageBox(loadString(kNoCalibrationString).GetString(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const CGVLPaneHooks& hooks = CGVLPaneLinks::Hooks();
    CWnd* navigator = hooks.navigatorDialog ? hooks.navigatorDialog() : nullptr;
    if (!navigator)
        return;
    if (hooks.startAlignment)
        hooks.startAlignment(navigator, task);
    navigator->ShowWindow(SW_RESTORE);
    navigator->activateWindow();
    navigator->raise();
}

void CGVLDiagramWnd::ExportDXF() { StartDXF(0); }
void CGVLDiagramWnd::ImportDXF() { StartDXF(1); }

// The drawing surface comes later: until then there is nothing to zoom, select or delete.
void CGVLDiagramWnd::ZoomIn() {}
void CGVLDiagramWnd::ZoomOut() {}
void CGVLDiagramWnd::ZoomFit() {}
void CGVLDiagramWnd::UnselectAll() {}
BOOL CGVLDiagramWnd::HasObjects() { return FALSE; }
BOOL CGVLDiagramWnd::HasSelectedObject() { return FALSE; }
BOOL CGVLDiagramWnd::IsModified() { return m_bModified; }
void CGVLDiagramWnd::DeleteSelectedResults(int, int) {}
void CGVLDiagramWnd::ClearResults(int) { ClearDiagram(); }
