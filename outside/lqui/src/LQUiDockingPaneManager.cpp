/*
 * Builds dockable panes on a QMainWindow that is embedded in a site window and kept at the site's
 * size. Each pane pairs an id with a QDockWidget; events and signals from the docks become
 * messages to a notify window, which can refuse closing, floating or docking. InstallDockingPanes
 * must come first, since panes are only created while a host exists. The layout is saved as one
 * block of bytes, pane list first and Qt's own state after it, and LoadState expects the panes
 * named in it to exist already.
 */
#include <lqui/LQUiDockingPaneManager.h>

#include <lqbase/CLQRegistry.h>

#include <QDockWidget>
#include <QMainWindow>
#include <QResizeEvent>

#include <cstring>
#include <map>
#include <utility>

namespace {

constexpr char kMagic[4] = {'L', 'Q', 'D', 'P'};

// Bottom is also the answer for a value outside the four directions.
Qt::DockWidgetArea areaOf(LQUiDockingDirection direction)
{
    switch (direction) {
    case LQUI_DOCK_LEFT:
        return Qt::LeftDockWidgetArea;
    case LQUI_DOCK_RIGHT:
        return Qt::RightDockWidgetArea;
    case LQUI_DOCK_TOP:
        return Qt::TopDockWidgetArea;
    case LQUI_DOCK_BOTTOM:
        break;
    }
    return Qt::BottomDockWidgetArea;
}

// Writes the lowest byte first whatever the machine's byte order: 0x0102 becomes 02 01 00 00.
// Cursor::u32 reads the same order back.
void putU32(std::vector<BYTE>& out, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<BYTE>((v >> (8 * i)) & 0xFF));
}

// Bounds-checked reader over a byte range it does not own. A failed read leaves both the position
// and the output value as they were.
struct Cursor
{
    const BYTE* at;
    const BYTE* end;
    bool u32(DWORD& v)
    {
        if (end - at < 4)
            return false;
        v = static_cast<DWORD>(at[0]) | (static_cast<DWORD>(at[1]) << 8) | (static_cast<DWORD>(at[2]) << 16) |
            (static_cast<DWORD>(at[3]) << 24);
        at += 4;
        return true;
    }
};

// Keeps the host filling the site.
class HostFitter : public QObject
{
public:
    // Parented to the site, so the filter lives as long as the window it watches.
    HostFitter(QWidget* site, QWidget* host) : QObject(site), m_host(host) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && m_host)
            m_host->setGeometry(0, 0, static_cast<QResizeEvent*>(event)->size().width(),
                                static_cast<QResizeEvent*>(event)->size().height());
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_host;
};

} // namespace

// Turns the docks' show and close events into the manager's notifications.
class LQUiDockingPaneWatcher : public QObject
{
public:
    explicit LQUiDockingPaneWatcher(LQUiDockingPaneManager* manager) : m_manager(manager) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        LQUiDockingPane* pane = m_manager->paneOf(watched);
        if (!pane)
            return QObject::eventFilter(watched, event);
        // Sent only while the pane is empty; once a window is attached, later shows pass without a
        // message.
        if (event->type() == QEvent::Show && !pane->GetChild()) {
            m_manager->notify(LQUI_DPN_SHOWWINDOW, reinterpret_cast<LPARAM>(pane));
        } else if (event->type() == QEvent::Close &&
                   m_manager->isActionCancelled(pane, LQUI_PANE_ACTION_CLOSING)) {
            // Returning true keeps the event from the dock, and the ignored event tells Qt that
            // the close was refused, so the pane stays open.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    LQUiDockingPaneManager* m_manager;
};

void LQUiDockingPane::SetTitle(const CString& title)
{
    m_dock->setWindowTitle(QString::fromUtf8(title.GetString()));
}

CString LQUiDockingPane::GetTitle() const { return m_dock->windowTitle().toUtf8().constData(); }

void LQUiDockingPane::Attach(CWnd* window)
{
    m_child = window;
    m_dock->setWidget(window);
    // The pane shows and hides the dock; what it holds is always shown in it, also a window made without
    // WS_VISIBLE.
    if (window)
        window->show();
}

void LQUiDockingPane::SetOptions(DWORD options) { m_options = options; }

void LQUiDockingPane::SetMinTrackSize(const CSize& size) { m_dock->setMinimumSize(size.cx, size.cy); }

// isHidden rather than a visibility test: a dock whose host is not on screen yet still counts as
// open.
BOOL LQUiDockingPane::IsClosed() const { return m_dock->isHidden(); }

// Opens the pane if it was closed and brings it to the front when it shares its place with other
// tabs.
void LQUiDockingPane::Select()
{
    m_dock->show();
    m_dock->raise();
}

LQUiDockingPaneManager::LQUiDockingPaneManager()
    : m_guard(std::make_unique<QObject>()), m_watcher(std::make_unique<LQUiDockingPaneWatcher>(this))
{
}

LQUiDockingPaneManager::~LQUiDockingPaneManager()
{
    // The watcher and the guard go before the host. Deleting the host tears down the docks, and by
    // then no event filter or guarded connection may call back into this half-destroyed manager.
    m_watcher.reset();
    m_guard.reset();
    if (m_host)
        delete m_host;
}

BOOL LQUiDockingPaneManager::InstallDockingPanes(CWnd* site)
{
    // One manager serves one site: a second call fails while the first host is alive.
    if (!site || m_host)
        return FALSE;
    m_pSite = site;
    m_host = new QMainWindow(site);
    // QMainWindow always makes itself a top-level window; the host lives inside the site.
    m_host->setWindowFlags(Qt::Widget);
    m_host->setDockNestingEnabled(true);
    // The filter installed below reacts to later resizes only, so the starting size is set by
    // hand.
    m_host->setGeometry(0, 0, site->width(), site->height());
    m_host->show();
    site->installEventFilter(new HostFitter(site, m_host));
    // The site owns the host as its child and may delete it before the manager goes. The panes are
    // then dropped too, so pane pointers handed out earlier end here. With m_guard as context, the
    // connection ends when the guard does.
    QObject::connect(m_host, &QObject::destroyed, m_guard.get(), [this] {
        m_host = nullptr;
        for (auto& pane : m_panes)
            pane->m_dock = nullptr;
        m_panes.clear();
    });
    return TRUE;
}

// A window set explicitly wins, then the site's parent, then the site itself when it has no
// parent.
CWnd* LQUiDockingPaneManager::GetNotifyWindow() const
{
    if (m_pNotify)
        return m_pNotify;
    if (!m_pSite)
        return nullptr;
    CWnd* parent = m_pSite->GetParent();
    return parent ? parent : m_pSite;
}

// Gives null for an object that is no pane's dock, which the watcher takes as a sign to leave the
// event alone.
LQUiDockingPane* LQUiDockingPaneManager::paneOf(const QObject* dock) const
{
    for (const auto& pane : m_panes)
        if (pane->m_dock == dock)
            return pane.get();
    return nullptr;
}

// The result is 0 when there is no target or its window handle is not there.
LRESULT LQUiDockingPaneManager::notify(WPARAM code, LPARAM lParam) const
{
    CWnd* target = GetNotifyWindow();
    return target && target->GetSafeHwnd() ? target->SendMessage(LQUI_DOCKINGPANE_NOTIFY, code, lParam) : 0;
}

// Asks the notify window and waits for the answer. The record lives on this stack frame, so the
// receiver may set bCancel during the message but must not keep the pointer.
BOOL LQUiDockingPaneManager::isActionCancelled(LQUiDockingPane* pane, LQUiDockingPaneActionKind action) const
{
    LQUiDockingPaneAction record;
    record.action = action;
    record.pane = pane;
    notify(LQUI_DPN_ACTION, reinterpret_cast<LPARAM>(&record));
    return record.bCancel;
}

void LQUiDockingPaneManager::onTopLevelChanged(LQUiDockingPane* pane, bool floating)
{
    // setFloating below raises the same signal again; without m_bUndoing the undo would itself be
    // sent out as a new request.
    if (m_bUndoing || !pane->m_dock)
        return;
    // Qt announces a float or dock once it is made: a refused one is put back.
    if (isActionCancelled(pane, floating ? LQUI_PANE_ACTION_FLOATING : LQUI_PANE_ACTION_DOCKING)) {
        m_bUndoing = true;
        pane->m_dock->setFloating(!floating);
        m_bUndoing = false;
    }
}

void LQUiDockingPaneManager::SetClient(QWidget* client)
{
    if (m_host && client) {
        m_host->setCentralWidget(client);
        client->show();
    }
}

LQUiDockingPane* LQUiDockingPaneManager::CreatePane(UINT id, const CRect& rect,
                                                    LQUiDockingDirection direction,
                                                    LQUiDockingPane* neighbour)
{
    // Refusing an id in use keeps ids unique, which FindPane and the saved state depend on.
    if (!m_host || FindPane(id))
        return nullptr;
    auto pane = std::make_unique<LQUiDockingPane>();
    pane->m_nID = id;
    pane->m_dock = new QDockWidget(m_host);
    // The state names panes by their object names.
    pane->m_dock->setObjectName(QString("Pane%1").arg(id));
    pane->m_dock->installEventFilter(m_watcher.get());
    LQUiDockingPane* watched = pane.get();
    // The lambda holds the raw pane pointer; the pane object sits behind a unique_ptr, so its
    // address does not change when m_panes grows.
    QObject::connect(pane->m_dock, &QDockWidget::topLevelChanged, m_guard.get(),
                     [this, watched](bool floating) { onTopLevelChanged(watched, floating); });
    // Only the size of rect is used, never its position; an empty rect leaves the dock at its
    // default size.
    if (rect.Width() > 0 || rect.Height() > 0)
        pane->m_dock->resize(rect.Width(), rect.Height());
    // Matters only beside a neighbour: left and right share the space side by side, top and bottom
    // one above the other.
    const Qt::Orientation orientation =
        direction == LQUI_DOCK_LEFT || direction == LQUI_DOCK_RIGHT ? Qt::Horizontal : Qt::Vertical;
    if (neighbour && neighbour->m_dock) {
        m_host->splitDockWidget(neighbour->m_dock, pane->m_dock, orientation);
    } else {
        m_host->addDockWidget(areaOf(direction), pane->m_dock);
    }
    // A new pane is open; a child made after its parent was shown stays hidden until shown.
    pane->m_dock->show();
    LQUiDockingPane* made = pane.get();
    m_panes.push_back(std::move(pane));
    applyOptions(made);
    return made;
}

LQUiDockingPane* LQUiDockingPaneManager::FindPane(UINT id) const
{
    for (const auto& pane : m_panes)
        if (pane->m_nID == id)
            return pane.get();
    return nullptr;
}

LQUiDockingPane* LQUiDockingPaneManager::GetPaneAt(int index) const
{
    return index >= 0 && index < GetPaneCount() ? m_panes[static_cast<std::size_t>(index)].get() : nullptr;
}

// Stacks pane as a tab on neighbour's place; a pane cannot be attached to itself.
void LQUiDockingPaneManager::AttachPane(LQUiDockingPane* pane, LQUiDockingPane* neighbour)
{
    if (m_host && pane && neighbour && pane != neighbour)
        m_host->tabifyDockWidget(neighbour->m_dock, pane->m_dock);
}

void LQUiDockingPaneManager::ClosePane(LQUiDockingPane* pane)
{
    // hide() raises no close event, so closing from code does not ask the notify window, unlike a
    // close by the user.
    if (pane && pane->m_dock)
        pane->m_dock->hide();
}

void LQUiDockingPaneManager::ShowPane(LQUiDockingPane* pane)
{
    if (pane && pane->m_dock)
        pane->Select();
}

void LQUiDockingPaneManager::LockPanes(BOOL locked)
{
    m_bLocked = locked;
    for (const auto& pane : m_panes)
        applyOptions(pane.get());
}

void LQUiDockingPaneManager::applyOptions(LQUiDockingPane* pane) const
{
    if (!pane->m_dock)
        return;
    // The lock replaces the pane's own options without changing them, so unlocking brings them
    // back.
    const DWORD options = m_bLocked
                              ? (LQUI_PANE_NO_CLOSEABLE | LQUI_PANE_NO_HIDEABLE | LQUI_PANE_NO_FLOATABLE)
                              : pane->m_options;
    // Starts from nothing and adds what is allowed. Unlocked with LQUI_PANE_NO_FLOATABLE alone
    // gives closable and movable; locked gives no features at all.
    QDockWidget::DockWidgetFeatures features = QDockWidget::NoDockWidgetFeatures;
    if (!(options & LQUI_PANE_NO_CLOSEABLE))
        features |= QDockWidget::DockWidgetClosable;
    if (!(options & LQUI_PANE_NO_FLOATABLE))
        features |= QDockWidget::DockWidgetFloatable;
    if (!m_bLocked)
        features |= QDockWidget::DockWidgetMovable;
    pane->m_dock->setFeatures(features);
}

// Layout: magic, layout version, caller's version, pane count, an id and a closed flag per pane,
// then the length of the host's state and its bytes. With two panes the host bytes start at offset
// 4 + 12 + 16 + 4 = 36. parseState must change along with this.
std::vector<BYTE> LQUiDockingPaneManager::SaveState(DWORD version) const
{
    std::vector<BYTE> out(kMagic, kMagic + 4);
    putU32(out, kStateLayoutVersion);
    putU32(out, version);
    putU32(out, static_cast<DWORD>(m_panes.size()));
    for (const auto& pane : m_panes) {
        putU32(out, pane->m_nID);
        putU32(out, pane->IsClosed() ? 1 : 0);
    }
    // Without a host a length of zero is written.
    const QByteArray host = m_host ? m_host->saveState(static_cast<int>(version)) : QByteArray();
    putU32(out, static_cast<DWORD>(host.size()));
    out.insert(out.end(), host.begin(), host.end());
    return out;
}

namespace {

struct ParsedState
{
    std::vector<std::pair<DWORD, bool>> panes; // id, closed
    QByteArray host;
};

// Accepts a state only if it is whole: right magic, both versions equal, count within kMaxPanes,
// flags of 0 or 1. On failure parsed may be partly filled, so callers must drop it.
bool parseState(const std::vector<BYTE>& state, DWORD version, ParsedState* parsed)
{
    if (state.size() < 4 || state.size() > static_cast<std::size_t>(LQUiDockingPaneManager::kMaxStateBytes) ||
        std::memcmp(state.data(), kMagic, 4) != 0)
        return false;
    Cursor in{state.data() + 4, state.data() + state.size()};
    DWORD layout = 0, stored = 0, count = 0;
    if (!in.u32(layout) || layout != LQUiDockingPaneManager::kStateLayoutVersion || !in.u32(stored) ||
        stored != version || !in.u32(count) || count > static_cast<DWORD>(LQUiDockingPaneManager::kMaxPanes))
        return false;
    for (DWORD i = 0; i < count; ++i) {
        DWORD id = 0, flag = 0;
        if (!in.u32(id) || !in.u32(flag) || flag > 1)
            return false;
        parsed->panes.emplace_back(id, flag != 0);
    }
    DWORD bytes = 0;
    // The length must match exactly what is left, so cut-off data and trailing bytes are both
    // refused.
    if (!in.u32(bytes) || bytes != static_cast<DWORD>(in.end - in.at))
        return false;
    parsed->host = QByteArray(reinterpret_cast<const char*>(in.at), static_cast<qsizetype>(bytes));
    return true;
}

} // namespace

// Needs no host or panes, so a caller can learn which ids to create before LoadState. On failure
// ids is left untouched.
BOOL LQUiDockingPaneManager::GetStatePaneIds(const std::vector<BYTE>& state, DWORD version,
                                             std::vector<UINT>* ids)
{
    ParsedState parsed;
    if (!ids || !parseState(state, version, &parsed))
        return FALSE;
    ids->clear();
    for (const auto& [id, closed] : parsed.panes)
        ids->push_back(id);
    return TRUE;
}

BOOL LQUiDockingPaneManager::LoadState(const std::vector<BYTE>& state, DWORD version)
{
    ParsedState parsed;
    if (!m_host || !parseState(state, version, &parsed))
        return FALSE;
    // Every id is resolved before the host is touched, so an unknown pane fails the load with the
    // layout unchanged. If an id occurs twice, the later flag wins.
    std::map<LQUiDockingPane*, bool> closed;
    for (const auto& [id, isClosed] : parsed.panes) {
        LQUiDockingPane* pane = FindPane(id);
        if (!pane)
            return FALSE;
        closed[pane] = isClosed;
    }
    // The host checks its part whole before it changes anything.
    if (!m_host->restoreState(parsed.host, static_cast<int>(version)))
        return FALSE;
    // Runs after restoreState, which sets visibility as well, so that the stored flags have the
    // last word.
    for (const auto& [pane, isClosed] : closed)
        pane->m_dock->setVisible(!isClosed);
    return TRUE;
}

BOOL LQUiDockingPaneManager::SaveStateToRegistry(const CString& key, const CString& name, DWORD version) const
{
    CLQRegistry reg;
    if (!reg.CreateKey(CLQRegistry::HKeyCurrentUser, key.GetString()))
        return FALSE;
    const std::vector<BYTE> state = SaveState(version);
    return reg.SetValue(name.GetString(), state.data(), static_cast<int>(state.size())) > 0;
}

BOOL LQUiDockingPaneManager::LoadStateFromRegistry(const CString& key, const CString& name, DWORD version)
{
    CLQRegistry reg;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, key.GetString()))
        return FALSE;
    // The call without a buffer asks for the size, which is checked against the limit before
    // memory is allocated for it.
    const int size = reg.GetValue(name.GetString(), nullptr, 0);
    if (size <= 0 || size > kMaxStateBytes)
        return FALSE;
    std::vector<BYTE> state(static_cast<std::size_t>(size));
    // A second read of a different length counts as failure, so a partly filled buffer is never
    // parsed.
    if (reg.GetValue(name.GetString(), state.data(), static_cast<DWORD>(size)) != size)
        return FALSE;
    return LoadState(state, version);
}
