#pragma once
// A view that draws its content in OnDraw and keeps the size of its scrollable area (one unit a pixel:
// the text mapping mode). Scrolling itself comes with the window's scroll bars.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CSize.h>

#include <gdi/Painting.h>

class QPainter;

class MFCWNDLAYER_EXPORT CScrollView : public CWnd
{
    DECLARE_DYNAMIC(CScrollView)

public:
    CScrollView() = default;

    void SetScrollSizes(int mapMode, SIZE total);
    CSize GetTotalSize() const { return m_total; }
    int GetMapMode() const { return m_mapMode; }

    // Called once after creation.
    virtual void OnInitialUpdate() {}
    virtual void OnDraw(QPainter& painter) = 0;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_mapMode = MM_TEXT;
    CSize m_total;
};
