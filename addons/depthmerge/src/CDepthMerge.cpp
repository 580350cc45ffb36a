/*
 * Merges a focus series into a sharp image and a height map, and lets the host's message loop
 * drive the add-on's thread object. Execute either merges directly or reads the registry settings
 * and runs the dialog; MergeImage checks the images, runs the algorithm under a progress dialog
 * and replaces the results only on success. The algorithm reports to Progress, which goes back
 * through the owner's virtual StepProgress and PollProgress. The language module and the thread
 * object are shared by all instances, and code that shows text or calls the thread object first
 * switches to the add-on's resources.
 */
#include <depthmerge/CDepthMerge.h>

#include "CDepthMergeDlg.h"
#include "DepthMergeAlgorithm.h"

#include <lquiex/CLQProgressDlg.h>
#include <lquiex/CLQResourceManager.h>

#include <lqui/LQUiResourceManager.h>

#include <lqappinfo/CLQResourceLibrary.h>
#include <lqbase/CLQMessageBoxEx.h>
#include <lqbase/CLQProcessInfo.h>
#include <lqbase/CLQRegistry.h>

#include <lqdata/LQColorModel.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CWinThread.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/ModuleStateScope.h>

#include <win32/ModuleName.h>

#include <QElapsedTimer>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The add-on's own thread object, driven by the host's loop. Until the add-on has windows of its own it
// has no idle work and takes no message (a CWinApp would walk the host's windows a second time).
class CDepthMergeApp : public CWinThread
{
};

struct State
{
    CDepthMergeApp app;
    CWinThread* thread = nullptr;
    UINT language = 9;
    CLQResourceLibrary library;
};

State& state()
{
    static State s;
    return s;
}

// The address of a function in this module finds the add-on itself; a null module name would give
// the host's executable.
HMODULE self()
{
    static const HMODULE module = GetModuleHandleFromAddress(reinterpret_cast<const void*>(&self));
    return module;
}

HMODULE resources()
{
    const HMODULE loaded = state().library.GetHandle();
    return loaded ? loaded : self();
}

// Resources come from the add-on's language module (else its own) while the guard lives.
class ManageState : public CModuleStateScope
{
public:
    // Both handles are taken when the guard is made, so a language change shows only in guards
    // made later.
    ManageState() : CModuleStateScope(self(), resources()) {}
};

// An idle pass that never says it is done must not hang the host.
constexpr LONG kMaxIdleCount = 1000;

constexpr UINT IDS_MERGING_IMAGES = 41500;
constexpr UINT IDS_INPUT_MORE_THAN_3 = 41502;
constexpr UINT IDS_SIZES_DIFFER = 41503;
constexpr UINT IDS_UNSUPPORTED_FORMAT = 41504;
constexpr int kMinRecords = 3;
constexpr const char* kRegistryKey = "Software\\Torvik\\DepthMerge";

CString text(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

void show(UINT id, UINT type) { CLQMessageBoxEx::Show(text(id), "", type); }

// Rows of a kit image into a new image of the model; 0 when it cannot be created.
int toImage(const cv::Mat& m, int model, CLQImage& image)
{
    if (!image.Create(model, m.cols, m.rows, 0))
        return 0;
    // Rows are copied one by one, since the two sides may pad their lines differently. The model's
    // pixel size has to equal elemSize; a row of 100 four-byte pixels makes 400 bytes.
    const std::size_t bytes = static_cast<std::size_t>(m.cols) * m.elemSize();
    for (int y = 0; y < m.rows; ++y)
        std::memcpy(image.GetLine(y), m.ptr(y), bytes);
    return 1;
}

} // namespace

// The progress dialog of one merge, with Stop.
class CDepthMerge::Progress final : public ILQProgressMessage, public depthmerge::Progress
{
public:
    Progress(CDepthMerge& owner, int steps) : m_owner(owner), m_dlg(this, LQPROGRESS_BAR, 1)
    {
        m_dlg.SetStep(steps);
        m_dlg.SetInfo(text(IDS_MERGING_IMAGES));
        m_dlg.DoModeless();
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Only notes the press; the merge learns of it from the next Step or KeepGoing, which then
    // returns false.
    void OnProgressStop() override { m_stopped = true; }
    // Goes through the owner's virtual method, whose default comes back to StepIt, so a derived
    // class can watch or end the merge.
    bool Step() override { return m_owner.StepProgress() != 0; }
    bool KeepGoing() override { return m_owner.PollProgress() != 0; }
    int Poll()
    {
        // Letting input through repaints the dialog: not at every block.
        if (!m_stopped && (!m_polled.isValid() || m_polled.elapsed() >= kPollMs)) {
            // The first poll passes because the timer is not yet valid. With polls at 0, 20 and 55
            // ms, the first and third refresh the dialog and the second only reads the flag.
            m_polled.start();
            m_dlg.SetInfo(m_dlg.GetInfoText());
        }
        return m_stopped ? 0 : 1;
    }
    int StepIt()
    {
        // Stop may also have come while the work ran since the last step.
        if (!m_stopped)
            m_dlg.StepIt();
        return m_stopped ? 0 : 1;
    }
    CLQProgressDlg& Dlg() { return m_dlg; }

private:
    CDepthMerge& m_owner;
    static constexpr qint64 kPollMs = 50;
    CLQProgressDlg m_dlg;
    bool m_stopped = false;
    QElapsedTimer m_polled;
};

CDepthMerge::CDepthMerge() = default;

CDepthMerge::~CDepthMerge() = default;

void CDepthMerge::AddInfo(CArray<CDMClientImageInfo>& infos)
{
    for (INT_PTR i = 0; i < infos.GetSize(); ++i)
        m_arrImageInfo.Add(infos[i]);
}

void CDepthMerge::DeleteImageInfo(CString label)
{
    for (INT_PTR i = 0; i < m_arrImageInfo.GetSize(); ++i)
        if (m_arrImageInfo[i].m_strLabel == label) {
            m_arrImageInfo.RemoveAt(i);
            return;
        }
}

int CDepthMerge::Execute(int flag)
{
    ManageState guard;
    if (m_arrImageInfo.GetSize() < kMinRecords) {
        show(IDS_INPUT_MORE_THAN_3, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    if (!flag) {
        MergeImage();
        return 0;
    }
    ReadSettings();
    if (RunDialog() != IDOK)
        return 0;
    return m_imgMerged.IsCreated() ? 1 : 0;
}

void CDepthMerge::ReadSettings()
{
    // Cleared first, so that without the registry key the settings are 0 rather than those of an
    // earlier call.
    m_nAlignEnable = m_nFMEnable = m_nHMEnable = m_nAlign = m_nImageStatus = 0;
    CLQRegistry registry;
    if (!registry.OpenKey(CLQRegistry::HKeyCurrentUser, kRegistryKey))
        return;
    registry.GetValue("Align Enable", m_nAlignEnable);
    registry.GetValue("FM Enable", m_nFMEnable);
    registry.GetValue("HM Enable", m_nHMEnable);
    registry.GetValue("Align", m_nAlign);
    registry.GetValue("Image Status", m_nImageStatus);
}

int CDepthMerge::RunDialog()
{
    CDepthMergeDlg dlg(*this, m_nAlignEnable, m_nAlign, m_nImageStatus);
    return static_cast<int>(dlg.DoModal());
}

int CDepthMerge::MergeImage()
{
    ManageState guard;
    const INT_PTR n = m_arrImageInfo.GetSize();
    if (n < kMinRecords) {
        show(IDS_INPUT_MORE_THAN_3, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    std::vector<const CLQImage*> images;
    std::vector<float> heights;
    for (INT_PTR i = 0; i < n; ++i) {
        // Entry i of images and entry i of heights belong together. Only pointers are kept, so the
        // caller's images must live until Merge returns.
        images.push_back(m_arrImageInfo[i].m_pImage);
        heights.push_back(m_arrImageInfo[i].m_fHeight);
    }
    // Bad input is refused before the progress dialog opens or any work is done.
    switch (depthmerge::Check(images)) {
    case depthmerge::Result::SizesDiffer:
        show(IDS_SIZES_DIFFER, MB_OK);
        return 0;
    case depthmerge::Result::UnsupportedFormat:
        show(IDS_UNSUPPORTED_FORMAT, MB_OK);
        return 0;
    default:
        break;
    }
    // Any nonzero value turns on alignment and the height map, but only exactly 1 counts for the
    // image status: 2 gives 0.
    const depthmerge::Settings settings{m_nAlign ? 1 : 0, m_nHMEnable ? 1 : 0, m_nImageStatus == 1 ? 1 : 0};
    depthmerge::Output output;
    depthmerge::Result result;
    {
        // Held in the member so that StepProgress, PollProgress and GetProgressDlg find the dialog
        // while Merge runs.
        m_progress =
            std::make_unique<Progress>(*this, depthmerge::StepCount(static_cast<int>(n), settings.align));
        struct Close
        {
            std::unique_ptr<Progress>& progress;
            // Runs when Merge throws as well, so m_progress never outlives the merge; on the
            // normal path the dialog is gone before a message below appears.
            ~Close() { progress.reset(); }
        } close{m_progress};
        result = depthmerge::Merge(images, heights, settings, *m_progress, output);
    }
    if (result == depthmerge::Result::UnsupportedFormat) {
        show(IDS_UNSUPPORTED_FORMAT, MB_OK);
        return 0;
    }
    if (result != depthmerge::Result::Done)
        return 0;
    // Both results are built aside first, so a failed allocation leaves the old ones.
    CLQImage merged, heightMap;
    if (!toImage(output.merged, LQCM_RGBA8, merged))
        return 0;
    if (settings.heightMap && !toImage(output.heights, LQCM_GRAYF, heightMap))
        return 0;
    m_imgMerged = merged;
    if (settings.heightMap)
        m_imgHeightMap = heightMap;
    return 1;
}

int CDepthMerge::StepProgress() { return m_progress ? m_progress->StepIt() : 1; }

int CDepthMerge::PollProgress() { return m_progress ? m_progress->Poll() : 1; }

CLQProgressDlg* CDepthMerge::GetProgressDlg() const { return m_progress ? &m_progress->Dlg() : nullptr; }

void CDepthMerge::OnIdle()
{
    try {
        ManageState guard;
        CWinThread* thread = GetThread();
        // The counts run from 0 to 999 at most; a zero answer from the thread ends the pass
        // sooner.
        for (LONG count = 0; count < kMaxIdleCount && thread->OnIdle(count); ++count) {
        }
    } catch (...) {
    }
}

int CDepthMerge::PretranslateMessage(MSG* msg)
{
    try {
        // Made inside the try, so an exception from switching resources is caught too.
        ManageState guard;
        return GetThread()->PreTranslateMessage(msg) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int CDepthMerge::UpdateLanguage(UINT id)
{
    State& s = state();
    const int switched = s.library.Switch(CLQProcessInfo::GetPathName(self()), id, [](HMODULE loaded) {
        LQUiSetResourceManager(std::make_unique<CLQResourceManager>(loaded));
    });
    // The language changes only after a successful switch, so GetLanguage keeps naming the one in
    // use.
    if (switched)
        s.language = id;
    return switched;
}

UINT CDepthMerge::GetLanguage() { return state().language; }

CWinThread* CDepthMerge::GetThread()
{
    State& s = state();
    return s.thread ? s.thread : &s.app;
}

// Only the pointer is stored, so the object must live until another one or null is set.
void CDepthMerge::SetThread(CWinThread* thread) { state().thread = thread; }
