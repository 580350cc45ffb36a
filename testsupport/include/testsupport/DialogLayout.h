#pragma once
// What a user would see wrong in a dialog made from a template: a control reaching out of the window, two
// controls on top of each other, a group box cutting through a control, a text too wide for its control.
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
// Static texts: left, centred, right, simple, left without wrapping; the rest are pictures and frames.
inline bool IsStaticText(DWORD style)
{
    const DWORD type = style & kStaticTypeMask;
    return type <= 0x02 || type == 0x0B || type == 0x0C;
}

inline std::string Name(const CWnd& control)
{
    return std::to_string(control.GetDlgCtrlID()) + " \"" +
           GetWindowTextString(control.m_hWnd).GetString() + "\"";
}

inline bool IsGroupBox(const CWnd& control)
{
    return dynamic_cast<const CButton*>(&control) &&
           (control.GetStyle() & kButtonTypeMask) == kGroupBox;
}

// The width the control's text needs, or 0 where it is not a one-line caption.
inline int NeededWidth(const CWnd& control)
{
    QString text = QString::fromUtf8(GetWindowTextString(control.m_hWnd).GetString());
    text.remove(QLatin1Char('&'));
    if (text.isEmpty() || text.contains(QLatin1Char('\n')))
        return 0;
    const int advance = QFontMetrics(control.font()).horizontalAdvance(text);
    if (const auto* button = dynamic_cast<const CButton*>(&control)) {
        const DWORD type = control.GetStyle() & kButtonTypeMask;
        if (type == kGroupBox)
            return advance + 16;
        const QAbstractButton* widget = button->GetButtonWidget();
        const QStyle* style = widget ? widget->style() : control.style();
        if (type >= 0x02 && type <= 0x09)
            return advance + style->pixelMetric(QStyle::PM_IndicatorWidth) +
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        return advance + 4;
    }
    if (dynamic_cast<const CStatic*>(&control) && IsStaticText(control.GetStyle()))
        return advance;
    return 0;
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
        if (const int needed = NeededWidth(a); needed > ra.width())
            faults.push_back(Name(a) + " cuts its text: " + std::to_string(needed) + " wide in " +
                             std::to_string(ra.width()));
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const CWnd& b = *controls[j];
            const QRect rb = b.geometry();
            if (!ra.intersects(rb))
                continue;
            // A group box holds its controls whole, and group boxes nest.
            if ((IsGroupBox(a) && ra.contains(rb)) || (IsGroupBox(b) && rb.contains(ra)))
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
