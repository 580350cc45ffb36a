/*
 * Runs the tiling dialog modally for the host and returns the stitched image with its two base
 * points. One shared state holds the language library and a weak link to the newest dialog, which
 * the stitch command needs because it is a plain function without an object. The methods that
 * create, run or release the dialog hold a ManageState guard meanwhile.
 */
#include <mosaicbuilder/CMosaicBuilder.h>

#include <mosaicbuilder/CMosaicBuilderDlg.h>

#include <lquiex/CLQResourceManager.h>

#include <lqui/LQUiResourceManager.h>

#include <lqappinfo/CLQResourceLibrary.h>
#include <lqbase/CLQProcessInfo.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/ModuleStateScope.h>

#include <win32/ModuleName.h>

#include <memory>

namespace {

struct State
{
    UINT language = 9;
    CLQResourceLibrary library;
    // The dialog of the last constructed builder, for the stitch command.
    std::weak_ptr<CMosaicBuilderDlg> last;
};

State& state()
{
    static State s;
    return s;
}

HMODULE self()
{
    // The function's own address identifies the module that contains this code, whatever program
    // loaded it.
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
    ManageState() : CModuleStateScope(self(), resources()) {}
};

void stitchCommand()
{
    ManageState guard;
    // lock() keeps the dialog alive during the call; without a dialog or a window the command does
    // nothing.
    if (const std::shared_ptr<CMosaicBuilderDlg> dlg = state().last.lock(); dlg && dlg->GetSafeHwnd())
        dlg->OnAutoStitch();
}

} // namespace

CMosaicBuilder::CMosaicBuilder() : m_pfnStitch(&stitchCommand)
{
    ManageState guard;
    m_pDlg = std::make_shared<CMosaicBuilderDlg>();
    state().last = m_pDlg;
}

CMosaicBuilder::~CMosaicBuilder()
{
    ManageState guard;
    // Released here because members are destroyed after the body, when the guard is gone. The
    // dialog itself goes only with the last copy sharing it.
    m_pDlg.reset();
}

CMosaicBuilder::CMosaicBuilder(const CMosaicBuilder& other) = default;

CMosaicBuilder& CMosaicBuilder::operator=(const CMosaicBuilder& other) = default;

int CMosaicBuilder::Execute(CLQImage& image)
{
    ManageState guard;
    if (!m_pDlg || m_pDlg->DoModal() != IDOK)
        return 0;
    LQPointF base1, base2;
    // The engine still holds the canvas after the dialog has closed; the base points change only
    // when Finish succeeds.
    if (!m_pDlg->Engine().Finish(image, base1, base2))
        return 0;
    m_ptBase1 = base1;
    m_ptBase2 = base2;
    return 1;
}

void CMosaicBuilder::OnIdle() {}

int CMosaicBuilder::PretranslateMessage(MSG*) { return 0; }

int CMosaicBuilder::UpdateLanguage(UINT id)
{
    State& s = state();
    const int switched = s.library.Switch(CLQProcessInfo::GetPathName(self()), id, [](HMODULE loaded) {
        LQUiSetResourceManager(std::make_unique<CLQResourceManager>(loaded));
    });
    // A failed switch keeps the old language number.
    if (switched)
        s.language = id;
    return switched;
}

UINT CMosaicBuilder::GetLanguage() { return state().language; }
