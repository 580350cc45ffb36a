#pragma once
// The slider of the skinned camera windows: channel, active channel (before the thumb) and thumb drawn
// from bitmaps, keyed transparent on a colour. Posts LQWM_SKINSLIDER_MOVING while dragged and
// LQWM_SKINSLIDER_MOVED on release or after a key (wParam the control id, lParam the position).

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CStatic.h>

#include <QPixmap>

class QPainter;

constexpr UINT LQWM_SKINSLIDER_MOVING = 0x28D1;
constexpr UINT LQWM_SKINSLIDER_MOVED = 0x28D2;
// As a transparent colour: take the colour of the bitmap's pixel at (x, y).
constexpr COLORREF LQSKIN_PIXEL_COLOUR = 0xFF000000;

class LQUIMANAGER_EXPORT CLQSkinSlider : public CStatic
{
public:
    CLQSkinSlider();
    ~CLQSkinSlider() override;

    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    // Clamped into the range.
    void SetPos(int position);
    int GetPos() const { return m_nPos; }
    void SetPageSize(int page) { m_nPage = page; }
    void SetVertical(BOOL vertical) { m_bVertical = vertical; }
    void SetDrawFocusRect(BOOL draw, BOOL redraw = FALSE);
    void EnableSlider(BOOL enable);
    BOOL IsSliderEnabled() const { return m_bEnable; }

    // Bitmap ids of this library's resources; 0 removes. FALSE (nothing loaded) when one cannot be loaded.
    // The channel sizes the control.
    BOOL SetBitmapChannel(UINT channel, UINT active = 0, BOOL transparent = FALSE,
                          COLORREF colour = LQSKIN_PIXEL_COLOUR, int x = 0, int y = 0);
    BOOL SetBitmapThumb(UINT thumb, UINT active = 0, BOOL transparent = FALSE,
                        COLORREF colour = LQSKIN_PIXEL_COLOUR, int x = 0, int y = 0);

    // The thumb centre's pixel along the slider for a position, and back. An empty range puts every
    // pixel at the minimum and the thumb at the start.
    int PixelOfPosition(int position) const;
    int PositionOfPixel(int pixel) const;
    int GetThumbLength() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;

private:
    void Draw(QPainter& painter);
    int Length() const;
    void Notify(UINT message);
    void MoveTo(int pixel);

    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    int m_nPage = 20;
    int m_nMarginLeft = 0, m_nMarginTop = 0, m_nMarginRight = 0, m_nMarginBottom = 0;
    BOOL m_bVertical = FALSE;
    BOOL m_bEnable = TRUE;
    BOOL m_bDrawFocusRect = TRUE;
    BOOL m_bDragging = FALSE;
    int m_nDragOffset = 0;
    QPixmap m_channel, m_channelActive, m_thumb, m_thumbActive;
    BOOL m_bChannelTransparent = FALSE;
};
