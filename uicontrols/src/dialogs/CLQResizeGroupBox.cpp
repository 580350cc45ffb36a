/*
 * Paints the group box by hand: exclusion first, then the background, then the frame and caption
 * on the same fill colour.
 */
#include <lquiex/CLQResizeGroupBox.h>

#include <gdi/SysColor.h>

#include <QPainter>

IMPLEMENT_DYNAMIC(CLQResizeGroupBox, CButton)

namespace {

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

void CLQResizeGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Exclude(painter, rect());
    // 0xFFFFFFFF stands for no colour set.
    const QColor fill = toQColor(m_background != 0xFFFFFFFF ? m_background : GetSysColor(COLOR_3DFACE));
    painter.fillRect(rect(), fill);
    DrawGroupBox(painter, fill);
}
