#pragma once
// A static that shows one image of an image list or one part of a split bitmap scaled to the control,
// with colours, a growing font and a tooltip.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQResizeFont.h>
#include <lquiex/CLQSplitBitmap.h>

#include <mfc/CImageList.h>

#include <mfcwnd/CStatic.h>
#include <mfcwnd/CToolTipCtrl.h>

#include <memory>

class StaticDecoration;

class LQUIEX_EXPORT CLQSplitStatic : public CStatic, public CLQResizeFont, public CLQSplitBitmap
{
    DECLARE_DYNAMIC(CLQSplitStatic)

public:
    CLQSplitStatic();
    ~CLQSplitStatic() override;

    // Keeps a copy of the list's images (null or an empty list: none) and repaints. An image of the list
    // at the current index is shown in place of the split bitmap.
    void SetImageList(CImageList* list);
    // The bitmap resource cut into parts of partWidth x partHeight (-1: the bitmap's own width or
    // height). FALSE for a part width of 0, which has no parts.
    BOOL SetBitmap(UINT id, int partWidth, int partHeight);
    // The bitmap as one part of its full size.
    BOOL SetBitmap(HBITMAP bitmap);
    void SetBitmapIndex(UINT index);
    UINT GetBitmapIndex() const { return m_index; }
    void SetBKColor(COLORREF colour, BOOL redraw = TRUE);
    void SetTextColor(COLORREF colour, BOOL redraw = TRUE);
    void SetTipText(UINT id);
    void SetTipText(const char* text);
    void EnableToolTips(BOOL enable);
    CToolTipCtrl* GetToolTipCtrl();

    BOOL CtlColor(CtlColors& colors) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void paintEvent(QPaintEvent* e) override;

private:
    std::unique_ptr<StaticDecoration> m_decoration;
    CImageList m_imageList;
    UINT m_index = 0;
    COLORREF m_background = 0xFFFFFFFF;
    COLORREF m_text = 0xFFFFFFFF;
};
