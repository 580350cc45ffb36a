// Saving and loading the layout of a frame's command bars in the registry.
#include <lqui/LQUiCommandBars.h>

#include <lqbase/CLQRegistry.h>

#include <win32/LastError.h>
#include <win32/Registry.h>

#include <mfc/CRuntimeClass.h>

namespace {

constexpr DWORD kMaxText = 65536;

CString KeyPath(const CString& base, const char* name, int index)
{
    CString path;
    path.Format("%s\\%s%d", base.GetString(), name, index);
    return path;
}

// Type-checked reads: a value of another type counts as missing.
bool ReadDword(CLQRegistry& reg, const char* name, DWORD* value)
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(reg.GetKey(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != 4)
        return false;
    return reg.GetValue(name, *value) != 0;
}

bool ReadText(CLQRegistry& reg, const char* name, CString* text)
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(reg.GetKey(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ || size > kMaxText)
        return false;
    CString read;
    if (!reg.GetValue(name, read))
        return false;
    *text = read;
    return true;
}

// Control properties by name in the control's key: REG_DWORD for numbers, REG_SZ for texts.
class RegistryPropExchange : public LQUiPropExchange
{
public:
    RegistryPropExchange(CLQRegistry& reg, bool loading) : m_reg(reg), m_loading(loading) {}
    bool IsLoading() const override { return m_loading; }
    void ExchangeInt(const char* name, int* value, int defaultValue) override
    {
        if (!value)
            return;
        if (!m_loading) {
            m_failed |= !m_reg.SetValue(name, static_cast<DWORD>(*value));
            return;
        }
        DWORD read = 0;
        *value = ReadDword(m_reg, name, &read) ? static_cast<int>(read) : defaultValue;
    }
    void ExchangeString(const char* name, CString* value, const char* defaultValue) override
    {
        if (!value)
            return;
        if (!m_loading) {
            m_failed |= !m_reg.SetValue(name, value->GetString());
            return;
        }
        if (!ReadText(m_reg, name, value))
            *value = defaultValue;
    }
    bool Failed() const { return m_failed; }

private:
    CLQRegistry& m_reg;
    bool m_loading;
    bool m_failed = false;
};

struct LoadedBar
{
    CString title;
    DWORD id = 0;
    DWORD type = LQUI_BARTYPE_NORMAL;
    DWORD visible = TRUE;
    DWORD position = LQUI_BAR_TOP;
    DWORD row = 0;
    std::vector<std::unique_ptr<LQUiControl>> controls;
};

// Removes the keys a former save left (controls first: a key with subkeys cannot be deleted).
void DeleteOldKeys(const CString& base)
{
    CLQRegistry reg;
    DWORD bars = 0;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, base) || !ReadDword(reg, "Bars", &bars))
        return;
    for (int b = 0; b < static_cast<int>(std::min<DWORD>(bars, LQUiCommandBars::kMaxBars)); ++b) {
        const CString barPath = KeyPath(base, "Bar", b);
        CLQRegistry barKey;
        DWORD controls = 0;
        if (barKey.OpenKey(CLQRegistry::HKeyCurrentUser, barPath) && ReadDword(barKey, "Controls", &controls))
            for (int c = 0; c < static_cast<int>(std::min<DWORD>(controls, LQUiCommandBars::kMaxControls));
                 ++c)
                reg.DeleteKey(CLQRegistry::HKeyCurrentUser, KeyPath(barPath, "Control", c));
        barKey.CloseKey();
        reg.DeleteKey(CLQRegistry::HKeyCurrentUser, barPath);
    }
}

} // namespace

BOOL LQUiCommandBars::SaveCommandBars(const CString& rootKey, const CString& section) const
{
    const CString base = rootKey + "\\" + section;
    DeleteOldKeys(base);
    CLQRegistry reg;
    if (!reg.CreateKey(CLQRegistry::HKeyCurrentUser, base))
        return FALSE;
    bool ok = reg.SetValue("Bars", static_cast<DWORD>(m_bars.size())) &&
              reg.SetValue("ShowScreenTips", static_cast<DWORD>(m_options.bShowScreenTips)) &&
              reg.SetValue("ShowShortcutsInTips", static_cast<DWORD>(m_options.bShowShortcutsInTips)) &&
              reg.SetValue("LargeIcons", static_cast<DWORD>(m_options.bLargeIcons));
    for (int b = 0; ok && b < GetCount(); ++b) {
        const LQUiToolBar* bar = m_bars[static_cast<std::size_t>(b)].get();
        const CString barPath = KeyPath(base, "Bar", b);
        CLQRegistry barKey;
        ok = barKey.CreateKey(CLQRegistry::HKeyCurrentUser, barPath) &&
             barKey.SetValue("Title", bar->GetTitle().GetString()) &&
             barKey.SetValue("Id", static_cast<DWORD>(bar->GetBarID())) &&
             barKey.SetValue("Type", static_cast<DWORD>(bar->GetType())) &&
             barKey.SetValue("Visible", static_cast<DWORD>(bar->IsVisible())) &&
             barKey.SetValue("DockArea", static_cast<DWORD>(bar->GetPosition())) &&
             barKey.SetValue("Row", static_cast<DWORD>(bar->GetRow())) &&
             barKey.SetValue("Controls", static_cast<DWORD>(bar->GetControlCount()));
        for (int c = 0; ok && c < bar->GetControlCount(); ++c) {
            LQUiControl* control = bar->GetControl(c);
            CLQRegistry controlKey;
            ok = controlKey.CreateKey(CLQRegistry::HKeyCurrentUser, KeyPath(barPath, "Control", c)) &&
                 controlKey.SetValue("Class", control->GetRuntimeClass()->m_lpszClassName);
            if (ok) {
                RegistryPropExchange exchange(controlKey, false);
                control->DoPropExchange(&exchange);
                ok = !exchange.Failed();
            }
        }
    }
    if (ok) {
        const std::vector<ACCEL>& entries = m_shortcuts.GetAccelerators();
        std::vector<BYTE> bytes;
        bytes.reserve(entries.size() * 6);
        for (const ACCEL& a : entries) {
            bytes.push_back(a.fVirt);
            bytes.push_back(0);
            bytes.push_back(static_cast<BYTE>(a.key & 0xFF));
            bytes.push_back(static_cast<BYTE>(a.key >> 8));
            bytes.push_back(static_cast<BYTE>(a.cmd & 0xFF));
            bytes.push_back(static_cast<BYTE>(a.cmd >> 8));
        }
        CLQRegistry keys;
        ok = keys.CreateKey(CLQRegistry::HKeyCurrentUser, base + "\\Shortcuts") &&
             keys.SetValue("Accelerators", bytes.data(), static_cast<int>(bytes.size()));
    }
    return ok ? TRUE : FALSE;
}

BOOL LQUiCommandBars::LoadCommandBars(const CString& rootKey, const CString& section)
{
    const CString base = rootKey + "\\" + section;
    CLQRegistry reg;
    DWORD barCount = 0;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, base) || !ReadDword(reg, "Bars", &barCount) ||
        barCount > static_cast<DWORD>(kMaxBars))
        return FALSE;
    LQUiCommandBarsOptions options = m_options;
    DWORD flag = 0;
    if (ReadDword(reg, "ShowScreenTips", &flag))
        options.bShowScreenTips = flag != 0;
    if (ReadDword(reg, "ShowShortcutsInTips", &flag))
        options.bShowShortcutsInTips = flag != 0;
    if (ReadDword(reg, "LargeIcons", &flag))
        options.bLargeIcons = flag != 0;

    std::vector<LoadedBar> loaded(barCount);
    for (int b = 0; b < static_cast<int>(barCount); ++b) {
        LoadedBar& bar = loaded[static_cast<std::size_t>(b)];
        const CString barPath = KeyPath(base, "Bar", b);
        CLQRegistry barKey;
        DWORD controls = 0;
        if (!barKey.OpenKey(CLQRegistry::HKeyCurrentUser, barPath) ||
            !ReadText(barKey, "Title", &bar.title) || !ReadDword(barKey, "Id", &bar.id) ||
            !ReadDword(barKey, "Visible", &bar.visible) || !ReadDword(barKey, "DockArea", &bar.position) ||
            !ReadDword(barKey, "Row", &bar.row) || !ReadDword(barKey, "Controls", &controls) ||
            bar.position > LQUI_BAR_FLOATING || bar.row > static_cast<DWORD>(kMaxBars) ||
            controls > static_cast<DWORD>(kMaxControls))
            return FALSE;
        ReadDword(barKey, "Type", &bar.type);
        for (int c = 0; c < static_cast<int>(controls); ++c) {
            CLQRegistry controlKey;
            CString className;
            if (!controlKey.OpenKey(CLQRegistry::HKeyCurrentUser, KeyPath(barPath, "Control", c)) ||
                !ReadText(controlKey, "Class", &className))
                return FALSE;
            // A class this program does not have (or one that is no control) is left out.
            const CRuntimeClass* cls = CRuntimeClass::FromName(className);
            if (!cls || !cls->IsDerivedFrom(RUNTIME_CLASS(LQUiControl)))
                continue;
            std::unique_ptr<CObject> made(cls->CreateObject());
            auto* control = dynamic_cast<LQUiControl*>(made.get());
            if (!control)
                continue;
            made.release();
            RegistryPropExchange exchange(controlKey, true);
            control->DoPropExchange(&exchange);
            bar.controls.emplace_back(control);
        }
    }
    std::vector<ACCEL> accelerators;
    bool haveShortcuts = false;
    CLQRegistry keys;
    if (keys.OpenKey(CLQRegistry::HKeyCurrentUser, base + "\\Shortcuts")) {
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExA(keys.GetKey(), "Accelerators", nullptr, &type, nullptr, &size) ==
            ERROR_SUCCESS) {
            if (type != REG_BINARY || size % 6 != 0 || size > static_cast<DWORD>(kMaxShortcuts) * 6)
                return FALSE;
            std::vector<BYTE> bytes(size);
            if (size && keys.GetValue("Accelerators", bytes.data(), size) != static_cast<int>(size))
                return FALSE;
            for (std::size_t i = 0; i + 6 <= bytes.size(); i += 6)
                accelerators.push_back(ACCEL{bytes[i], static_cast<WORD>(bytes[i + 2] | bytes[i + 3] << 8),
                                             static_cast<WORD>(bytes[i + 4] | bytes[i + 5] << 8)});
            haveShortcuts = true;
        }
    }

    // The whole state parsed: apply it.
    std::vector<std::unique_ptr<LQUiToolBar>> ordered;
    for (LoadedBar& state : loaded) {
        LQUiToolBar* bar = GetToolBar(state.id);
        if (!bar)
            bar = Add(state.title, state.id, static_cast<int>(state.position));
        if (!bar)
            continue;
        bar->SetTitle(state.title);
        bar->SetType(static_cast<int>(state.type));
        bar->SetRow(static_cast<int>(state.row));
        // The site is asked again for each control, so the controls it keeps pointers to are the ones
        // on the bar; the old controls stay until every answer is in, as the site may still read them.
        std::vector<std::unique_ptr<LQUiControl>> answered;
        for (auto& control : state.controls) {
            const UINT id = control->GetID();
            const BOOL visible = control->IsVisible();
            answered.push_back(bar->RequestControl(id, std::move(control)));
            answered.back()->SetVisible(visible);
        }
        bar->RemoveAllControls();
        for (auto& control : answered)
            bar->AddControl(std::move(control));
        bar->SetPosition(static_cast<int>(state.position));
        bar->SetVisible(state.visible != 0);
        const auto it =
            std::find_if(m_bars.begin(), m_bars.end(), [bar](const auto& b) { return b.get() == bar; });
        if (it != m_bars.end()) {
            ordered.push_back(std::move(*it));
            m_bars.erase(it);
        }
    }
    for (auto& rest : m_bars)
        ordered.push_back(std::move(rest));
    m_bars = std::move(ordered);
    m_options = options;
    if (haveShortcuts)
        m_shortcuts.SetAccelerators(std::move(accelerators));
    RecalcFrameLayout();
    return TRUE;
}
