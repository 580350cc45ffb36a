#include <lqui/LQUiColorPopup.h>

#include "LQUiStandardColors.h"

#include <lqui/LQUiResourceManager.h>
#include <lqui/LQUiTheme.h>

#include <gdi/SysColor.h>

#include <QColorDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

IMPLEMENT_DYNAMIC(LQUiColorPopup, CWnd)

namespace {

constexpr int kColumns = lqui::kStandardColorColumns;
constexpr int kCell = 18;
constexpr int kMargin = 3;
constexpr int kButtonHeight = 22;

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

LQUiColorPopup::ColorDialogHook& dialogHook()
{
    static LQUiColorPopup::ColorDialogHook hook;
    return hook;
}

} // namespace

LQUiColorPopup::LQUiColorPopup(BOOL autoDelete, LPARAM callerParam)
    : m_autoDelete(autoDelete), m_callerParam(callerParam)
{
}

LQUiColorPopup::~LQUiColorPopup() = default;

std::vector<COLORREF>& LQUiColorPopup::UserColors()
{
    static std::vector<COLORREF> colours;
    return colours;
}

void LQUiColorPopup::AddUserColor(COLORREF colour, int maximum)
{
    auto& colours = UserColors();
    if (std::find(colours.begin(), colours.end(), colour) != colours.end() || maximum <= 0)
        return;
    while (static_cast<int>(colours.size()) >= maximum)
        colours.erase(colours.begin());
    colours.push_back(colour);
}

LQUiColorPopup::ColorDialogHook LQUiColorPopup::SetColorDialogHook(ColorDialogHook hook)
{
    return std::exchange(dialogHook(), std::move(hook));
}

BOOL LQUiColorPopup::RunColorDialog(COLORREF current, DWORD style, CWnd* parent, COLORREF* chosen)
{
    if (!chosen)
        return FALSE;
    if (dialogHook())
        return dialogHook()(current, style, chosen);
    QColorDialog dialog(toQColor(current), parent);
    if (style & LQUI_CPS_DIALOGCUSTOM)
        for (std::size_t i = 0; i < UserColors().size() && i < 16; ++i)
            QColorDialog::setCustomColor(static_cast<int>(i), toQColor(UserColors()[i]));
    if (dialog.exec() != QDialog::Accepted)
        return FALSE;
    const QColor c = dialog.selectedColor();
    *chosen = RGB(c.red(), c.green(), c.blue());
    return TRUE;
}

BOOL LQUiColorPopup::Create(const RECT& buttonRect, CWnd* parent, DWORD popupStyle, COLORREF current,
                            COLORREF defaultColour)
{
    m_popupStyle = popupStyle;
    m_current = current;
    m_default = defaultColour;
    m_pParent = parent;
    Layout();
    int w = 0, h = 0;
    for (const Cell& cell : m_cells) {
        w = std::max(w, cell.rect.right() + 1 + kMargin);
        h = std::max(h, cell.rect.bottom() + 1 + kMargin);
    }
    if (!m_moreRect.isEmpty())
        h = m_moreRect.bottom() + 1 + kMargin;
    const RECT rect{buttonRect.left, buttonRect.bottom, buttonRect.left + w, buttonRect.bottom + h};
    if (!CWnd::Create(nullptr, nullptr, WS_POPUP, rect, nullptr, 0))
        return FALSE;
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setGeometry(rect.left, rect.top, w, h);
    setMouseTracking(true);
    if (parent && parent->m_hWnd)
        AddListener(parent->m_hWnd);
    ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

void LQUiColorPopup::Layout()
{
    m_cells.clear();
    const int width = kColumns * kCell;
    Cell automatic;
    automatic.index = 0;
    automatic.colour = m_default;
    LQUiGetResourceManager().LoadString(&automatic.text, LQUI_IDS_AUTOMATIC);
    automatic.rect = QRect(kMargin, kMargin, width, kButtonHeight);
    automatic.checked = m_current == m_default;
    m_cells.push_back(automatic);
    int top = kMargin + kButtonHeight + kMargin;
    auto addGrid = [&](const COLORREF* colours, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Cell cell;
            cell.index = static_cast<int>(m_cells.size());
            cell.colour = colours[i];
            cell.style = LQUI_CELL_FILL;
            cell.rect = QRect(kMargin + static_cast<int>(i % kColumns) * kCell,
                              top + static_cast<int>(i / kColumns) * kCell, kCell, kCell);
            cell.checked = colours[i] == m_current;
            m_cells.push_back(cell);
        }
        top += static_cast<int>((count + kColumns - 1) / kColumns) * kCell + kMargin;
    };
    addGrid(lqui::kStandardColors, std::size(lqui::kStandardColors));
    if (m_popupStyle & LQUI_CPS_USERCOLORS && !UserColors().empty())
        addGrid(UserColors().data(), UserColors().size());
    m_moreRect = QRect();
    if (m_popupStyle & LQUI_CPS_MORECOLORS)
        m_moreRect = QRect(kMargin, top, width, kButtonHeight);
}

void LQUiColorPopup::AddListener(HWND window)
{
    if (window && std::find(m_listeners.begin(), m_listeners.end(), window) == m_listeners.end())
        m_listeners.push_back(window);
}

LQUiColorPopup::Cell* LQUiColorPopup::GetCell(int index)
{
    return index >= 0 && index < GetCellCount() ? &m_cells[static_cast<std::size_t>(index)] : nullptr;
}

void LQUiColorPopup::Select(int index)
{
    if (m_ended)
        return;
    m_ended = true;
    _EndSelection(index, m_callerParam);
    Close();
}

void LQUiColorPopup::Notify(UINT message, COLORREF colour)
{
    const std::vector<HWND> listeners = m_listeners;
    for (HWND window : listeners)
        if (::IsWindow(window))
            ::SendMessageA(window, message, colour, m_callerParam);
}

void LQUiColorPopup::_EndSelection(int selected, LPARAM)
{
    if (selected == MORE_COLORS) {
        COLORREF chosen = m_current;
        if (RunColorDialog(m_current, m_popupStyle, m_pParent, &chosen)) {
            Notify(chosen == m_current ? LQUI_CPN_SELCHANGE : LQUI_CPN_SELENDOK, chosen);
            AddUserColor(chosen);
        } else {
            Notify(LQUI_CPN_SELENDCANCEL, m_current);
        }
        return;
    }
    const Cell* cell = GetCell(selected);
    if (!cell) {
        Notify(LQUI_CPN_SELENDCANCEL, m_current);
        return;
    }
    if (selected == 0) {
        Notify(LQUI_CPN_SELNOFILL, m_default);
        return;
    }
    Notify(cell->colour == m_current ? LQUI_CPN_SELCHANGE : LQUI_CPN_SELENDOK, cell->colour);
}

void LQUiColorPopup::Close()
{
    QPointer<LQUiColorPopup> self(this);
    if (m_hWnd)
        DestroyWindow();
    if (self && m_autoDelete)
        deleteLater();
}

LRESULT LQUiColorPopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CWnd::WindowProc(message, wParam, lParam);
}

int LQUiColorPopup::CellAt(const QPoint& at) const
{
    for (const Cell& cell : m_cells)
        if (cell.rect.contains(at))
            return cell.index;
    if (m_moreRect.contains(at))
        return MORE_COLORS;
    return -100;
}

void LQUiColorPopup::DrawColorCell(Cell* cell, QPainter& painter, BOOL hot, BOOL pressed)
{
    if (!cell)
        return;
    if (pressed || hot || cell->checked) {
        painter.fillRect(cell->rect,
                         toQColor(LQUiTheme::GetColor(pressed ? LQUI_COLOR_PUSHED : LQUI_COLOR_HIGHLIGHT)));
        painter.setPen(toQColor(LQUiTheme::GetColor(LQUI_COLOR_HIGHLIGHT_BORDER)));
        painter.drawRect(cell->rect.adjusted(0, 0, -1, -1));
    }
    if (!cell->text.IsEmpty()) {
        painter.setPen(toQColor(GetSysColor(COLOR_BTNTEXT)));
        painter.drawText(cell->rect, Qt::AlignCenter | Qt::TextSingleLine,
                         QString::fromUtf8(cell->text.GetString()));
        return;
    }
    const QRect swatch = cell->rect.adjusted(3, 3, -3, -3);
    painter.fillRect(swatch, toQColor(cell->colour));
    painter.setPen(toQColor(GetSysColor(COLOR_BTNSHADOW)));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

void LQUiColorPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(GetSysColor(COLOR_BTNFACE)));
    for (Cell& cell : m_cells)
        DrawColorCell(&cell, painter, m_hot == cell.index, m_pressed == cell.index);
    if (!m_moreRect.isEmpty()) {
        CString more;
        LQUiGetResourceManager().LoadString(&more, LQUI_IDS_MORE_COLORS);
        if (m_hot == MORE_COLORS)
            painter.fillRect(m_moreRect, toQColor(LQUiTheme::GetColor(LQUI_COLOR_HIGHLIGHT)));
        painter.setPen(toQColor(GetSysColor(COLOR_BTNTEXT)));
        painter.drawText(m_moreRect, Qt::AlignCenter | Qt::TextSingleLine,
                         QString::fromUtf8(more.GetString()));
    }
}

void LQUiColorPopup::mouseMoveEvent(QMouseEvent* e)
{
    const int hot = CellAt(e->position().toPoint());
    if (hot != m_hot) {
        m_hot = hot;
        update();
    }
}

void LQUiColorPopup::mousePressEvent(QMouseEvent* e)
{
    if (!rect().contains(e->position().toPoint())) {
        Select(-1);
        return;
    }
    m_pressed = CellAt(e->position().toPoint());
    update();
}

void LQUiColorPopup::mouseReleaseEvent(QMouseEvent* e)
{
    const int at = CellAt(e->position().toPoint());
    const int pressed = std::exchange(m_pressed, -100);
    if (at == pressed && at != -100)
        Select(at);
    else
        update();
}

void LQUiColorPopup::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        Select(-1);
}
