/*
 * The popup that the colour picker opens, with its first cell adapted to the mode. Create stores
 * the mode, builds the base popup and then has SetUpCells label cell 0. _EndSelection turns the
 * selected cell into a colour and a notification, and DrawColorCell paints cells by their style
 * flags. Mode 1 means automatic, 2 default and 4 transparent.
 */
#include <lquiex/CLQColorPopup.h>

#include <lquiex/CLQManageState.h>

#include <lqui/LQUiResourceManager.h>
#include <lqui/LQUiTheme.h>

#include <gdi/SysColor.h>

#include <QPainter>

IMPLEMENT_DYNAMIC(CLQColorPopup, LQUiColorPopup)

namespace {
QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Tries the resource manager first and falls back to a plain string load. The state object stays
// alive across both attempts.
CString LibraryString(UINT id)
{
    CLQManageState state;
    CString text;
    if (!LQUiGetResourceManager().LoadString(&text, id))
        text.LoadString(id);
    return text;
}
} // namespace

CLQColorPopup::CLQColorPopup(BOOL autoDelete, LPARAM callerParam) : LQUiColorPopup(autoDelete, callerParam) {}

CLQColorPopup::~CLQColorPopup() = default;

BOOL CLQColorPopup::Create(const RECT& buttonRect, CWnd* parent, DWORD popupStyle, DWORD mode,
                           COLORREF current, COLORREF defaultColour)
{
    m_dwMode = mode;
    // The no-fill flag is removed whatever the caller passes, while user colours and the custom
    // dialog are always switched on.
    const DWORD style = (popupStyle & ~LQUI_CPS_NOFILL) | LQUI_CPS_USERCOLORS | LQUI_CPS_DIALOGCUSTOM;
    if (!LQUiColorPopup::Create(buttonRect, parent, style, current, defaultColour))
        return FALSE;
    // The cells are labelled only after the base has created the popup; SetUpCells returns quietly
    // if cell 0 is absent.
    SetUpCells();
    return TRUE;
}

void CLQColorPopup::SetUpCells()
{
    Cell* automatic = GetCell(0);
    if (!automatic)
        return;
    automatic->tip.Empty();
    switch (m_dwMode) {
    case 1:
        // Emptied first so that a failed load cannot leave the old label behind.
        automatic->text.Empty();
        LQUiGetResourceManager().LoadString(&automatic->text, LQUI_IDS_AUTOMATIC);
        break;
    case 2:
        automatic->text = LibraryString(IDS_LQCOLOR_DEFAULT);
        automatic->tip = LibraryString(IDS_LQCOLOR_DEFAULT_TIP);
        break;
    case 4:
        automatic->text = LibraryString(IDS_LQCOLOR_TRANSPARENT);
        automatic->tip = LibraryString(IDS_LQCOLOR_TRANSPARENT_TIP);
        break;
    default:
        automatic->text.Empty();
        break;
    }
    if (!automatic->tip.IsEmpty())
        setToolTip(QString::fromUtf8(automatic->tip.GetString()));
    update();
}

// Starts from cancel with the current colour, which stands if the dialog is dismissed or the index
// matches no cell. Choosing the current colour again reports a change notice, another colour
// reports OK, and cell 0 reports no fill with the default colour.
void CLQColorPopup::_EndSelection(int selected, LPARAM)
{
    COLORREF colour = m_current;
    UINT message = LQUI_CPN_SELENDCANCEL;
    if (selected == MORE_COLORS) {
        COLORREF chosen = m_current;
        if (RunColorDialog(m_current, m_popupStyle & 0x60, GetParentWnd(), &chosen)) {
            colour = chosen;
            message = chosen == m_current ? LQUI_CPN_SELCHANGE : LQUI_CPN_SELENDOK;
            AddUserColor(chosen);
        }
    } else if (selected == 0) {
        colour = m_default;
        message = LQUI_CPN_SELNOFILL;
    } else if (const Cell* cell = GetCell(selected)) {
        colour = cell->colour;
        // In mode 2 an ordinary cell with the default colour counts as choosing the default
        // itself.
        if (m_dwMode == 2 && colour == m_default)
            message = LQUI_CPN_SELNOFILL;
        else
            message = colour == m_current ? LQUI_CPN_SELCHANGE : LQUI_CPN_SELENDOK;
    }
    Notify(message, colour);
}

void CLQColorPopup::DrawColorCell(Cell* cell, QPainter& painter, BOOL hot, BOOL pressed)
{
    if (!cell)
        return;
    painter.save();
    painter.setFont(font());
    QRect rect = cell->rect;
    if (pressed || hot || cell->checked) {
        painter.fillRect(rect,
                         toQColor(LQUiTheme::GetColor(pressed ? LQUI_COLOR_PUSHED : LQUI_COLOR_HIGHLIGHT)));
        painter.setPen(toQColor(LQUiTheme::GetColor(LQUI_COLOR_HIGHLIGHT_BORDER)));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    if (!cell->text.IsEmpty()) {
        painter.setPen(toQColor(GetSysColor(COLOR_BTNTEXT)));
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine,
                         QString::fromUtf8(cell->text.GetString()));
    }
    const QColor frame = toQColor(GetSysColor(COLOR_BTNSHADOW));
    // Draws a framed box filled with the cell's colour. It sets the pen itself, so callers need
    // not prepare one.
    auto swatch = [&](const QRect& r) {
        painter.setPen(frame);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.fillRect(r.adjusted(1, 1, -1, -1), toQColor(cell->colour));
    };
    // Cell 0 has a colour to show only in mode 2; otherwise its label is enough. The painter is
    // restored here to match the save above.
    if (cell->index == 0 && m_dwMode != 2) {
        painter.restore();
        return;
    }
    if (cell->style & LQUI_CELL_CHECKSWATCH) {
        if (cell->checked) {
            QRect r = rect.adjusted(5, 6, -5, -6);
            // Limits the box to 12 pixels at the right. For a cell spanning x = 0 to 99, r runs
            // from 5 to 94 and its left edge moves to 83.
            r.setLeft(std::max(r.left(), r.right() + 1 - 12));
            swatch(r);
        }
    } else {
        rect.adjust(3, 3, -3, -3);
        if (!(cell->index == 0 && LQUiTheme::IsThemed())) {
            painter.setPen(frame);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        // The fill flag colours the whole interior; without it a 12x11 box is drawn at the left,
        // unless the cell asks for no swatch.
        if (cell->style & LQUI_CELL_FILL)
            painter.fillRect(rect.adjusted(1, 1, -1, -1), toQColor(cell->colour));
        else if (!(cell->style & LQUI_CELL_NOSWATCH))
            swatch(QRect(rect.left() + 3 + 1, rect.top() + 3, 12, 11));
    }
    painter.restore();
}
