#pragma once
// The skinned windows of the camera family (also used by the main program): a dialog painted from a
// bitmap, frameless where the skin's key colour is, dragged by its client area; buttons from strips of
// four state pictures; statics that paint on their parent's pixels.

#include <lquimanager/CHoverButton.h>
#include <lquimanager/CTransparentStatic.h>
#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

#include <QPixmap>

class LQUIMANAGER_EXPORT CLQSkinDialog : public CDialog
{
public:
    enum DrawMode
    {
        Plain = 0,
        Tiled = 1,
        Centred = 2,
        Stretched = 3,
        PlainResized = 4, // the window takes the bitmap's size
    };

    CLQSkinDialog(UINT templateId, CWnd* parent = nullptr);

    // 1: a left click anywhere in the client area drags the window.
    void SetDragFlag(BOOL drag) { m_bDrag = drag; }
    BOOL GetDragFlag() const { return m_bDrag; }
    // FALSE when the bitmap cannot be loaded (the previous skin stays).
    BOOL SetBitmap(UINT id);
    // The skin itself; a null picture leaves the window without one.
    void SetSkin(const QPixmap& skin);
    void SetDrawMode(int mode);
    int GetDrawMode() const { return m_nDrawMode; }
    // The skin's pixels of this colour become holes in the window; FALSE without a skin.
    BOOL SetTransparentColor(COLORREF colour);
    // On: the key colour's pixels of this and every later skin become holes (the window loses its frame).
    // Off: the whole window shows again.
    void SetKeyColor(COLORREF colour, BOOL on);
    BOOL IsKeyed() const { return m_bKeyed; }
    const QPixmap& GetSkin() const { return m_skin; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void ApplyMask();

    QPixmap m_skin;
    int m_nDrawMode = Plain;
    BOOL m_bDrag = FALSE;
    BOOL m_bKeyed = FALSE;
    COLORREF m_key = 0;
};
