// Feeds arbitrary bytes as a packed DIB: to IsValidPackedDib on a block of exactly that size, to a DIB
// section made from each block it takes (colour table and pixels read through the DIB helper), and
// through the clipboard to CLQClipboard::GetImage.

#include <lqbase/CLQClipboard.h>
#include <lqbase/CLQDIBHelper.h>

#include <gdi/Bitmap.h>
#include <win32/Clipboard.h>
#include <win32/GlobalMemory.h>

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void useDib(BITMAPINFOHEADER* dib)
{
    void* bits = nullptr;
    HBITMAP section =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(dib), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section)
        return;
    DIBSECTION ds{};
    if (bits && GetObjectA(section, sizeof ds, &ds) == int(sizeof ds)) {
        // The helper's pixel pointer and the section's size both stay inside the block just checked.
        const ULONGLONG pixels = ULONGLONG(CLQDIBHelper::DibWidthBytes(dib)) *
                                 ULONGLONG(dib->biHeight < 0 ? -LONGLONG(dib->biHeight) : dib->biHeight);
        std::memcpy(bits, CLQDIBHelper::DibPtr(dib), std::min<ULONGLONG>(pixels, ds.dsBmih.biSizeImage));
    }
    DeleteObject(section);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Exactly `size` bytes, so any read past the block is caught.
    std::unique_ptr<BYTE[]> block(new BYTE[size ? size : 1]);
    if (size)
        std::memcpy(block.get(), data, size);
    if (CLQDIBHelper::IsValidPackedDib(block.get(), size))
        useDib(reinterpret_cast<BITMAPINFOHEADER*>(block.get()));

    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, size);
        if (mem && size)
            std::memcpy(GlobalLock(mem), data, size);
        if (mem) {
            GlobalUnlock(mem);
            if (!SetClipboardData(CF_DIB, mem))
                GlobalFree(mem);
        }
        CloseClipboard();
    }
    CLQClipboard clipboard;
    if (BITMAPINFOHEADER* image = clipboard.GetImage())
        useDib(image);
    return 0;
}
