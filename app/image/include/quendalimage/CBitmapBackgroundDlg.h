#pragma once
// A dialog whose client area shows a bitmap from its top-left corner, dragged by its client area, whose
// pixels of a key colour can become transparent (holes in the window). The stage navigator derives from
// it. Mode 4 also sizes the window to the bitmap.

#include <lquimanager/CLQSkinDialog.h>

#include <QImage>

#include <win32/Types.h>

class CBitmapBackgroundDlg : public CLQSkinDialog
{
public:
    CBitmapBackgroundDlg(UINT templateId, CWnd* parent = nullptr);
    ~CBitmapBackgroundDlg() override;

    // Takes the bitmap (null: none; returns 1). A handle that is no bitmap is deleted and refused (0),
    // leaving the dialog without a bitmap.
    BOOL SetBitmap(HBITMAP bitmap);
    // The bitmap resource from the module that holds it; 0 when there is none.
    BOOL SetBitmap(UINT id);
    // The picture of a bitmap resource of the program (its language module first); null when none.
    static QImage LoadBitmapResource(UINT id);
    HBITMAP GetBitmap() const { return m_hBitmap; }
    int GetBitmapWidth() const { return m_nWidth; }
    int GetBitmapHeight() const { return m_nHeight; }
    // 0 draws the bitmap at the top left; 4 also sizes the window to it (at once when one is set).
    void SetBitmapMode(int mode);
    // Always 1: the key colour's pixels are cut out of the window (on) or shown again (off).
    BOOL SetTransparency(COLORREF key, BOOL on);
    void SetDragMove(BOOL drag) { SetDragFlag(drag); }

private:
    HBITMAP m_hBitmap = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
