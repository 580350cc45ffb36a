/*
 * Keeps a private 32-bit copy of a bitmap and paints it in a report cell. SetImage checks the
 * bitmap and copies its pixels; Draw turns them into a temporary DIB section for the paint manager
 * and deletes it afterwards. The caller's bitmap is therefore not needed after SetImage returns.
 */
#include <lquiex/CLQReportRecordItemImage.h>

#include <lquiex/CLQReportPaintManager.h>
#include <lquiex/CLQReportRecordItem.h>

#include <lqui/LQUiPaintDC.h>
#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportControl.h>

#include <gdi/Bitmap.h>

#include <cstring>
#include <limits>

IMPLEMENT_DYNAMIC(CLQReportRecordItemImage, LQUiReportRecordItem)

CLQReportRecordItemImage::CLQReportRecordItemImage(HBITMAP bitmap, COLORREF transparent)
    : m_clrTransparent(transparent)
{
    SetImage(bitmap, transparent);
}

BOOL CLQReportRecordItemImage::SetImage(HBITMAP bitmap, COLORREF transparent)
{
    if (!bitmap)
        return FALSE;
    BITMAP bm{};
    if (GetObjectA(bitmap, sizeof(bm), &bm) != static_cast<int>(sizeof(bm)) || bm.bmWidth <= 0 ||
        bm.bmHeight == 0)
        return FALSE;
    // The size in 64 bits first: a damaged description must not wrap the buffer size.
    const ULONGLONG bytes =
        static_cast<ULONGLONG>(bm.bmWidth) *
        static_cast<ULONGLONG>(bm.bmHeight < 0 ? -static_cast<LONGLONG>(bm.bmHeight) : bm.bmHeight) * 4;
    // A 16 by 16 bitmap needs 16 * 16 * 4 = 1024 bytes.
    if (bytes > GDI_MAX_BITMAP_BYTES || bytes > std::numeric_limits<std::size_t>::max())
        return FALSE;
    const QImage image = LQUiBitmapToImage(bitmap);
    // An exact size match proves four bytes per pixel without row padding, which the memcpy in
    // Draw relies on.
    if (image.isNull() || static_cast<ULONGLONG>(image.sizeInBytes()) != bytes)
        return FALSE;
    // The checks have passed; a bitmap refused above leaves the earlier picture untouched.
    m_pixels.assign(image.constBits(), image.constBits() + bytes);
    m_nWidth = image.width();
    m_nHeight = image.height();
    m_nSourceBits = bm.bmBitsPixel;
    m_clrTransparent = transparent;
    return TRUE;
}

int CLQReportRecordItemImage::Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args)
{
    if (!args || !args->pDC || !args->pRow || !args->pControl)
        return 0;
    LQUI_REPORTRECORDITEM_METRICS metrics;
    CLQReportRecordItem::DrawBackground(args, this, metrics);
    auto* pm = dynamic_cast<CLQReportPaintManager*>(args->pControl->GetKitPaintManager());
    if (HasImage() && pm) {
        BITMAPINFO info{};
        // The negative height asks for a top-down DIB, so its first row is the image's first row.
        info.bmiHeader =
            BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), m_nWidth, -m_nHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        if (HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)) {
            std::memcpy(bits, m_pixels.data(), m_pixels.size());
            pm->DrawCenterBitmap(args->pDC, bitmap, args->rcItem,
                                 args->pColumn ? args->pColumn->GetAlignment() : 0, m_clrTransparent);
            DeleteObject(bitmap);
        }
    }
    // Done even when no picture was drawn; a printing DC keeps its clip.
    if (LQUiPaintDC* dc = LQUiPaintDC::From(args->pDC); dc && !args->pDC->IsPrinting())
        dc->RemoveClip();
    return args->rcItem.Width();
}
