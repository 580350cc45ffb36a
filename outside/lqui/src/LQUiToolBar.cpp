#include <lqui/LQUiToolBar.h>

#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiTheme.h>

#include <mfcwnd/CCmdTarget.h>
#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/CPaintDC.h>

#include <gdi/DeviceContext.h>
#include <gdi/GdiObject.h>
#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <QDropEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QToolTip>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(LQUiToolBar, CWnd)

namespace {
constexpr int kBarThickness = 26;
constexpr int kMaxCaption = 1024;

// A DC with the bar's font to measure controls before the bar is painted.
class MeasureDC
{
public:
    MeasureDC() : m_dc(CreateCompatibleDC(nullptr)) {}
    ~MeasureDC() { DeleteDC(m_dc); }
    MeasureDC(const MeasureDC&) = delete;
    MeasureDC& operator=(const MeasureDC&) = delete;
    HDC Get() const { return m_dc; }

private:
    HDC m_dc;
};

// The update request of one control of a bar.
class ControlCmdUI : public CCmdUI
{
public:
    explicit ControlCmdUI(LQUiControl* control) : m_control(control) {}
    void Enable(BOOL on) override
    {
        m_control->SetEnabled(on);
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { m_control->SetChecked(check != 0); }
    void SetText(LPCSTR text) override { m_control->SetCaption(text ? text : ""); }

private:
    LQUiControl* m_control;
};

} // namespace

std::unique_ptr<LQUiControl> LQUiToolBar::RequestControl(UINT id, std::unique_ptr<LQUiControl> fallback)
{
    LQUICONTROLCREATE request;
    request.nID = id;
    request.bToolBar = m_nBarType != LQUI_BARTYPE_MENUBAR;
    request.pCommandBar = this;
    if (fallback) {
        request.controlType = fallback->GetType();
        request.buttonStyle = fallback->GetStyle();
    }
    CWnd* site = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr;
    const LRESULT answered =
        site && site->GetSafeHwnd()
            ? site->SendMessage(LQUI_WM_CREATECONTROL, 0, reinterpret_cast<LPARAM>(&request))
            : 0;
    if (answered && request.pControl) {
        std::unique_ptr<LQUiControl> made(request.pControl);
        if (!made->GetID())
            made->SetID(id);
        // The texts the bar had for the command, unless the site gave its own.
        if (fallback && made->GetCaption().IsEmpty())
            made->SetCaption(fallback->GetCaption());
        if (fallback && made->GetTooltip().IsEmpty())
            made->SetTooltip(fallback->GetTooltip());
        return made;
    }
    if (!fallback) {
        fallback = std::make_unique<LQUiControl>();
        fallback->SetID(id);
    }
    if (answered) {
        fallback->SetType(request.controlType);
        fallback->SetStyle(request.buttonStyle);
    }
    return fallback;
}

void LQUiToolBar::UpdateControls(CCmdTarget* target)
{
    if (!target)
        return;
    bool changed = false;
    for (const auto& control : m_controls) {
        if (!control->GetID())
            continue;
        const BOOL enabled = control->GetEnabled();
        const BOOL checked = control->GetChecked();
        const CString caption = control->GetCaption();
        const UINT icon = control->GetIconId();
        ControlCmdUI ui(control.get());
        ui.m_nID = control->GetID();
        ui.m_pOther = this;
        target->OnCmdMsg(ui.m_nID, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        changed = changed || enabled != control->GetEnabled() || checked != control->GetChecked() ||
                  caption != control->GetCaption() || icon != control->GetIconId();
    }
    if (changed && m_hWnd)
        update();
}

LRESULT LQUiToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI) {
        CWnd* site = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr;
        UpdateControls(dynamic_cast<CCmdTarget*>(site));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void LQUiToolBar::ExecuteControl(LQUiControl* control)
{
    if (!control || !control->GetEnabled() || GetControlIndex(control) < 0)
        return;
    CWnd* site = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr;
    if (!site || !site->GetSafeHwnd())
        return;
    site->SendMessage(WM_COMMAND, MAKEWPARAM(control->GetID(), 0), 0);
    UpdateControls(dynamic_cast<CCmdTarget*>(site));
}

void LQUiToolBar::OnLButtonUp(UINT flags, CPoint point)
{
    CWnd::OnLButtonUp(flags, point);
    if (!m_pCommandBars || !m_pCommandBars->IsCustomizeMode())
        ExecuteControl(HitTest(point));
}

LQUiToolBar::LQUiToolBar() = default;
LQUiToolBar::~LQUiToolBar() = default;

BOOL LQUiToolBar::Create(CWnd* parent, UINT id)
{
    RECT client{0, 0, 0, 0};
    if (parent)
        parent->GetClientRect(&client);
    if (!m_nBarID)
        m_nBarID = id;
    if (!CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, client.right, kBarThickness},
                      parent, id))
        return FALSE;
    setAcceptDrops(true);
    RecalcLayout();
    return TRUE;
}

LQUiControl* LQUiToolBar::AddControl(std::unique_ptr<LQUiControl> control)
{
    return InsertControl(-1, std::move(control));
}

LQUiControl* LQUiToolBar::InsertControl(int index, std::unique_ptr<LQUiControl> control)
{
    if (!control)
        return nullptr;
    LQUiControl* added = control.get();
    added->SetVerticalBar(m_nPosition == LQUI_BAR_LEFT || m_nPosition == LQUI_BAR_RIGHT);
    if (index < 0 || index >= GetControlCount())
        m_controls.push_back(std::move(control));
    else
        m_controls.insert(m_controls.begin() + index, std::move(control));
    RecalcLayout();
    return added;
}

void LQUiToolBar::RemoveControl(int index)
{
    if (index < 0 || index >= GetControlCount())
        return;
    m_controls.erase(m_controls.begin() + index);
    RecalcLayout();
}

void LQUiToolBar::RemoveAllControls()
{
    m_controls.clear();
    RecalcLayout();
}

LQUiControl* LQUiToolBar::GetControl(int index) const
{
    return index >= 0 && index < GetControlCount() ? m_controls[static_cast<std::size_t>(index)].get()
                                                   : nullptr;
}

int LQUiToolBar::GetControlIndex(const LQUiControl* control) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i].get() == control)
            return static_cast<int>(i);
    return -1;
}

void LQUiToolBar::SetPosition(int position)
{
    m_nPosition = position;
    const BOOL vertical = position == LQUI_BAR_LEFT || position == LQUI_BAR_RIGHT;
    for (const auto& control : m_controls)
        control->SetVerticalBar(vertical);
    RecalcLayout();
}

void LQUiToolBar::SetVisible(BOOL visible)
{
    m_bShown = visible;
    if (m_hWnd)
        ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void LQUiToolBar::RecalcLayout()
{
    const bool vertical = m_nPosition == LQUI_BAR_LEFT || m_nPosition == LQUI_BAR_RIGHT;
    MeasureDC measure;
    int along = 2;
    for (const auto& control : m_controls) {
        if (!control->IsVisible())
            continue;
        CSize size = control->GetSize(measure.Get());
        if (vertical) {
            if (size.cy <= 0)
                size.cy = 23;
            control->SetRect(CRect(2, along, 2 + std::max<int>(size.cx, 22), along + size.cy));
            along += size.cy;
        } else {
            if (size.cx <= 0)
                size.cx = 23;
            control->SetRect(CRect(along, 2, along + size.cx, 2 + std::max<int>(size.cy, 22)));
            along += size.cx;
        }
    }
    update();
}

CSize LQUiToolBar::CalcSize() const
{
    const bool vertical = m_nPosition == LQUI_BAR_LEFT || m_nPosition == LQUI_BAR_RIGHT;
    int along = 4;
    int across = kBarThickness;
    for (const auto& control : m_controls) {
        if (!control->IsVisible())
            continue;
        const CRect r = control->GetRect();
        along = std::max<int>(along, (vertical ? r.bottom : r.right) + 2);
        across = std::max<int>(across, (vertical ? r.Width() : r.Height()) + 4);
    }
    return vertical ? CSize(across, along) : CSize(along, across);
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
        const bool tips = !m_pCommandBars || m_pCommandBars->GetCommandBarsOptions()->bShowScreenTips;
        if (tips && OnToolHitTest(CPoint(help->pos().x(), help->pos().y()), &info) >= 0 && info.lpszText)
            QToolTip::showText(help->globalPos(), QString::fromUtf8(info.lpszText), this);
        else
            QToolTip::hideText();
        delete[] info.lpszText;
        return true;
    }
    return CWnd::event(e);
}

void LQUiToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    HBRUSH face = CreateSolidBrush(LQUiTheme::GetColor(LQUI_COLOR_TOOLBAR_FACE));
    FillRect(dc, &client, face);
    DeleteObject(face);
    for (const auto& control : m_controls) {
        if (!control->IsVisible())
            continue;
        control->Draw(dc);
        // A plain command button shows its caption; derived controls draw their own face.
        if (control->GetRuntimeClass() == RUNTIME_CLASS(LQUiControl) && !control->GetCaption().IsEmpty()) {
            RECT r = control->GetRect();
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, control->GetEnabled() ? LQUiTheme::GetColor(COLOR_BTNTEXT)
                                                   : LQUiTheme::GetColor(LQUI_COLOR_DISABLED));
            DrawTextA(dc, control->GetCaption(), control->GetCaption().GetLength(), &r,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
}

QMimeData* LQUiToolBar::CreateCommandMimeData(UINT id, const CString& caption)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((id >> (8 * i)) & 0xFF));
    const QByteArray text(caption.GetString(), std::min(caption.GetLength(), kMaxCaption));
    bytes.append(text);
    auto* data = new QMimeData;
    data->setData(LQUI_COMMAND_MIMETYPE, bytes);
    return data;
}

BOOL LQUiToolBar::ParseCommandMimeData(const QMimeData* data, UINT* id, CString* caption)
{
    if (!data || !data->hasFormat(LQUI_COMMAND_MIMETYPE))
        return FALSE;
    const QByteArray bytes = data->data(LQUI_COMMAND_MIMETYPE);
    // The id, then the caption without a zero byte.
    if (bytes.size() < 4 || bytes.size() > 4 + kMaxCaption || bytes.indexOf('\0', 4) >= 0)
        return FALSE;
    UINT value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<UINT>(static_cast<BYTE>(bytes[i])) << (8 * i);
    if (!value)
        return FALSE;
    if (id)
        *id = value;
    if (caption)
        *caption = CString(bytes.mid(4).toStdString().c_str());
    return TRUE;
}

LQUiControl* LQUiToolBar::DropCommand(CPoint point, const QMimeData* data)
{
    UINT id = 0;
    CString caption;
    if (!m_pCommandBars || !m_pCommandBars->IsCustomizeMode() || !ParseCommandMimeData(data, &id, &caption))
        return nullptr;
    auto button = std::make_unique<LQUiControl>();
    button->SetID(id);
    button->SetCaption(caption);
    button->SetTooltip(caption);
    // The layout widens the button to its caption.
    button->SetWidth(23);
    const LQUiControl* under = HitTest(point);
    const int at = under ? GetControlIndex(under) : -1;
    return InsertControl(at, RequestControl(id, std::move(button)));
}

void LQUiToolBar::dragEnterEvent(QDragEnterEvent* e) { dragMoveEvent(e); }

void LQUiToolBar::dragMoveEvent(QDragMoveEvent* e)
{
    if (m_pCommandBars && m_pCommandBars->IsCustomizeMode() &&
        ParseCommandMimeData(e->mimeData(), nullptr, nullptr)) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void LQUiToolBar::dropEvent(QDropEvent* e)
{
    const QPoint at = e->position().toPoint();
    if (DropCommand(CPoint(at.x(), at.y()), e->mimeData())) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}
