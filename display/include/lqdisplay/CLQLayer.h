#pragma once
// One image layer of a display window: an image of any colour model placed at a start point in
// canvas pixels, with an optional 8-bit mask, a name and a show flag.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQPoint.h>
#include <lqdata/LQRect.h>
#include <lqdata/LQSize.h>

#include <lqbase/LQStatus.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class LQDISPLAY_EXPORT CLQLayer
{
public:
    enum LQLayer_Type
    {
        LQLAYER_TYPE_DEFAULT = 0,
    };

    CLQLayer();
    CLQLayer(const CLQLayer& other);
    CLQLayer& operator=(const CLQLayer& other);
    virtual ~CLQLayer();

    // Draws the layer into a 32-bit destination that represents rect (image pixels): converted, or
    // with the apply-mask flag blended by the mask (a masked layer only raises destination values).
    virtual void DrawLayer(CLQImage& destination, LQRect& rect);
    virtual LQStatus Read(CLQArchiveElement* element);
    virtual LQStatus Write(CLQArchiveElement* element);

    CLQImage& GetImage() { return m_image; }
    // Copies the image and gives it a new zero mask (made when first asked for: a layer drawn without
    // its mask never holds one).
    void SetImage(CLQImage& image);
    CLQImage& GetMask();
    void SetMask(CLQImage& mask) { m_mask = mask; }
    // A zero-filled 8-bit grey mask of the image's size.
    void CreateMask();
    void Remove();

    void SetName(const CString& name) { m_name = name; }
    CString GetName() const { return m_name; }
    void Show(int show) { m_show = show; }
    int IsShow() const { return m_show; }
    void SetApplyMask(int apply) { m_applyMask = apply; }
    int IsApplyMask() const { return m_applyMask; }
    void SetLayerType(LQLayer_Type type) { m_type = type; }
    LQLayer_Type GetLayerType() const { return m_type; }
    LQPoint GetStartPoint() const { return m_startPoint; }
    void SetStartPoint(const LQPoint& p) { m_startPoint = p; }
    void MoveTo(const LQSize& offset);
    // Start point and image size.
    LQRect GetBoundRect() const;

    // Mask bytes of the bounds inside rect into out (one byte a pixel, relative to rect's origin).
    LQStatus CopyMask(CLQImage& out, LQRect rect);
    LQStatus CopySelectionMask(CLQImage&, LQRect) { return 1; }
    LQStatus CropLayer(LQRect) { return 1; }
    // Converts the layer into a 32-bit destination representing rect; 0 without overlap, when the
    // overlap does not fit either image, or for a colour model without a conversion.
    LQStatus CopyImage(CLQImage& destination, LQRect rect);

private:
    // The overlap of the bounds and rect, checked to fit the destination and the layer image.
    bool Overlap(const CLQImage& destination, const LQRect& rect, LQRect& overlap) const;

    LQPoint m_startPoint;
    int m_blendVector = 100;
    int m_lock = 0;
    CString m_name;
    int m_show = 1;
    LQLayer_Type m_type = LQLAYER_TYPE_DEFAULT;
    CLQImage m_image;
    int m_applyMask = 0;
    CLQImage m_mask;
};
