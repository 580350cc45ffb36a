/*
 * Gives a Qt scroll bar, laid over the whole window, the behaviour of a Windows one. The public
 * setters and getters send SBM_ messages, and WindowProc translates them for the inner bar,
 * converting between a range that includes the page and Qt's largest position. User input travels
 * the other way: Qt's signals become scroll codes passed to SendScrollCode. Apart from thumb
 * drags, the bar does not move on its own, and the new position has to be set in answer to the
 * code.
 */
#include <mfcwnd/CScrollBar.h>

#include "ScrollNotify.h"

#include <QScrollBar>

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("SCROLLBAR", "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    const bool vertical = style & SBS_VERT;
    // The window is the Qt parent of the bar and so deletes it.
    m_bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, this);
    m_bar->setGeometry(0, 0, width(), height());
    m_bar->setRange(0, 0);
    connect(m_bar, &QAbstractSlider::actionTriggered, this, [this, vertical](int action) {
        const UINT code = ScrollCodeOfAction(action);
        // SB_ENDSCROLL stands here for an action that has nothing to report; the real end of a
        // drag is sent by the release handler below.
        if (code == SB_ENDSCROLL)
            return;
        // Only the dragged thumb moves by itself; every other step waits for the parent.
        if (code != SB_THUMBTRACK)
            m_bar->setSliderPosition(m_bar->value());
        // During a drag the value may still lag behind the thumb, so the slider position is
        // reported instead.
        SendScrollCode(*this, vertical, code,
                       code == SB_THUMBTRACK ? m_bar->sliderPosition() : m_bar->value());
    });
    connect(m_bar, &QAbstractSlider::sliderReleased, this, [this, vertical] {
        // The final position goes out before the end code, so a parent that acts on the end
        // already knows where the thumb stopped.
        SendScrollCode(*this, vertical, SB_THUMBPOSITION, m_bar->sliderPosition());
        SendScrollCode(*this, vertical, SB_ENDSCROLL, 0);
    });
    m_bar->show();
    return TRUE;
}

int CScrollBar::SetScrollPos(int pos, BOOL redraw)
{
    return static_cast<int>(SendMessage(SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
}

int CScrollBar::GetScrollPos() const
{
    return static_cast<int>(const_cast<CScrollBar*>(this)->SendMessage(SBM_GETPOS));
}

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL)
{
    SendMessage(SBM_SETRANGE, static_cast<WPARAM>(minPos), maxPos);
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const
{
    const_cast<CScrollBar*>(this)->SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos),
                                               reinterpret_cast<LPARAM>(maxPos));
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL redraw)
{
    return info ? static_cast<BOOL>(SendMessage(SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)))
                : FALSE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) const
{
    if (!info)
        return FALSE;
    // The handler reads fMask to decide which members to fill, so it must be set before the
    // message is sent.
    info->fMask = mask;
    return static_cast<BOOL>(
        const_cast<CScrollBar*>(this)->SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
}

LRESULT CScrollBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages can arrive before Create has made the inner bar; they go to the base class.
    if (!m_bar)
        return CWnd::WindowProc(message, wParam, lParam);
    // The largest position leaves a page's worth of the range visible.
    const int page = static_cast<int>(m_page);
    // A range of 0..99 with a page of 10 has 99 - 10 + 1 = 90 as its largest position. A page of 0
    // or 1 changes nothing.
    const auto maxOf = [page](int nMax) { return page > 1 ? nMax - page + 1 : nMax; };
    // The inverse: a Qt maximum of 90 with a page of 10 is reported as 99.
    const auto nMaxOf = [this, page] { return page > 1 ? m_bar->maximum() + page - 1 : m_bar->maximum(); };
    switch (message) {
    case SBM_SETPOS: {
        const int previous = m_bar->value();
        m_bar->setValue(static_cast<int>(wParam));
        return previous;
    }
    case SBM_GETPOS:
        return m_bar->value();
    case SBM_SETRANGE: {
        const int previous = m_bar->value();
        // A page longer than the range would put the maximum below the minimum: 0..5 with a page
        // of 10 gives -4, which is raised to 0.
        m_bar->setRange(static_cast<int>(wParam),
                        std::max(static_cast<int>(wParam), maxOf(static_cast<int>(lParam))));
        return previous;
    }
    case SBM_GETRANGE:
        // Either pointer may be null when the caller wants just one bound.
        if (auto* lo = reinterpret_cast<int*>(wParam))
            *lo = m_bar->minimum();
        if (auto* hi = reinterpret_cast<int*>(lParam))
            *hi = nMaxOf();
        return 0;
    case SBM_SETSCROLLINFO: {
        const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
        if (!info)
            return 0;
        int lo = m_bar->minimum();
        // Must be read while m_page still holds the old page. With 0..99 and page 10, a message
        // that only sets page 20 finds 99 here and then gets a new maximum of 80.
        int hi = nMaxOf();
        if (info->fMask & SIF_PAGE) {
            m_page = info->nPage;
            // Qt's page step is kept at 1 or more, while m_page keeps the size as given.
            m_bar->setPageStep(std::max(1, static_cast<int>(m_page)));
        }
        // maxOf captured the old page by value, so the new page needs its own conversion.
        const auto newMaxOf = [this](int nMax) {
            return m_page > 1 ? nMax - static_cast<int>(m_page) + 1 : nMax;
        };
        if (info->fMask & SIF_RANGE) {
            lo = info->nMin;
            hi = info->nMax;
        }
        m_bar->setRange(lo, std::max(lo, newMaxOf(hi)));
        // The position comes after the range because setValue limits it to the range in force. The
        // reply is the position that results.
        if (info->fMask & SIF_POS)
            m_bar->setValue(info->nPos);
        return m_bar->value();
    }
    case SBM_GETSCROLLINFO: {
        auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
        if (!info)
            return FALSE;
        if (info->fMask & SIF_RANGE) {
            info->nMin = m_bar->minimum();
            info->nMax = nMaxOf();
        }
        if (info->fMask & SIF_PAGE)
            info->nPage = m_page;
        if (info->fMask & SIF_POS)
            info->nPos = m_bar->value();
        if (info->fMask & SIF_TRACKPOS)
            info->nTrackPos = m_bar->sliderPosition();
        return TRUE;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CScrollBar::resizeEvent(QResizeEvent* e)
{
    // Resize events can also come before the inner bar exists.
    if (m_bar)
        m_bar->setGeometry(0, 0, width(), height());
    CWnd::resizeEvent(e);
}
