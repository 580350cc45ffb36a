#include <lqui/LQUiCommandBars.h>

#include <QObject>

#include <algorithm>

LQUiCommandBars::LQUiCommandBars(CWnd* site) : m_pSite(site), m_guard(std::make_unique<QObject>()) {}

LQUiCommandBars::~LQUiCommandBars() = default;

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
