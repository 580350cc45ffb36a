#include <lqui/LQUiToolBar.h>

#include <gdi/GdiObject.h>

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cstring>

IMPLEMENT_DYNAMIC(LQUiToolBar, CWnd)

LQUiToolBar::LQUiToolBar() = default;
LQUiToolBar::~LQUiToolBar() = default;

BOOL LQUiToolBar::Create(CWnd* parent, UINT id)
{
    RECT client{0, 0, 0, 0};
    if (parent)
        parent->GetClientRect(&client);
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, client.right, 26}, parent, id);
}

LQUiControl* LQUiToolBar::AddControl(std::unique_ptr<LQUiControl> control)
{
    if (!control)
        return nullptr;
    m_controls.push_back(std::move(control));
    RecalcLayout();
    return m_controls.back().get();
}

LQUiControl* LQUiToolBar::GetControl(int index) const
{
    return index >= 0 && index < GetControlCount() ? m_controls[static_cast<std::size_t>(index)].get()
                                                   : nullptr;
}

void LQUiToolBar::RecalcLayout()
{
    int x = 2;
    for (const auto& control : m_controls) {
        if (!control->IsVisible())
            continue;
        CSize size = control->GetSize(nullptr);
        if (size.cx <= 0)
            size.cx = 23;
        control->SetRect(CRect(x, 2, x + size.cx, 2 + std::max<int>(size.cy, 22)));
        x += size.cx;
    }
    update();
}

LQUiControl* LQUiToolBar::HitTest(CPoint point) const
{
    for (const auto& control : m_controls)
        if (control->IsVisible() && control->GetRect().PtInRect(point))
            return control.get();
    return nullptr;
}

void LQUiToolBar::FillToolInfo(LQUITOOLINFO* info, HWND bar, const LQUiControl& control, const CString& text)
{
    if (!info || info->cbSize < LQUI_TOOLINFO_MIN_SIZE)
        return;
    info->hwnd = bar;
    info->rect = control.GetRect();
    info->uId = control.GetID();
    info->lpszText = new char[static_cast<std::size_t>(text.GetLength()) + 1];
    std::memcpy(info->lpszText, text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1);
}

INT_PTR LQUiToolBar::OnToolHitTest(CPoint point, LQUITOOLINFO* info) const
{
    const LQUiControl* control = HitTest(point);
    if (!control || control->GetTooltip().IsEmpty())
        return -1;
    FillToolInfo(info, m_hWnd, *control, control->GetTooltip());
    return control->GetID() ? static_cast<INT_PTR>(control->GetID()) : -1;
}

bool LQUiToolBar::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        LQUITOOLINFO info;
        if (OnToolHitTest(CPoint(help->pos().x(), help->pos().y()), &info) >= 0 && info.lpszText)
            QToolTip::showText(help->globalPos(), QString::fromUtf8(info.lpszText), this);
        else
            QToolTip::hideText();
        delete[] info.lpszText;
        return true;
    }
    return CWnd::event(e);
}

void LQUiToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
}
