#pragma once
// Base of every image operator: binds a source, a destination (the caller's, one the frame creates and
// owns, or the caller's image itself when working in place) and an area of interest made of a rectangle
// (left, top inclusive; right, bottom exclusive; source pixel coordinates, y down from the top row) and an
// 8-bit mask (nonzero inside). Operators return 1 when done and 0 when unbound or unsupported.

#include <lqip/lqip_export.h>

class CLQGImage;
class CLQImage;
class CRect;

class LQIP_EXPORT CLQIPBase
{
public:
    CLQIPBase() = default;
    CLQIPBase(CLQImage* image, int inPlace);
    CLQIPBase(CLQImage* destination, CLQImage* source);
    // A copy binds the same images and AOI but owns nothing; it must not outlive the copied operator's
    // owned images.
    CLQIPBase(const CLQIPBase& other);
    CLQIPBase& operator=(const CLQIPBase& other);
    virtual ~CLQIPBase();

    // Binds both images without owning them. An empty destination is created with the source's colour
    // model and size (zero-filled); a destination with pixels of another size or colour model is refused
    // (0, nothing bound). 0 also when either pointer is null.
    virtual int SetImage(CLQImage* destination, CLQImage* source, CLQGImage* mask, CRect* rect);
    // In place: the source is an owned copy of `image` and the destination `image` itself. Otherwise the
    // source is `image` and the destination a new owned zero-filled image of its model and size.
    virtual int SetImage(CLQImage* image, int inPlace, CLQGImage* mask, CRect* rect);
    // A caller's mask with its rectangle, neither owned; the rectangle is clipped to the source and the
    // mask. A null mask derives the AOI from the source. Always 1.
    virtual int SetAOI(CLQGImage* mask, CRect* rect);

    CLQImage* GetSrcImage() const { return m_src; }
    CLQImage* GetDstImage() const { return m_dst; }
    CRect* GetAOIRect() const { return m_rect; }
    CLQGImage* GetAOIImage() const { return m_mask; }
    // True when the mask is known to be set at every pixel of the rectangle (the AOI was derived from a
    // source without a region), so that a walk may skip reading it.
    bool IsAOIFull() const { return m_fullAOI; }

    // 1 when source and destination are bound and an AOI is bound (none is derived from a source without
    // pixels, so operators then touch nothing).
    int CheckImage() const;
    void CleanImage();
    void CleanAOI();
    void Remove();
    // Forgets every member without releasing anything.
    void Initialize();
    // The AOI rectangle with left and right multiplied by the bytes per pixel of the source's format
    // (12 for the 96-bit float format); empty when unbound.
    CRect GetByteRect() const;

protected:
    // SetImage(destination, source, ...) with `create` false leaves an empty destination empty, for
    // operators that create the destination in a format of their own.
    int Bind(CLQImage* destination, CLQImage* source, CLQGImage* mask, CRect* rect, bool create);
    int CreateAOI();
    void SetPalette();
    int HasPalette() const;
    // Binds `source` (not owned) with a destination that the frame takes over, for operators whose
    // result differs from the source in size or colour model; the AOI is derived from the source.
    int SetImageOwnedDst(CLQImage* source, CLQImage* destination);

private:
    CLQImage* m_src = nullptr;
    CLQImage* m_dst = nullptr;
    int m_ownSrc = 0;
    int m_ownDst = 0;
    CRect* m_rect = nullptr;
    CLQGImage* m_mask = nullptr;
    int m_ownAOI = 0;
    bool m_fullAOI = false;
    // A caller's rectangle reaching outside the image is clipped into this copy; the caller's stays as is.
    CRect* m_clipped = nullptr;
};
