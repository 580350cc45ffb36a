// The File menu and the diagram commands of the frame.
#include <quendalframe/CGVLMainFrameWnd.h>

#include <quendalpanes/CGVLDiagramWnd.h>

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalimage/CSelectPartPDlg.h>

#include <quendalservices/CGVLFileDialogManager.h>

#include <reportbook/ReportBook.h>

#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGETool.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqcodec/CLQCodecFileDialog.h>
#include <lqcodec/CLQCodecLibrary.h>

#include <lqdisplay/CLQLayer.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/MessageBox.h>

#include <gdi/GdiObject.h>

#include <dlfcn.h>

#include <vector>

namespace {

// "\"%s\" file does not exist."
constexpr UINT kLibraryMissingString = 543;
// "There is no calibration data!"
constexpr UINT kNoCalibrationString = 546;
// "These files could not be opened:\n%s"
constexpr UINT kOpenFailedString = 475;
// Lock of the tool customisation.
constexpr int kCustomizeToolLock = 10;
// File > Exit.
constexpr UINT kExitCommand = 57665;

// Loads the string resource and puts the inserted text wherever it holds "%s". With the default
// empty argument a string without the marker is shown as it stands, which is how the calibration
// message uses it.
void showString(UINT id, const CString& inserted = CString())
{
    CString text;
    text.LoadString(id);
    // Put in as text: a path with "%" in it formats nothing.
    text.Replace("%s", inserted.GetString());
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

// Gives null both when no image window is active and when the active one shows video. Save, Save
// As and their update handlers all ask here, so the menu state and the action follow the same
// rule.
CGVLImageWnd* activeStill()
{
    CGVLImageWnd* active = GetActiveImageWnd();
    return active && !active->IsVideoWindow() ? active : nullptr;
}

} // namespace

void CGVLMainFrameWnd::RegisterFileCommands()
{
    OnCommand(kOpenCommand, CN_COMMAND, [this] { OnFileOpen(); });
    OnCommand(kSaveCommand, CN_COMMAND, [this] { OnFileSave(); });
    OnUpdateCommandUI(kSaveCommand, [this](CCmdUI* ui) { OnUpdateFileSave(ui); });
    OnCommand(kSaveAsCommand, CN_COMMAND, [this] { OnFileSaveAs(); });
    OnUpdateCommandUI(kSaveAsCommand, [this](CCmdUI* ui) { OnUpdateFileSaveAs(ui); });
    // Close is greyed by the Save As rule: it needs an active window that is not a video window.
    OnUpdateCommandUI(kCloseCommand, [this](CCmdUI* ui) { OnUpdateFileSaveAs(ui); });
    OnCommand(kCloseAllCommand, CN_COMMAND, [this] { OnFileCloseAll(); });
    OnUpdateCommandUI(kCloseAllCommand, [this](CCmdUI* ui) { OnUpdateFileCloseAll(ui); });
    OnCommand(kPrintCommand, CN_COMMAND, [this] { OnFilePrint(); });
    OnUpdateCommandUI(kPrintCommand, [this](CCmdUI* ui) { OnUpdateFilePrint(ui); });
    OnCommand(kPreferenceCommand, CN_COMMAND, [this] { ShowPreferenceDialog(0); });
    OnCommand(kCustomizeToolsCommand, CN_COMMAND, [this] { ShowCustomizeToolsDialog(0); });
    OnUpdateCommandUI(kCustomizeToolsCommand, [](CCmdUI* ui) { UpdateByLockRule(ui, kCustomizeToolLock); });
    // The close box's way out, with its save questions: a Cancel there keeps the program open.
    OnCommand(kExitCommand, CN_COMMAND, [this] { SendMessage(WM_CLOSE); });

    // The diagram pane's own commands; the DXF exchange needs a calibration.
    using DiagramStep = void (*)(CGVLDiagramWnd&);
    // The steps are lambdas without captures, so they convert to plain function pointers that the
    // stored handler copies by value. The pane pointer is read when the command runs, not at
    // registration, so a pane created later still gets its commands. The calibration test comes
    // first: without a calibration the message appears even if there is no pane.
    const auto diagram = [this](UINT id, DiagramStep step, bool needsCalibration) {
        OnCommand(id, CN_COMMAND, [this, step, needsCalibration] {
            if (needsCalibration && !LQF_GetCalibrationManager().CheckActiveCalibration())
                showString(kNoCalibrationString);
            else if (m_pDiagramWnd)
                step(*m_pDiagramWnd);
        });
    };
    diagram(
        kNewDiagramCommand, [](CGVLDiagramWnd& d) { d.NewDiagram(); }, false);
    diagram(
        kOpenDiagramCommand, [](CGVLDiagramWnd& d) { d.OpenDiagram(CString()); }, false);
    diagram(
        kSaveDiagramCommand, [](CGVLDiagramWnd& d) { d.SaveDiagram(); }, false);
    diagram(
        kSaveDiagramAsCommand, [](CGVLDiagramWnd& d) { d.SaveDiagramAs(); }, false);
    diagram(
        kExportDXFCommand, [](CGVLDiagramWnd& d) { d.ShowDXFExport(); }, true);
    diagram(
        kImportDXFCommand, [](CGVLDiagramWnd& d) { d.ShowDXFImport(); }, true);
    for (UINT id : {kNewDiagramCommand, kOpenDiagramCommand, kSaveDiagramAsCommand, kExportDXFCommand})
        OnUpdateCommandUI(id,
                          [this](CCmdUI* ui) { ui->Enable(m_pDiagramWnd && m_pDiagramWnd->HasObjects()); });
    // The pane object can exist before its window does, so the handle is tested before IsModified
    // is asked.
    OnUpdateCommandUI(kSaveDiagramCommand, [this](CCmdUI* ui) {
        ui->Enable(m_pDiagramWnd && m_pDiagramWnd->GetSafeHwnd() && m_pDiagramWnd->IsModified());
    });

    OnCommand(kSelectPartProgramCommand, CN_COMMAND, [this] { OnSelectPartProgram(); });
    OnUpdateCommandUI(kSelectPartProgramCommand, [this](CCmdUI* ui) { OnUpdateSelectPartProgram(ui); });
}

// ---- image files ------------------------------------------------------------------------------------

void CGVLMainFrameWnd::OnFileOpen()
{
    // The codec library hands out the dialog; it is not deleted here.
    CLQCodecFileDialog* dialog =
        GetGVLFileDialogManager().GetImageCodecLibrary()->GetFileDialog(LQCODEC_DIALOG_OPEN);
    if (!dialog)
        return;
    dialog->SetMultiSelect(1);
    // Only a return of 1 goes on; every other result leaves the open images alone.
    if (dialog->OpenDialog() != 1)
        return;
    CStringArray paths;
    for (int i = 0; i < dialog->GetFileCount(); ++i)
        paths.Add(dialog->GetFilePath(i));
    OpenImageFiles(paths);
}

// Returns how many files were really opened. Empty paths, files that are already open and files
// for which no window is available are skipped without a message; files that fail to read are
// gathered for one message at the end. With three paths, one already open and one unreadable, the
// result is 1 and the message names one path.
int CGVLMainFrameWnd::OpenImageFiles(const CStringArray& paths)
{
    CLQCodecLibrary& codecs = *GetGVLFileDialogManager().GetImageCodecLibrary();
    CString failed;
    int opened = 0;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        const CString& path = paths[i];
        if (path.IsEmpty() || CGVLImageWndContainer::IsImageFileOpen(path))
            continue;
        // Must be read before the window is requested, since that request may add a container. A
        // count going from 2 to 3 marks the frame as made for this file; an unchanged count means
        // an existing window was reused.
        const int containersBefore = CGVLImageWndContainer::GetContainerCount();
        CGVLImageWnd* window = CGVLImageWndContainer::GetImageWindowForNewImage();
        if (!window)
            continue;
        // A frame made for this file goes again when the file does not read; a window that was there
        // before keeps what it showed (Open leaves it unchanged).
        auto* child = dynamic_cast<CMDIChildWnd*>(window->GetParent());
        const bool madeForFile = CGVLImageWndContainer::GetContainerCount() > containersBefore;
        if (!window->Open(path)) {
            if (madeForFile && child)
                child->SendMessage(WM_CLOSE);
            // The separator goes in front of the second and later paths, so the list ends without
            // an empty line.
            if (!failed.IsEmpty())
                failed += "\n";
            failed += path;
            continue;
        }
        // The own format carries its calibration (or none); any other file measures with the active one.
        if (codecs.FindCodec(path) != LQCODEC_QVI && window->HasImage())
            CGVLImageWnd::AttachNewImageCalibration(window->GetLayer(0)->GetImage());
        // Cleared once loading and calibration are done, so the image starts as unmodified and
        // File > Save stays greyed until something changes.
        window->SetModified(0);
        // Annotation select mode, whatever mode the window was in.
        window->LeaveMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
        window->SetMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
        window->ForceInvalidate();
        // The cast gives null when the parent is no MDI child frame; activation is then skipped,
        // but the window still takes the focus.
        if (child)
            MDIActivate(child);
        window->SetFocus();
        window->CreateReticleManager();
        ++opened;
    }
    // Shown after the loop, so that a modal box does not hold up the remaining files.
    if (!failed.IsEmpty())
        showString(kOpenFailedString, failed);
    return opened;
}

// Tests the same condition as OnUpdateFileSave, so a command that arrives without a fresh menu
// update still leaves an unmodified image unwritten.
void CGVLMainFrameWnd::OnFileSave()
{
    CGVLImageWnd* window = activeStill();
    if (window && window->IsModified())
        window->Save();
}

void CGVLMainFrameWnd::OnUpdateFileSave(CCmdUI* cmdUI)
{
    CGVLImageWnd* window = activeStill();
    cmdUI->Enable(window && window->IsModified());
}

void CGVLMainFrameWnd::OnFileSaveAs()
{
    if (CGVLImageWnd* window = activeStill())
        window->SaveAs();
}

void CGVLMainFrameWnd::OnUpdateFileSaveAs(CCmdUI* cmdUI) { cmdUI->Enable(activeStill() != nullptr); }

void CGVLMainFrameWnd::OnFileCloseAll() { CGVLImageWndContainer::CloseAllImageWindows(FALSE); }

// Two or more image windows enable the command whatever they show. With one or none the Save As
// rule decides, so a single video window leaves it greyed.
void CGVLMainFrameWnd::OnUpdateFileCloseAll(CCmdUI* cmdUI)
{
    if (CGVLImageWndContainer::GetImageWindowCount() > 1)
        cmdUI->Enable(TRUE);
    else
        OnUpdateFileSaveAs(cmdUI);
}

// ---- print ------------------------------------------------------------------------------------------

void CGVLMainFrameWnd::OnFilePrint()
{
    const int count = CGVLImageWndContainer::GetImageWindowCount();
    if (!GetActiveImageWnd() || count <= 0)
        return;
    // The global app info is asked for its language only once the product manager reports it as
    // set; until then the fixed value is used.
    const UINT language =
        LQF_GetProductManager().IsGlobalAppInfoSet() ? LQF_GetGlobalAppInfo().GetCurrentLanguage() : 9;
    CString path;
    HMODULE library = CLQAppInfo::LoadLanguageLibrary(kPrintLibrary, language, path);
    if (!library) {
        showString(kLibraryMissingString, path);
        return;
    }
    // A library without the export prints nothing and says nothing.
    if (auto print = reinterpret_cast<LQPrintFn>(dlsym(library, "Print"))) {
        // There is one item for each window index, and the array is handed over at full length. An
        // index without a window keeps its freshly constructed item, so the positions still match
        // the window order.
        std::vector<LQPrintItem> items(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            LQPrintItem& item = items[static_cast<std::size_t>(i)];
            CGVLImageWnd* window = CGVLImageWndContainer::GetImageWindow(i);
            if (!window)
                continue;
            item.name = window->GetTitle();
            // Each window is rendered twice, without and with its annotations, so the print
            // library receives both versions.
            window->RenderToBitmap(&item.image, CGVLImageWnd::kRenderImage);
            window->RenderToBitmap(&item.imageWithOverlay,
                                   CGVLImageWnd::kRenderImage | CGVLImageWnd::kRenderAnnotations);
        }
        // The bitmaps and the array live only until the cleanup below, so Print has to be done
        // with them when it returns.
        print(items.data(), count);
        for (LQPrintItem& item : items) {
            // Items that were skipped or failed to render may hold no bitmap, hence the tests
            // before deleting.
            if (item.image)
                ::DeleteObject(item.image);
            if (item.imageWithOverlay)
                ::DeleteObject(item.imageWithOverlay);
        }
    }
    // Comes last because the code behind the print pointer lives in this library. It is also
    // reached when the export was not found, so the load is balanced either way.
    dlclose(library);
}

void CGVLMainFrameWnd::OnUpdateFilePrint(CCmdUI* cmdUI)
{
    cmdUI->Enable(CGVLImageWndContainer::GetImageWindowCount() > 0);
}

// ---- part programs ----------------------------------------------------------------------------------

BOOL CGVLMainFrameWnd::StartPartProgramAt(int index)
{
    // The index counts within the list of shown tools, the same list that
    // OnUpdateSelectPartProgram measures. The program is then started by the tool's ID, not by its
    // position.
    CGEToolPtrArray& tools = GetGEPartProgramToolManager().GetShowTools();
    // The index was chosen in a list that may have changed since, or nothing was chosen (-1).
    if (index < 0 || index >= tools.GetSize())
        return FALSE;
    const CGETool* tool = tools[index];
    if (!tool)
        return FALSE;
    m_wndPartProgram.StartPartProgram(tool->GetToolID());
    return TRUE;
}

void CGVLMainFrameWnd::OnSelectPartProgram()
{
    CSelectPartPDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    // The result is dropped: an index that no longer fits simply starts nothing.
    StartPartProgramAt(dialog.m_nSelectedIndex);
}

void CGVLMainFrameWnd::OnUpdateSelectPartProgram(CCmdUI* cmdUI)
{
    cmdUI->Enable(GetGEPartProgramToolManager().GetShowTools().GetSize() > 0);
}
