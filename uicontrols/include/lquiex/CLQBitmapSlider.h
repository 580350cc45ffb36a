#pragma once
// A horizontal slider drawn from bitmap resources: a channel that fills the control, an active channel
// left of the thumb, a thumb (with an active form while dragged) and optional disabled forms. Mouse and
// keys move it; the range ends show in two tips while dragging. Posted to the notify window (the
// parent unless Create names one), wParam the control id and lParam the position: LQUXM_SLIDER_MOVING
// while dragging, LQUXM_SLIDER_CHANGED on release and after each key.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQToolTipEx.h>

#include <mfcwnd/CStatic.h>

#include <mfc/CRect.h>

#include <QImage>

constexpr UINT LQUXM_SLIDER_MOVING = 0x5248;
constexpr UINT LQUXM_SLIDER_CHANGED = 0x5249;

class LQUIEX_EXPORT CLQBitmapSlider : public CStatic
{
public:
    CLQBitmapSlider() = default;
    ~CLQBitmapSlider() override;
    using CStatic::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Bitmap resource ids (low 16 bits), loaded from the module the resource search names for each.
    // id 0 removes the bitmaps; FALSE when a bitmap cannot be loaded. A channel sizes the window to it.
    BOOL SetBitmapChannel(UINT id, UINT activeId, BOOL transparent = FALSE, COLORREF colour = 0xFF000000,
                          int x = 0, int y = 0);
    BOOL SetBitmapThumb(UINT id, UINT activeId, BOOL transparent = FALSE, COLORREF colour = 0xFF000000,
                        int x = 0, int y = 0);
    // Either id 0 removes both disabled bitmaps (TRUE).
    BOOL SetBitmapDisable(UINT channelId, UINT thumbId);

    void SetRangeMin(int minimum, BOOL redraw = FALSE);
    void SetRangeMax(int maximum, BOOL redraw = FALSE);
    // The position is not clamped again.
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    void GetRange(int& minimum, int& maximum) const;
    int GetRangeMin() const { return m_minimum; }
    int GetRangeMax() const { return m_maximum; }
    // Kept within the range (the minimum wins when the ends are crossed); shown in the output window.
    void SetPos(int pos);
    int GetPos() const { return m_pos; }
    // The previous page size.
    int SetPageSize(int size);
    void SetMargin(int left, int top, int right, int bottom);
    void SetMarginLeft(int margin) { m_marginLeft = margin; }
    void SetMarginTop(int margin) { m_marginTop = margin; }
    void SetMarginRight(int margin) { m_marginRight = margin; }
    void SetMarginBottom(int margin) { m_marginBottom = margin; }
    // The slider's own state; the window's stays. Disabling ends a drag.
    void Enable(BOOL enable = TRUE);
    BOOL IsSliderEnabled() const { return m_enabled; }
    // Stored only; no focus rectangle is drawn.
    void DrawFocusRect(BOOL wanted = TRUE, BOOL redraw = FALSE);
    // Kept only when it is a live window.
    void SetOutputWnd(CWnd* wnd);
    BOOL IsDragging() const { return m_dragging; }
    CLQToolTipEx& GetMinTip() { return m_minTip; }
    CLQToolTipEx& GetMaxTip() { return m_maxTip; }

    // The thumb's centre x of a position; with no range or no travel the thumb sits at the start.
    int Pos2Pixel(int pos) const;
    // The position whose thumb is drawn nearest to x, so that Pos2Pixel(Pixel2Pos(Pos2Pixel(p))) is
    // Pos2Pixel(p); the minimum with no range or no travel.
    int Pixel2Pos(int x) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Black where the bitmap has the colour (0xFF000000: the colour of the pixel at (x, y)); the mask
    // is set there.
    static void PrepareMask(QImage& bitmap, QImage& mask, COLORREF colour, int x, int y);

    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    enum Slot
    {
        CHANNEL,
        CHANNEL_MASK,
        CHANNEL_ACTIVE,
        CHANNEL_ACTIVE_MASK,
        CHANNEL_DISABLED,
        THUMB_DISABLED,
        THUMB,
        THUMB_MASK,
        THUMB_ACTIVE,
        THUMB_ACTIVE_MASK,
        SLOT_COUNT
    };
    static bool Load(UINT id, QImage& image);
    // A bitmap with its mask and the active form with its mask, in those slots; on a failure the
    // bitmap (and its mask) is dropped again.
    bool LoadPair(const Slot group[4], UINT id, UINT activeId, BOOL transparent, COLORREF colour, int x,
                  int y, BOOL& activePresent);
    void Post(UINT message);
    void CaptureClient();
    void EndDrag();
    void CreateTips();

    int m_maximum = 100;
    int m_minimum = 0;
    int m_pos = 0;
    int m_page = 20;
    int m_channelWidth = 0;
    int m_channelHeight = 0;
    int m_thumbWidth = 0;
    int m_thumbHeight = 0;
    int m_marginLeft = 0;
    int m_marginRight = 0;
    int m_marginTop = 0;
    int m_marginBottom = 0;
    int m_dragOffset = 0;
    BOOL m_channelActive = FALSE;
    BOOL m_thumbActive = FALSE;
    BOOL m_channelTransparent = FALSE;
    BOOL m_thumbTransparent = FALSE;
    BOOL m_thumbSet = FALSE;
    BOOL m_channelSet = FALSE;
    BOOL m_disabledSet = FALSE;
    BOOL m_dragging = FALSE;
    BOOL m_focused = FALSE;
    BOOL m_focusRect = TRUE;
    BOOL m_enabled = TRUE;
    CRect m_client;
    CWnd* m_output = nullptr;
    CWnd* m_notify = nullptr;
    QImage m_bitmaps[SLOT_COUNT];
    CLQToolTipEx m_minTip;
    CLQToolTipEx m_maxTip;
};
