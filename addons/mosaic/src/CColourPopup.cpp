/*
 * Shows a popup with a grid of named colours between an Automatic and a More Colors entry and
 * hands the result to a report function. Mouse and keyboard both go through Select, which reports
 * each new selection while the user browses, and Choose, which settles the final colour. Choosing
 * and cancelling both pass through End, which reports once and closes the widget. The current
 * colour stays untouched while browsing, so a cancel can report it again.
 */
#include <mosaicbuilder/CColourPopup.h>

#include <lqui/LQUiColorPopup.h>

#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace {

struct NamedColour
{
    COLORREF colour;
    const char* name;
};

// 0x00BBGGRR, in grid order.
constexpr NamedColour kColours[CColourPopup::kColourCount] = {
    {0x000000, "Black"},
    {0x002AA5, "Brown"},
    {0x404000, "Dark Olive Green"},
    {0x005500, "Dark Green"},
    {0x5E0000, "Dark Teal"},
    {0x8B0000, "Dark blue"},
    {0x82004B, "Indigo"},
    {0x282828, "Dark grey"},
    {0x00008B, "Dark red"},
    {0x2068FF, "Orange"},
    {0x008B8B, "Dark yellow"},
    {0x009300, "Green"},
    {0x8E8E38, "Teal"},
    {0xFF0000, "Blue"},
    {0xC07B7B, "Blue-grey"},
    {0x666666, "Grey - 40"},
    {0x0000FF, "Red"},
    {0x5BADFF, "Light orange"},
    {0x32CD32, "Lime"},
    {0x71B33C, "Sea green"},
    {0xD4FF7F, "Aqua"},
    {0xC09E7D, "Light blue"},
    {0x800080, "Violet"},
    {0x7F7F7F, "Grey - 50"},
    {0xCBC0FF, "Pink"},
    {0x00D7FF, "Gold"},
    {0x00FFFF, "Yellow"},
    {0x00FF00, "Bright green"},
    {0xD0E040, "Turquoise"},
    {0xFFFFC0, "Skyblue"},
    {0x480048, "Plum"},
    {0xC0C0C0, "Light grey"},
    {0xE1E4FF, "Rose"},
    {0x8CB4D2, "Tan"},
    {0xE0FFFF, "Light yellow"},
    {0x98FB98, "Pale green "},
    {0xEEEEAF, "Pale turquoise"},
    {0x8B8368, "Pale blue"},
    {0xFAE6E6, "Lavender"},
    {0xFFFFFF, "White"},
};

constexpr int kMargin = 4;
constexpr int kTextHeight = 22;
constexpr int kRows = CColourPopup::kColourCount / CColourPopup::kColumns;

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

CColourPopup::CColourPopup(COLORREF current, Report report, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_current(current), m_report(std::move(report))
{
    // Closing deletes the widget, so it must be created with new and not be used after End.
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setFont(QGuiApplication::font());
    setFixedSize(2 * kMargin + kColumns * kBox, 2 * kMargin + 2 * kTextHeight + kRows * kBox);
    if (current != kAutomatic)
        for (int i = 0; i < kColourCount; ++i)
            if (kColours[i].colour == current)
                m_selected = i;
}

// An index outside the grid gives kAutomatic, so Select and Choose can pass the Automatic entry
// here unchecked.
COLORREF CColourPopup::Colour(int index)
{
    return index >= 0 && index < kColourCount ? kColours[index].colour : kAutomatic;
}

const char* CColourPopup::Name(int index)
{
    return index >= 0 && index < kColourCount ? kColours[index].name : "";
}

void CColourPopup::ShowBelow(const QRect& button)
{
    QPoint at = button.bottomLeft() + QPoint(0, 1);
    if (const QScreen* screen = QGuiApplication::screenAt(button.center())) {
        const QRect area = screen->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one on a screen
        // narrower than the popup, which std::clamp does not allow.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        // Without room below, the popup goes above the button: with a screen bottom of 1079, a
        // height of 200 and a button from 980 to 1000, y would be 1001, so it becomes 780. It
        // stops at the top of the screen area.
        if (at.y() + height() > area.bottom())
            at.setY(std::max(area.top(), button.top() - height()));
    }
    move(at);
    show();
    activateWindow();
    setFocus();
}

QRect CColourPopup::EntryRect(int entry) const
{
    const int inner = kColumns * kBox;
    if (entry == kAutomaticEntry)
        return QRect(kMargin, kMargin, inner, kTextHeight);
    if (entry == kMoreColoursEntry)
        return QRect(kMargin, kMargin + kTextHeight + kRows * kBox, inner, kTextHeight);
    if (entry < 0 || entry > kColourCount)
        return QRect();
    // Colours fill row by row: with 8 columns, entry 10 is column 2 of row 1, both counted from 0.
    return QRect(kMargin + (entry % kColumns) * kBox, kMargin + kTextHeight + (entry / kColumns) * kBox, kBox,
                 kBox);
}

int CColourPopup::EntryAt(const QPoint& at) const
{
    for (int entry = kAutomaticEntry; entry <= kMoreColoursEntry; ++entry)
        if (EntryRect(entry).contains(at))
            return entry;
    // One below the first entry means no entry; callers test against kAutomaticEntry.
    return kAutomaticEntry - 1;
}

// Ignoring the entry already selected keeps mouse moves within one box from reporting again. More
// Colors has no colour of its own yet, so it reports the current one.
void CColourPopup::Select(int entry)
{
    if (entry == m_selected || entry < kAutomaticEntry || entry > kMoreColoursEntry)
        return;
    m_selected = entry;
    update();
    if (m_report)
        m_report(kSelChange, entry == kMoreColoursEntry ? m_current : Colour(entry));
}

void CColourPopup::End(UINT code, COLORREF colour)
{
    if (m_ended)
        return;
    // Set before the report and close(): close() raises a Close event, which calls Cancel and
    // comes back here, and the flag stops a second report.
    m_ended = true;
    if (m_report)
        m_report(code, colour);
    close();
}

void CColourPopup::Choose(int entry)
{
    if (entry != kMoreColoursEntry) {
        End(kChosen, Colour(entry));
        return;
    }
    // The dialog takes the activation: the popup must not cancel itself meanwhile.
    m_ended = true;
    hide();
    COLORREF chosen = 0;
    // kAutomatic is no colour the dialog could start from, so black stands in.
    const BOOL ok =
        LQUiColorPopup::RunColorDialog(m_current == kAutomatic ? 0 : m_current, 0, nullptr, &chosen);
    // Cleared again, or End would return at once with neither a report nor a close.
    m_ended = false;
    End(ok ? kChosen : kCancelled, ok ? chosen : m_current);
}

void CColourPopup::Cancel() { End(kCancelled, m_current); }

void CColourPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().dark().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int entry = kAutomaticEntry; entry <= kMoreColoursEntry; ++entry) {
        const QRect r = EntryRect(entry);
        // The highlight fills the whole box and the swatch is drawn 3 pixels further in, so a
        // selected colour shows a highlighted frame.
        if (entry == m_selected)
            painter.fillRect(r, palette().highlight());
        if (entry == kAutomaticEntry || entry == kMoreColoursEntry) {
            painter.setPen(entry == m_selected ? palette().highlightedText().color()
                                               : palette().text().color());
            painter.drawText(r, Qt::AlignCenter, entry == kAutomaticEntry ? "Automatic" : "More Colors...");
            continue;
        }
        const QRect swatch = r.adjusted(3, 3, -3, -3);
        painter.fillRect(swatch, toQColor(Colour(entry)));
        painter.setPen(Qt::black);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
}

void CColourPopup::keyPressEvent(QKeyEvent* e)
{
    // The colours sit in rows of 8; the two text entries lie above the first and below the last row.
    auto step = [](int entry, int by) {
        if (by == 1 || by == -1)
            return entry + by < kAutomaticEntry
                       ? kMoreColoursEntry
                       : (entry + by > kMoreColoursEntry ? kAutomaticEntry : entry + by);
        if (entry == kAutomaticEntry)
            return by > 0 ? 0 : kMoreColoursEntry;
        if (entry == kMoreColoursEntry)
            return by > 0 ? kAutomaticEntry : kColourCount - kColumns;
        // Up and down leaving the grid land on the text entries: with 40 colours, down from 35
        // gives 43 and so More Colors, up from 5 gives -3 and so Automatic. The text entries are
        // handled earlier because adding a row to their index has no meaning.
        const int next = entry + by;
        return next < 0 ? kAutomaticEntry : (next >= kColourCount ? kMoreColoursEntry : next);
    };
    switch (e->key()) {
    case Qt::Key_Left:
        Select(step(m_selected, -1));
        break;
    case Qt::Key_Right:
        Select(step(m_selected, 1));
        break;
    case Qt::Key_Up:
        Select(step(m_selected, -kColumns));
        break;
    case Qt::Key_Down:
        Select(step(m_selected, kColumns));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Choose(m_selected);
        break;
    case Qt::Key_Escape:
        Cancel();
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

void CColourPopup::mouseMoveEvent(QMouseEvent* e)
{
    const int entry = EntryAt(e->position().toPoint());
    if (entry >= kAutomaticEntry)
        Select(entry);
}

// The release chooses, not the press; over the margin or outside the popup it cancels.
void CColourPopup::mouseReleaseEvent(QMouseEvent* e)
{
    const int entry = EntryAt(e->position().toPoint());
    if (entry >= kAutomaticEntry)
        Choose(entry);
    else
        Cancel();
}

bool CColourPopup::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        const int entry = EntryAt(help->pos());
        if (entry >= 0 && entry < kColourCount)
            QToolTip::showText(help->globalPos(), Name(entry), this, EntryRect(entry));
        else
            QToolTip::hideText();
        return true;
    }
    // Closing by a click elsewhere or losing activation is a cancel.
    if (e->type() == QEvent::Close || e->type() == QEvent::WindowDeactivate)
        Cancel();
    // The event still reaches QWidget, so closing or deactivation goes on after the cancel was
    // reported.
    return QWidget::event(e);
}
