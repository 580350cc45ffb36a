#pragma once
// Page "이미지 영역" of the report manager: the part of the image the sheet receives, chosen with a frame
// of eight handles over the image fitted into the page.

#include <gdi/GdiObject.h>
#include <mfc/CPoint.h>
#include <mfc/CRect.h>
#include <win32/Types.h>

#include <QWidget>

class QCheckBox;

class CImageCropPage : public QWidget
{
public:
    static constexpr int kTemplateId = 5005;
    static constexpr int kNoHandle = -1;
    static constexpr int kInside = 8;
    // The size of the image page without an image.
    static constexpr int kDefaultWidth = 640;
    static constexpr int kDefaultHeight = 480;

    explicit CImageCropPage(QWidget* parent = nullptr);

    void SetImage(HBITMAP image) { m_hImage = image; }
    void OnInitDialog();
    void OnSetActive();
    void OnKillActive() { m_bInitialised = 1; }
    // Stores "Select All" and the selection.
    void OnOK();
    void OnSelectAllClicked();

    // The selection clipped to the frame, in image pixels from the image's top-left corner.
    CRect GetImageAreaRect() const;
    // 0..7 a handle (top-left clockwise to left-middle), 8 the inside, -1 nothing.
    int HandleAt(CPoint point) const;
    CPoint HandlePoint(int index) const;

    CRect m_rcFrame;
    CRect m_rcSelection;
    int m_bInitialised = 0;
    QCheckBox* SelectAllBox() const { return m_selectAll; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The frame and the selection from the page's size and the stored values.
    void Layout(bool storeFrame);
    CSize ImageSize() const;
    void UpdateCursor(int handle);

    bool m_bDragging = false;
    int m_nHandle = kNoHandle;
    CPoint m_ptLast;
    HBITMAP m_hImage = nullptr;
    QCheckBox* m_selectAll;
};
