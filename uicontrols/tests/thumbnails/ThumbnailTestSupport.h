/*
 * Gives the thumbnail tests one-colour pictures, as packed DIBs or as bitmaps, reads thumbnail
 * bitmaps back as images, and records what a thumbnail window is told. The bitmap helpers select
 * the bitmap into a memory device context, work on it through a QImage, and deselect it before the
 * context is deleted. The window keeps hook calls and notifications in public members for a test
 * to inspect afterwards. Its answer members decide what the delete hook and the rename message
 * return, so a test sets them before it triggers the action.
 */
#pragma once
// Pictures and a recording host window for the thumbnail tests.

#include <lquiex/CLQThumbnailDropTarget.h>
#include <lquiex/CLQThumbnailWnd.h>
#include <lquiex/LQThumbnailMessages.h>

#include <lqbase/CLQDIBHelper.h>

#include <gdi/DeviceContext.h>
#include <gdi/GdiObject.h>
#include <gdi/Painting.h>

#include <testsupport/TestApp.h>

#include <QImage>
#include <QPainter>

#include <cstring>
#include <memory>
#include <vector>

namespace thumbtest {

// A base listed before a window's own, so the application exists when the widget is made.
struct AppFirst
{
    AppFirst() { lqtest::TestApp(); }
};

// A bottom-up 24-bit packed DIB of one colour.
inline std::vector<BYTE> SolidDib(int width, int height, QRgb color)
{
    BITMAPINFOHEADER* h = CLQDIBHelper::GetBitmapInfoMem(width, height, 24, nullptr);
    const ULONGLONG bytes = CLQDIBHelper::PackedDibBytes(h);
    // Header and pixels form one block, so this copy takes the whole DIB and the block can be
    // freed at once. The header pointer is then taken anew from the vector.
    std::vector<BYTE> dib(reinterpret_cast<BYTE*>(h), reinterpret_cast<BYTE*>(h) + bytes);
    delete[] reinterpret_cast<BYTE*>(h);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    for (int y = 0; y < height; ++y) {
        // DIB rows are padded to a multiple of four bytes: 5 pixels need 15 bytes but occupy 16.
        // Stepping by 3 * width would drift out of line.
        BYTE* row =
            CLQDIBHelper::DibPtr(header) + static_cast<std::size_t>(y) * CLQDIBHelper::WidthBytes(24, width);
        for (int x = 0; x < width; ++x) {
            // 24-bit DIB pixels are stored blue, green, red.
            row[3 * x] = static_cast<BYTE>(qBlue(color));
            row[3 * x + 1] = static_cast<BYTE>(qGreen(color));
            row[3 * x + 2] = static_cast<BYTE>(qRed(color));
        }
    }
    return dib;
}

inline const BITMAPINFOHEADER* Header(const std::vector<BYTE>& dib)
{
    // The pointer leads into the vector's storage and holds only until the vector is resized or
    // destroyed.
    return reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
}

// A screen-compatible bitmap of one colour.
inline void FillBitmap(CBitmap& bitmap, int width, int height, QRgb color)
{
    HDC screen = ::GetDC(nullptr);
    // Made from the screen's context, since a new GDI memory context is monochrome and a bitmap
    // compatible with it would be too.
    bitmap.Attach(::CreateCompatibleBitmap(screen, width, height));
    ::ReleaseDC(nullptr, screen);
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, bitmap.GetSafeHandle());
    QImage view = GdiDCImage(dc);
    view.fill(color);
    // Lets go of the image over the bitmap's pixels before the bitmap is deselected and the
    // context deleted.
    view = QImage();
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
}

// The pixels of an item's thumbnail bitmap.
inline QImage ThumbPixels(const LQTHUMBITEM* record)
{
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, record->bmpThumb.GetSafeHandle());
    // The deep copy lets the returned image outlive the context.
    QImage copy = GdiDCImage(dc).copy();
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return copy;
}

// Parameters are kept as raw values; where they are pointers, nothing here keeps their target
// alive after the message.
struct Note
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A thumbnail window that records its hooks and the control's notifications.
class RecordingWnd : public CLQThumbnailWnd
{
public:
    ~RecordingWnd() override
    {
        // Destroying the control in this body means its last messages still find these overrides
        // and the recording vectors; in the base destructor, virtual calls would no longer reach
        // this class.
        if (GetThumbnailCtrl()->GetSafeHwnd())
            GetThumbnailCtrl()->DestroyWindow();
    }
    void OnRemoveItem(LQTHUMBITEM* record) override { removed.push_back(record->strPath.GetString()); }
    void DeleteCustomItem(LQTHUMBITEM* record) override
    {
        customDeleted.push_back(record->strPath.GetString());
    }
    int IsPossibleToDelete(std::vector<LQTHUMBITEM*>& records, int flag) override
    {
        deleteFlag = flag;
        // Only the latest question is kept, while the other records grow over the window's life.
        deleteAsked.clear();
        for (LQTHUMBITEM* r : records)
            deleteAsked.push_back(r->nIndex);
        return allowDelete;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Relies on the notification numbers lying in one unbroken range from BADNAME to REMOVING,
        // both ends included.
        if (message >= LQUXM_THUMBNAIL_BADNAME && message <= LQUXM_THUMBNAIL_REMOVING) {
            notes.push_back({message, wParam, lParam});
            if (message == LQUXM_THUMBNAIL_DROPFILES) {
                // Both parameters are pointers here, so the list and the move flag are copied
                // while the message is being handled.
                dropped = *reinterpret_cast<LQThumbDropList*>(wParam);
                dropMove = *reinterpret_cast<int*>(lParam);
            }
            // A rename is answered here and never reaches the base class; other messages go on to
            // it, recorded or not.
            if (message == LQUXM_THUMBNAIL_RENAME)
                return renameAnswer;
        }
        return CLQThumbnailWnd::WindowProc(message, wParam, lParam);
    }
    int Count(UINT message) const
    {
        int n = 0;
        for (const Note& note : notes)
            n += note.message == message;
        return n;
    }

    std::vector<std::string> removed;
    std::vector<std::string> customDeleted;
    std::vector<int> deleteAsked;
    std::vector<Note> notes;
    LQThumbDropList dropped;
    // -1 tells that no drop has arrived yet; deleteFlag uses it the same way for a delete
    // question.
    int dropMove = -1;
    int deleteFlag = -1;
    int allowDelete = 1;
    LRESULT renameAnswer = 0;
};

} // namespace thumbtest
