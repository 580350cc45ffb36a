#pragma once
// The live picture of the white-balance window: every 300 ms it draws a copy of the client's frame taken
// under the client's frame lock (a 40-byte header and 32-bit pixels, top row first; any other frame is
// not drawn). A click posts WM_USER+1 to the parent with the point in frame pixels and lets go of the frame.

#include <lquimanager/lquimanager_export.h>

#include <mfc/CRect.h>
#include <mfcwnd/CStatic.h>
#include <gdi/Bitmap.h>

#include <QImage>

#include <cstddef>

class CCriticalSection;

class LQUIMANAGER_EXPORT CAWBBox : public CStatic
{
public:
    static constexpr int kWidth = 364;
    static constexpr int kHeight = 273;
    static constexpr UINT kTimer = 0;
    // Frames above this many pixels a side are refused.
    static constexpr int kMaxSide = 16384;

    CAWBBox();
    ~CAWBBox() override;

    // The frame (null: none) with the size of its buffer and the lock the live thread writes it under.
    void SetGrabImage(const BITMAPINFOHEADER* frame, std::size_t bytes, CCriticalSection* lock);
    BOOL HasGrabImage() const { return m_pFrame != nullptr; }
    // Copies the frame now (what the timer does); FALSE when it is not a frame to draw.
    BOOL TakeFrame();
    const QImage& GetShownImage() const { return m_image; }

    // A checked copy of a frame: header size 40, 32 bits, sizes within kMaxSide and the pixels inside the
    // buffer; a null image otherwise.
    static QImage CopyFrame(const void* data, std::size_t bytes);
    // The white-balance rectangle around a frame point, 10 pixels each way, kept inside the frame.
    static CRect WhiteBalanceRect(int x, int y, int width, int height);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    const BITMAPINFOHEADER* m_pFrame = nullptr;
    std::size_t m_nBytes = 0;
    CCriticalSection* m_pLock = nullptr;
    QImage m_image;
};
