#include <mosaicbuilder/CMosaicBuilder.h>

#include <lquiex/CLQResourceManager.h>

#include <lqui/LQUiResourceManager.h>

#include <lqappinfo/CLQResourceLibrary.h>
#include <lqbase/CLQProcessInfo.h>

#include <win32/ModuleName.h>

#include <memory>

namespace {

struct Language
{
    UINT id = 9;
    CLQResourceLibrary library;
};

Language& language()
{
    static Language l;
    return l;
}

} // namespace

void CMosaicBuilder::OnIdle() {}

int CMosaicBuilder::PretranslateMessage(MSG*) { return 0; }

int CMosaicBuilder::UpdateLanguage(UINT id)
{
    const HMODULE self = GetModuleHandleFromAddress(reinterpret_cast<const void*>(&CMosaicBuilder::OnIdle));
    Language& l = language();
    const int switched = l.library.Switch(CLQProcessInfo::GetPathName(self), id, [](HMODULE loaded) {
        LQUiSetResourceManager(std::make_unique<CLQResourceManager>(loaded));
    });
    if (switched)
        l.id = id;
    return switched;
}

UINT CMosaicBuilder::GetLanguage() { return language().id; }
