#pragma once
// What a user would see wrong in a dialog made from a template: a control reaching out of the window, two
// controls on top of each other, a group box cutting through a control, a text too big for its control.
// Optionally a picture of the window to look at. Header-only: a test that includes it links MfcWndLayer.

#include <mfcwnd/CButton.h>
#include <mfcwnd/CStatic.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/WindowFunctions.h>

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

namespace lqtest {

namespace layout_detail {

constexpr DWORD kButtonTypeMask = 0x0F;
constexpr DWORD kGroupBox = 0x07;
constexpr DWORD kStaticTypeMask = 0x1F;
// Static texts: left, centred and right wrap their lines; simple and left-without-wrapping keep one.
inline bool IsWrappingText(DWORD style) { return (style & kStaticTypeMask) <= 0x02; }
inline bool IsOneLineText(DWORD style)
{
    const DWORD type = style & kStaticTypeMask;
    return type == 0x0B || type == 0x0C;
}
// Rectangles and frames (black, grey, white, etched) mark a place another control fills.
inline bool IsFrame(DWORD style)
{
    const DWORD type = style & kStaticTypeMask;
    return (type >= 0x04 && type <= 0x09) || (type >= 0x10 && type <= 0x12);
}

inline std::string Name(const CWnd& control)
{
    return std::to_string(control.GetDlgCtrlID()) + " \"" + GetWindowTextString(control.m_hWnd).GetString() +
           "\"";
}

// A group box or a frame: it may hold other controls whole.
inline bool IsContainer(const CWnd& control)
{
    if (dynamic_cast<const CButton*>(&control))
        return (control.GetStyle() & kButtonTypeMask) == kGroupBox;
    return dynamic_cast<const CStatic*>(&control) && IsFrame(control.GetStyle());
}

// The size the control's text needs (wrapped texts within the control's width); empty where the control
// shows no text of its own.
inline QSize NeededSize(const CWnd& control)
{
    QString text = QString::fromUtf8(GetWindowTextString(control.m_hWnd).GetString());
    text.remove(QLatin1Char('&'));
    if (text.isEmpty())
        return QSize();
    const QFontMetrics metrics(control.font());
    const DWORD style = control.GetStyle();
    if (const auto* button = dynamic_cast<const CButton*>(&control)) {
        if (text.contains(QLatin1Char('\n')))
            return QSize();
        const int advance = metrics.horizontalAdvance(text);
        const DWORD type = style & kButtonTypeMask;
        if (type == kGroupBox)
            return QSize(advance + 16, metrics.height());
        const QAbstractButton* widget = button->GetButtonWidget();
        const QStyle* look = widget ? widget->style() : control.style();
        if (type >= 0x02 && type <= 0x09)
            return QSize(advance + look->pixelMetric(QStyle::PM_IndicatorWidth) +
                             look->pixelMetric(QStyle::PM_CheckBoxLabelSpacing),
                         metrics.height());
        return QSize(advance + 4, metrics.height());
    }
    if (!dynamic_cast<const CStatic*>(&control))
        return QSize();
    if (IsOneLineText(style))
        return QSize(metrics.horizontalAdvance(text), metrics.height());
    if (IsWrappingText(style))
        return metrics.boundingRect(QRect(0, 0, control.width(), 1 << 20), Qt::TextWordWrap, text).size();
    return QSize();
}

} // namespace layout_detail

// The faults of the window's visible controls, one line each; empty when the layout is sound.
inline std::vector<std::string> LayoutFaults(CWnd& window)
{
    using namespace layout_detail;
    std::vector<std::string> faults;
    std::vector<CWnd*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* child = dynamic_cast<CWnd*>(widget); child && child->isVisibleTo(&window))
            controls.push_back(child);
    const QRect inside = window.rect();
    for (size_t i = 0; i < controls.size(); ++i) {
        const CWnd& a = *controls[i];
        const QRect ra = a.geometry();
        if (ra.isEmpty())
            faults.push_back(Name(a) + " has no size");
        else if (!inside.contains(ra))
            faults.push_back(Name(a) + " reaches out of the window");
        if (const QSize needed = NeededSize(a);
            needed.isValid() && (needed.width() > ra.width() || needed.height() > ra.height()))
            faults.push_back(Name(a) + " cuts its text: " + std::to_string(needed.width()) + " x " +
                             std::to_string(needed.height()) + " in " + std::to_string(ra.width()) + " x " +
                             std::to_string(ra.height()));
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const CWnd& b = *controls[j];
            const QRect rb = b.geometry();
            if (!ra.intersects(rb))
                continue;
            // A group box or a frame holds its controls whole, and they nest.
            if ((IsContainer(a) && ra.contains(rb)) || (IsContainer(b) && rb.contains(ra)))
                continue;
            faults.push_back(Name(a) + " overlaps " + Name(b));
        }
    }
    return faults;
}

// With LQ_DIALOG_SHOTS naming a folder, keeps a picture of the window there as <name>.png.
inline void KeepShot(QWidget& window, const std::string& name)
{
    const char* folder = std::getenv("LQ_DIALOG_SHOTS");
    if (!folder || !*folder)
        return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    window.grab().save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) + ".png");
}

} // namespace lqtest
