/*
 * Keeps a dialog's background picture in two forms: the GDI bitmap handle with its size, which the
 * dialog owns and deletes, and a pixmap made from it that goes to the skin base class. A resource
 * id is decoded to an image, turned into a bitmap and passed to the handle overload, so both
 * routes end in the same replacement step.
 */
#include <quendalimage/CBitmapBackgroundDlg.h>

#include <gdi/Bitmap.h>
#include <gdi/BitmapFile.h>
#include <gdi/GdiObject.h>

#include <win32/Resource.h>

#include <QPixmap>

CBitmapBackgroundDlg::CBitmapBackgroundDlg(UINT templateId, CWnd* parent) : CLQSkinDialog(templateId, parent)
{
    SetDragFlag(TRUE);
}

CBitmapBackgroundDlg::~CBitmapBackgroundDlg()
{
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
}

// Takes over the handle even on failure: one that cannot be read is deleted here, and the dialog
// is left without a picture. Null clears the picture and counts as success.
BOOL CBitmapBackgroundDlg::SetBitmap(HBITMAP bitmap)
{
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = nullptr;
    m_nWidth = m_nHeight = 0;
    BOOL result = TRUE;
    QPixmap skin;
    if (bitmap) {
        BITMAP info{};
        const QImage picture = ::GetObject(bitmap, sizeof info, &info) ? ImageFromBitmap(bitmap) : QImage();
        if (picture.isNull()) {
            ::DeleteObject(bitmap);
            result = FALSE;
        } else {
            m_hBitmap = bitmap;
            m_nWidth = info.bmWidth;
            // A negative height is stored as its magnitude: -480 becomes 480.
            m_nHeight = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
            skin = QPixmap::fromImage(picture);
        }
    }
    SetSkin(skin);
    return result;
}

QImage CBitmapBackgroundDlg::LoadBitmapResource(UINT id)
{
    const LPCSTR name = MAKEINTRESOURCE(id);
    HMODULE module = FindResourceModule(name, MAKEINTRESOURCE(RT_BITMAP));
    HRSRC found = FindResourceA(module, name, MAKEINTRESOURCE(RT_BITMAP));
    const void* bytes = found ? LockResource(found) : nullptr;
    return bytes ? DecodeBitmapBytes(bytes, SizeofResource(module, found)) : QImage();
}

BOOL CBitmapBackgroundDlg::SetBitmap(UINT id)
{
    const QImage picture = LoadBitmapResource(id);
    return !picture.isNull() && SetBitmap(CreateBitmapFromImage(picture));
}

void CBitmapBackgroundDlg::SetBitmapMode(int mode) { SetDrawMode(mode); }

BOOL CBitmapBackgroundDlg::SetTransparency(COLORREF key, BOOL on)
{
    SetKeyColor(key, on);
    return TRUE;
}
