#include <lqui/LQUiCommandBars.h>

#include <lqui/LQUiImageManager.h>

#include <mfcwnd/CCmdTarget.h>
#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/CWnd.h>

#include <mfc/CMenu.h>

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QMenu>
#include <QMenuBar>
#include <QObject>

#include <algorithm>

LQUiCommandBars::LQUiCommandBars(CWnd* site) : m_pSite(site), m_guard(std::make_unique<QObject>()) {}

LQUiCommandBars::~LQUiCommandBars() { delete m_menuBarGuard; }

namespace {

// The update request of one menu item.
class MenuItemCmdUI : public CCmdUI
{
public:
    explicit MenuItemCmdUI(QAction* action) : m_action(action) {}
    void Enable(BOOL on) override
    {
        m_action->setEnabled(on);
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override
    {
        m_action->setCheckable(true);
        m_action->setChecked(check != 0);
    }
    void SetText(LPCSTR text) override { m_action->setText(QString::fromUtf8(text ? text : "")); }

private:
    QAction* m_action;
};

// "&File" keeps its mnemonic; the accelerator text after a tab shows as the item's shortcut text.
QString itemText(const CString& text) { return QString::fromUtf8(text.GetString()); }

LQUiCommandBars::PopupMenuHook& popupHook()
{
    static LQUiCommandBars::PopupMenuHook hook;
    return hook;
}

// With send, a chosen item sends its command to the site; without, the caller reads the chosen action.
void fillMenu(QMenu* target, const CMenu& source, CWnd* site, bool send = true)
{
    for (int i = 0; i < source.GetMenuItemCount(); ++i) {
        CString text;
        source.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        const UINT state = source.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        if (const CMenu* popup = source.GetSubMenu(i)) {
            QMenu* sub = target->addMenu(itemText(text));
            fillMenu(sub, *popup, site, send);
            continue;
        }
        if (state & MF_SEPARATOR) {
            target->addSeparator();
            continue;
        }
        const UINT id = source.GetMenuItemID(i);
        QAction* action = target->addAction(itemText(text));
        action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
        if (state & MF_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (send && site)
            QObject::connect(action, &QAction::triggered, action, [site, id] {
                site->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(0)), 0);
            });
        action->setData(id);
    }
    QObject::connect(target, &QMenu::aboutToShow, target, [target, site] {
        // Items show the icons their commands have on the bars (registered after the menu is made).
        for (QAction* action : target->actions())
            if (!action->isSeparator() && !action->menu() && action->icon().isNull())
                if (const QImage* icon = LQUiGetImageManager()->GetImage(action->data().toUInt()))
                    action->setIcon(QIcon(QPixmap::fromImage(*icon)));
        auto* handler = dynamic_cast<CCmdTarget*>(site);
        if (!handler)
            return;
        for (QAction* action : target->actions()) {
            if (action->isSeparator() || action->menu())
                continue;
            MenuItemCmdUI ui(action);
            ui.m_nID = action->data().toUInt();
            handler->OnCmdMsg(ui.m_nID, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        }
    });
}

} // namespace

UINT LQUiCommandBars::TrackPopupMenu(const CMenu* popup, UINT flags, int x, int y, CWnd* owner)
{
    if (!popup)
        return 0;
    UINT chosen = 0;
    if (popupHook()) {
        chosen = popupHook()(*popup);
    } else {
        QMenu menu(owner);
        fillMenu(&menu, *popup, owner, false);
        if (const QAction* action = menu.exec(QPoint(x, y)))
            chosen = action->data().toUInt();
    }
    if (flags & LQUI_TPM_RETURNCMD)
        return chosen;
    if (chosen && owner)
        owner->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), static_cast<WORD>(0)), 0);
    return chosen ? TRUE : FALSE;
}

LQUiCommandBars::PopupMenuHook LQUiCommandBars::SetPopupMenuHook(PopupMenuHook hook)
{
    PopupMenuHook previous = std::move(popupHook());
    popupHook() = std::move(hook);
    return previous;
}

BOOL LQUiCommandBars::SetMenu(HMENU__* menu)
{
    delete m_menuBarGuard;
    m_menuBarGuard = nullptr;
    m_menuBar = nullptr;
    if (!menu) {
        RecalcFrameLayout();
        return TRUE;
    }
    const CMenu* source = CMenu::FromHandle(menu);
    if (!m_pSite || !source)
        return FALSE;
    m_menuBar = new QMenuBar(m_pSite);
    m_menuBarGuard = m_menuBar;
    QObject::connect(m_menuBar, &QObject::destroyed, m_guard.get(), [this] {
        m_menuBar = nullptr;
        m_menuBarGuard = nullptr;
    });
    for (int i = 0; i < source->GetMenuItemCount(); ++i) {
        CString text;
        source->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        if (const CMenu* popup = source->GetSubMenu(i))
            fillMenu(m_menuBar->addMenu(itemText(text)), *popup, m_pSite);
    }
    m_menuBar->show();
    RecalcFrameLayout();
    return TRUE;
}

QMenuBar* LQUiCommandBars::GetMenuBar() const { return m_menuBar; }

LQUiToolBar* LQUiCommandBars::Add(const CString& title, UINT id, int position,
                                  std::unique_ptr<LQUiToolBar> bar)
{
    if (!bar)
        bar = std::make_unique<LQUiToolBar>();
    bar->SetTitle(title);
    bar->SetBarID(id);
    bar->SetCommandBars(this);
    bar->SetShortcutManager(&m_shortcuts);
    if (m_pSite && !bar->GetSafeHwnd() && !bar->Create(m_pSite, id))
        return nullptr;
    bar->SetPosition(position);
    LQUiToolBar* added = bar.get();
    QObject::connect(added, &QObject::destroyed, m_guard.get(), [this, added] {
        for (auto& owned : m_bars)
            if (owned.get() == added)
                owned.release();
        m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), nullptr), m_bars.end());
    });
    m_bars.push_back(std::move(bar));
    RecalcFrameLayout();
    return m_bars.back().get();
}

LQUiToolBar* LQUiCommandBars::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_bars[static_cast<std::size_t>(index)].get() : nullptr;
}

LQUiToolBar* LQUiCommandBars::GetToolBar(UINT id) const
{
    for (const auto& bar : m_bars)
        if (bar->GetBarID() == id)
            return bar.get();
    return nullptr;
}

void LQUiCommandBars::Remove(LQUiToolBar* bar)
{
    const auto it =
        std::find_if(m_bars.begin(), m_bars.end(), [bar](const auto& b) { return b.get() == bar; });
    if (it == m_bars.end())
        return;
    std::unique_ptr<LQUiToolBar> owned = std::move(*it);
    m_bars.erase(it);
    QObject::disconnect(owned.get(), nullptr, m_guard.get(), nullptr);
    owned.reset();
    RecalcFrameLayout();
}

void LQUiCommandBars::RecalcFrameLayout()
{
    if (!m_pSite)
        return;
    RECT client{0, 0, 0, 0};
    m_pSite->GetClientRect(&client);
    // Each edge takes its rows from the outside in; bars of one row follow each other.
    CRect free(client);
    if (m_menuBar) {
        const int height = m_menuBar->sizeHint().height();
        m_menuBar->setGeometry(free.left, free.top, free.Width(), height);
        free.top += height;
    }
    for (int edge : {LQUI_BAR_TOP, LQUI_BAR_BOTTOM, LQUI_BAR_LEFT, LQUI_BAR_RIGHT}) {
        std::vector<LQUiToolBar*> bars;
        for (const auto& bar : m_bars)
            if (bar->GetPosition() == edge && bar->IsVisible() && bar->GetSafeHwnd())
                bars.push_back(bar.get());
        std::stable_sort(bars.begin(), bars.end(), [](const LQUiToolBar* a, const LQUiToolBar* b) {
            return a->GetRow() < b->GetRow();
        });
        std::size_t i = 0;
        while (i < bars.size()) {
            const int row = bars[i]->GetRow();
            int along = 0;
            int thickness = 0;
            for (; i < bars.size() && bars[i]->GetRow() == row; ++i) {
                const CSize size = bars[i]->CalcSize();
                const bool vertical = edge == LQUI_BAR_LEFT || edge == LQUI_BAR_RIGHT;
                const int across = vertical ? size.cx : size.cy;
                thickness = std::max(thickness, across);
                switch (edge) {
                case LQUI_BAR_TOP:
                    bars[i]->MoveWindow(free.left + along, free.top, size.cx, size.cy);
                    break;
                case LQUI_BAR_BOTTOM:
                    bars[i]->MoveWindow(free.left + along, free.bottom - size.cy, size.cx, size.cy);
                    break;
                case LQUI_BAR_LEFT:
                    bars[i]->MoveWindow(free.left, free.top + along, size.cx, size.cy);
                    break;
                default:
                    bars[i]->MoveWindow(free.right - size.cx, free.top + along, size.cx, size.cy);
                    break;
                }
                along += vertical ? size.cy : size.cx;
            }
            if (edge == LQUI_BAR_TOP)
                free.top += thickness;
            else if (edge == LQUI_BAR_BOTTOM)
                free.bottom -= thickness;
            else if (edge == LQUI_BAR_LEFT)
                free.left += thickness;
            else
                free.right -= thickness;
        }
    }
}
