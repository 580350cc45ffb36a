#include <mfcwnd/CWnd.h>
#include <mfcwnd/OleControl.h>

#include <cstdarg>
#include <cstring>
#include <map>
#include <mutex>

namespace {

constexpr SCODE kDispatchRejected = static_cast<SCODE>(0x80020009); // DISP_E_EXCEPTION
constexpr SCODE kNoControl = static_cast<SCODE>(0x8000FFFF);        // E_UNEXPECTED

struct ClsidLess
{
    bool operator()(const CLSID& a, const CLSID& b) const { return std::memcmp(&a, &b, sizeof a) < 0; }
};

std::mutex g_registryLock;

std::map<CLSID, LQControlFactory, ClsidLess>& registry()
{
    static std::map<CLSID, LQControlFactory, ClsidLess> factories;
    return factories;
}

} // namespace

CLQHostedControl::~CLQHostedControl() = default;

// The container's side of one hosted control. The event sink outlives nothing: it checks that the site
// still exists before it reaches the parent.
class CLQControlSite
{
public:
    struct Link
    {
        HWND parent = nullptr;
        UINT id = 0;
    };
    std::shared_ptr<Link> link = std::make_shared<Link>();
    std::unique_ptr<CLQHostedControl> control;
};

void AfxRegisterControlClass(const CLSID& clsid, LQControlFactory factory)
{
    std::lock_guard lock(g_registryLock);
    if (factory)
        registry()[clsid] = std::move(factory);
    else
        registry().erase(clsid);
}

bool AfxIsControlClassRegistered(const CLSID& clsid)
{
    std::lock_guard lock(g_registryLock);
    return registry().count(clsid) != 0;
}

BOOL CWnd::CreateControl(const CLSID& clsid, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                         UINT id, void*, BOOL, const char*)
{
    if (m_hWnd || !parent || !parent->GetSafeHwnd())
        return FALSE;
    LQControlFactory factory;
    {
        std::lock_guard lock(g_registryLock);
        const auto found = registry().find(clsid);
        if (found == registry().end())
            return FALSE;
        factory = found->second;
    }
    if (!Create(nullptr, windowName, style | WS_CHILD, rect, parent, id))
        return FALSE;
    auto site = std::make_unique<CLQControlSite>();
    site->link->parent = parent->GetSafeHwnd();
    site->link->id = id;
    const std::weak_ptr<CLQControlSite::Link> weak = site->link;
    LQControlEventSink fire = [weak](DISPID event) {
        const std::shared_ptr<CLQControlSite::Link> link = weak.lock();
        if (!link)
            return;
        if (CWnd* container = CWnd::FromHandle(link->parent))
            container->OnControlEvent(link->id, event);
    };
    site->control = factory(fire);
    if (!site->control) {
        DestroyWindow();
        return FALSE;
    }
    ReleaseControlSite();
    m_controlSite = site.release();
    return TRUE;
}

BOOL CWnd::OnControlEvent(UINT, DISPID) { return FALSE; }

void CWnd::ReleaseControlSite()
{
    delete m_controlSite;
    m_controlSite = nullptr;
}

void CWnd::InvokeHelper(DISPID member, WORD flags, VARTYPE returnType, void* result, const BYTE* paramInfo,
                        ...)
{
    if (!m_controlSite || !m_controlSite->control)
        throw COleDispatchException(kNoControl, member);
    std::vector<COleVariant> args;
    va_list list;
    va_start(list, paramInfo);
    for (const BYTE* p = paramInfo; p && *p; ++p) {
        // Arguments narrower than int arrive promoted.
        switch (*p) {
        case VT_I2:
            args.push_back(COleVariant::Int(VT_I2, static_cast<short>(va_arg(list, int))));
            break;
        case VT_I4:
            args.push_back(COleVariant::Int(VT_I4, va_arg(list, LONG)));
            break;
        case VT_BOOL:
            args.push_back(COleVariant::Int(VT_BOOL, va_arg(list, int) != 0 ? 1 : 0));
            break;
        default:
            va_end(list);
            throw COleDispatchException(kDispatchRejected, member);
        }
    }
    va_end(list);
    COleVariant value;
    if (!m_controlSite->control->Invoke(member, flags, args, &value))
        throw COleDispatchException(kDispatchRejected, member);
    if (!result)
        return;
    switch (returnType) {
    case VT_I2:
        *static_cast<short*>(result) = static_cast<short>(value.value);
        break;
    case VT_I4:
        *static_cast<LONG*>(result) = static_cast<LONG>(value.value);
        break;
    case VT_BOOL:
        *static_cast<BOOL*>(result) = value.value != 0 ? TRUE : FALSE;
        break;
    case VT_I8:
        *static_cast<long long*>(result) = value.value;
        break;
    case VT_VARIANT:
        *static_cast<COleVariant*>(result) = std::move(value);
        break;
    default:
        break;
    }
}
