#pragma once
// The skinned dialog and hover button of the settings dialog, private to this plug-in (it links no
// user-interface manager): a background bitmap in one of five modes, one colour of it made the
// window's mask, moved by dragging anywhere in its client area; a button drawing one of the four
// slices of its bitmap (normal, pointer over it, pressed, disabled).

#include <mfcwnd/CDialog.h>

#include <QColor>
#include <QPixmap>

namespace gvcamfhd {

class CSkinDialog : public CDialog
{
public:
    enum BackgroundMode
    {
        Normal,
        Tile,
        Center,
        Stretch,
        Resize, // normal, the window sized to the bitmap
    };

    using CDialog::CDialog;

    void SetBitmap(const QPixmap& bitmap, BackgroundMode mode);
    // The parts of the window in that colour are cut out of it.
    void SetTransparentColor(const QColor& color);
    void EnableEasyMove(bool enable) { m_easyMove = enable; }
    bool IsEasyMove() const { return m_easyMove; }
    const QPixmap& Bitmap() const { return m_bitmap; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void UpdateMask();

    QPixmap m_bitmap;
    BackgroundMode m_mode = Normal;
    QColor m_transparent;
    bool m_easyMove = false;
    bool m_dragging = false;
    QPoint m_grip; // where the drag started, client coordinates
};

class CHoverButton : public CWnd
{
public:
    // Sizes the button to one slice.
    void SetBitmap(const QPixmap& bitmap);
    bool IsHovering() const { return m_hover; }
    // 0 normal, 1 pointer over it, 2 pressed, 3 disabled.
    int CurrentSlice() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap m_bitmap;
    bool m_hover = false;
    bool m_pressed = false;
};

} // namespace gvcamfhd
