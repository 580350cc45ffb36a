/*
 * Polls a foot switch through a Delcom device and passes each new press to the one active client.
 * Open finds the device, creates a hidden message window and starts its timer; every tick ends in
 * OnPollTimer, which reads the ports and reacts only to the change from released to pressed. Open
 * also empties the client list, so clients register and one is selected after it. Poll failures go
 * to a log file in the user's state folder, one line for each run of failures.
 */
#include <quendalservices/CGVLFootSwitch.h>

#include <lqdelcomlayer/CLQDelcomHidBackend.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/MessageBeep.h>

#include <win32/Message.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// The window only receives the poll timer; it is never shown.
class CGVLFootSwitch::PollWindow : public CWnd
{
public:
    explicit PollWindow(CGVLFootSwitch& owner) : m_owner(owner) {}

protected:
    void OnTimer(UINT_PTR id) override
    {
        CWnd::OnTimer(id);
        if (id == kPollTimer)
            m_owner.OnPollTimer();
    }

private:
    // The window must not outlive its owner while the timer runs; Close destroys it before the
    // device goes.
    CGVLFootSwitch& m_owner;
};

namespace {

WORD registryId(CLQRegistry& registry, const char* name)
{
    DWORD value = 0;
    // A value above 16 bits counts as missing rather than being cut: 0x10001 would otherwise turn
    // into the id 1.
    if (!registry.GetValue(name, value) || value > 0xFFFF)
        return 0;
    return static_cast<WORD>(value);
}

std::shared_ptr<CLQDelcomBackend> configuredBackend()
{
    WORD vendor = 0;
    WORD product = 0;
    CLQRegistry registry;
    if (registry.OpenKey(CLQRegistry::HKeyCurrentUser,
                         LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString())) {
        vendor = registryId(registry, CGVLFootSwitch::kVendorIdValue);
        product = registryId(registry, CGVLFootSwitch::kProductIdValue);
    }
    return std::make_shared<CLQDelcomHidBackend>(vendor, product);
}

// Makes each missing folder of the absolute path, private to the user.
bool makeFolders(const std::string& path)
{
    // Cuts the path at each slash and at its end: "/a/b" makes "/a" and then "/a/b". It starts at
    // 1 so that the leading slash yields no empty name, and a folder that exists already is no
    // error.
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/')
            continue;
        const std::string folder = path.substr(0, at);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// Appends the line to the log; a link in place of the log or its folder is not followed, and a log that
// cannot be opened records nothing.
void appendLine(const std::string& path, const char* line)
{
    const std::size_t slash = path.rfind('/');
    if (path.empty() || slash == std::string::npos || !makeFolders(path.substr(0, slash)))
        return;
    const int folder = ::open(path.substr(0, slash).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    // Opened relative to the folder descriptor, so the log lands in the folder just opened even if
    // the path is renamed meanwhile.
    const int fd = ::openat(folder, path.c_str() + slash + 1,
                            O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    ::close(folder);
    if (fd < 0)
        return;
    const std::size_t length = std::strlen(line);
    // The result is dropped on purpose of the attribute: a log line that cannot be written must
    // not disturb polling.
    [[maybe_unused]] const ssize_t written = ::write(fd, line, length);
    ::close(fd);
}

} // namespace

CGVLFootSwitch::CGVLFootSwitch() = default;

CGVLFootSwitch::~CGVLFootSwitch()
{
    // The static object outlives the UI: its window went with the application.
    if (m_window)
        (void)m_window.release();
}

void CGVLFootSwitch::SetBackend(std::shared_ptr<CLQDelcomBackend> backend) { m_backend = std::move(backend); }

int CGVLFootSwitch::Open()
{
    // Opening again must not leave a second device or timer behind.
    Close();
    // The active client is an index into this list, so both are reset together.
    m_clients.clear();
    m_active = -1;
    m_bPressed = 0;
    m_bFailing = false;
    // The backend is kept once made, so the ids in the registry are read at the first Open without
    // a backend and not again at later ones.
    if (!m_backend)
        m_backend = configuredBackend();
    const std::string name = m_backend->GetNthDevice(DELCOM_FOOTSWITCH, 0);
    if (name.empty())
        return 0;
    m_device = m_backend->OpenDevice(name, 0);
    if (!m_device)
        return 0;
    m_device->WritePorts(0xFF, 0xFF);

    m_window = std::make_unique<PollWindow>(*this);
    if (!m_window->Create(nullptr, "LQ Message Window", WS_CHILD, RECT{0, 0, 0, 0}, CWnd::GetDesktopWindow(),
                          0)) {
        // Leaves the state as Close does, so a failed Open can simply be repeated.
        m_window.reset();
        m_device.reset();
        return 0;
    }
    // Under HWND_MESSAGE the window becomes message-only: it is not shown or enumerated and gets
    // no broadcasts, but timers still reach it.
    m_window->SetParent(HWND_MESSAGE);
    m_window->SetTimer(kPollTimer, kPollPeriod, nullptr);
    m_bOpened = 1;
    return 1;
}

int CGVLFootSwitch::Close()
{
    if (m_window) {
        // The window object can exist without a handle when its window was destroyed from
        // elsewhere; then there is no timer left to kill. Clients and the active selection are
        // kept until the next Open.
        if (m_window->GetSafeHwnd()) {
            m_window->KillTimer(kPollTimer);
            m_window->DestroyWindow();
        }
        m_window.reset();
    }
    m_device.reset();
    m_bOpened = 0;
    return 1;
}

BOOL CGVLFootSwitch::IsPolling() const { return m_window && m_window->GetSafeHwnd() ? TRUE : FALSE; }

int CGVLFootSwitch::Register(const GVLFootSwitchClient& client)
{
    // Ids are unique: a second registration under the same id is refused and the first stays.
    // Registering does not make a client active.
    for (const GVLFootSwitchClient& c : m_clients)
        if (c.id == client.id)
            return 0;
    m_clients.push_back(client);
    return 1;
}

int CGVLFootSwitch::SetActiveClient(const CLQGUID& id)
{
    for (std::size_t i = 0; i < m_clients.size(); ++i)
        if (m_clients[i].id == id) {
            m_active = static_cast<int>(i);
            return 1;
        }
    // An unknown id leaves the present selection as it was.
    return 0;
}

// The pointer goes into the vector and is good only until the next Register or Open; null when
// none is selected.
const GVLFootSwitchClient* CGVLFootSwitch::GetActiveClient() const
{
    return m_active >= 0 ? &m_clients[static_cast<std::size_t>(m_active)] : nullptr;
}

void CGVLFootSwitch::OnPollTimer()
{
    if (!m_device)
        return;
    if (m_device->WritePorts(0xFF, 0xFF) != 0) {
        NoteFailure("writeports err\n");
        return;
    }
    BYTE port0 = 0;
    BYTE port1 = 0;
    if (m_device->ReadPorts(port0, port1) != 0) {
        NoteFailure("readports err\n");
        return;
    }
    // A complete write and read ends the run of failures, so the next failure is logged again. The
    // failure returns above leave the pressed state alone, so a switch held across a failed poll
    // does not count as a second press.
    m_bFailing = false;
    m_device->WritePorts(0xFF, 0xFF);

    // Port 0 has to match as a whole; any other value counts as released. Port 1 is read but not
    // looked at.
    if (port0 != kPressedPort0) {
        m_bPressed = 0;
        return;
    }
    if (m_bPressed)
        return;
    // Set before the client is called, so a poll that arrives while the client still handles the
    // press finds it taken. Polls of pressed, pressed, released, pressed give two calls.
    m_bPressed = 1;
    if (m_bBeep)
        Beep(kBeepFrequency, kBeepDuration);
    // A copy: the client may register or select others while it handles the press.
    const GVLFootSwitchClient* active = GetActiveClient();
    if (!active)
        return;
    const GVLFootSwitchClient client = *active;
    // A callback takes precedence; the window message is sent only without one, and only when both
    // window and message are set.
    if (client.callback)
        client.callback(0, nullptr);
    else if (client.window && client.message)
        ::SendMessage(client.window, client.message, 0, 0);
}

void CGVLFootSwitch::NoteFailure(const char* line)
{
    // An unplugged switch fails every poll; the log gets the first of the run only.
    if (m_bFailing)
        return;
    m_bFailing = true;
    appendLine(GetLogPath(), line);
}

// Only absolute folders count: with XDG_STATE_HOME unset or relative and HOME=/home/user the
// result is /home/user/.local/state/quendal/footswitch.log. With neither usable it is empty, and
// appendLine then writes nothing.
std::string CGVLFootSwitch::GetLogPath()
{
    std::string folder;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        folder = state;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        folder = std::string(home) + "/.local/state";
    else
        return {};
    return folder + "/quendal/footswitch.log";
}

CGVLFootSwitch& GetGVLFootSwitch()
{
    static CGVLFootSwitch footSwitch;
    return footSwitch;
}
