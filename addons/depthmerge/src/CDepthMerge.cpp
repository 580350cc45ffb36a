#include <depthmerge/CDepthMerge.h>

#include <lquiex/CLQResourceManager.h>

#include <lqui/LQUiResourceManager.h>

#include <lqappinfo/CLQResourceLibrary.h>
#include <lqbase/CLQProcessInfo.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CWinThread.h>

#include <win32/ModuleName.h>

#include <memory>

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

HMODULE self()
{
    static const HMODULE module = GetModuleHandleFromAddress(reinterpret_cast<const void*>(&self));
    return module;
}

// Resources come from the add-on's language module (else its own) while the guard lives.
class ManageState
{
public:
    ManageState()
        : m_state(AfxGetModuleState()), m_resource(m_state->m_hCurrentResourceHandle),
          m_instance(m_state->m_hCurrentInstanceHandle)
    {
        const HMODULE loaded = state().library.GetHandle();
        m_state->m_hCurrentResourceHandle = loaded ? loaded : self();
        m_state->m_hCurrentInstanceHandle = self();
    }
    ~ManageState()
    {
        m_state->m_hCurrentResourceHandle = m_resource;
        m_state->m_hCurrentInstanceHandle = m_instance;
    }
    ManageState(const ManageState&) = delete;
    ManageState& operator=(const ManageState&) = delete;

private:
    AFX_MODULE_STATE* m_state;
    HINSTANCE m_resource;
    HINSTANCE m_instance;
};

// An idle pass that never says it is done must not hang the host.
constexpr LONG kMaxIdleCount = 1000;

} // namespace

void CDepthMerge::OnIdle()
{
    try {
        ManageState guard;
        CWinThread* thread = GetThread();
        for (LONG count = 0; count < kMaxIdleCount && thread->OnIdle(count); ++count) {
        }
    } catch (...) {
    }
}

int CDepthMerge::PretranslateMessage(MSG* msg)
{
    try {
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

void CDepthMerge::SetThread(CWinThread* thread) { state().thread = thread; }
