/*
 * Binds a source image, a destination image and an area of interest, a rectangle plus a byte mask,
 * for operators that read one image and write the other. Setting the images releases the previous
 * pair, stores the new one and then settles the area, in that order because clipping needs the
 * source's size. Flags record which images and AOI objects were allocated or handed over here and
 * must be deleted; the rest are borrowed and must outlive the binding. CheckImage tells whether
 * all four pieces are in place.
 */
#include <lqip/CLQIPBase.h>

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>
#include <lqdata/LQImageFormat.h>

#include <mfc/CRect.h>

#include <algorithm>

CLQIPBase::CLQIPBase(CLQImage* image, int inPlace) { CLQIPBase::SetImage(image, inPlace, nullptr, nullptr); }

// A constructor has no result to return: a refused pair leaves no images bound, which shows as
// CheckImage() answering 0.
CLQIPBase::CLQIPBase(CLQImage* destination, CLQImage* source)
{
    CLQIPBase::SetImage(destination, source, nullptr, nullptr);
}

CLQIPBase::CLQIPBase(const CLQIPBase& other) { *this = other; }

CLQIPBase& CLQIPBase::operator=(const CLQIPBase& other)
{
    if (this == &other)
        return *this;
    Remove();
    // Images and mask are shared, not duplicated: the ownership flags are 0 after Remove, so
    // whoever owns them must keep them alive while this copy is used.
    m_src = other.m_src;
    m_dst = other.m_dst;
    m_mask = other.m_mask;
    m_fullAOI = other.m_fullAOI;
    if (other.m_rect) {
        m_clipped = new CRect(*other.m_rect);
        m_rect = m_clipped;
    }
    return *this;
}

CLQIPBase::~CLQIPBase()
{
    Remove();
    delete m_clipped;
}

int CLQIPBase::SetImage(CLQImage* destination, CLQImage* source, CLQGImage* mask, CRect* rect)
{
    return Bind(destination, source, mask, rect, true);
}

int CLQIPBase::Bind(CLQImage* destination, CLQImage* source, CLQGImage* mask, CRect* rect, bool create)
{
    CleanImage();
    if (!destination || !source)
        return 0;
    // With create false an uncreated destination is bound as it stands, and the caller allocates
    // it later.
    if (!destination->IsCreated()) {
        if (create && source->IsCreated())
            destination->Create(source->GetColorModel(), source->Width(), source->Height(), 1);
    } else if (destination != source &&
               (destination->Width() != source->Width() || destination->Height() != source->Height() ||
                destination->GetColorModel() != source->GetColorModel() ||
                destination->GetDataFormat() != source->GetDataFormat())) {
        // Operators write the destination at the source's coordinates and pixel size.
        return 0;
    }
    m_src = source;
    m_dst = destination;
    SetAOI(mask, rect);
    return 1;
}

int CLQIPBase::SetImage(CLQImage* image, int inPlace, CLQGImage* mask, CRect* rect)
{
    CleanImage();
    if (!image)
        return 0;
    if (inPlace) {
        // Reading from a copy lets an operator overwrite the caller's image while the original
        // values stay readable.
        m_src = new CLQImage(*image);
        m_ownSrc = 1;
        m_dst = image;
    } else {
        m_src = image;
        m_dst = new CLQImage;
        m_ownDst = 1;
        if (image->IsCreated())
            m_dst->Create(image->GetColorModel(), image->Width(), image->Height(), 1);
    }
    SetAOI(mask, rect);
    return 1;
}

int CLQIPBase::SetImageOwnedDst(CLQImage* source, CLQImage* destination)
{
    CleanImage();
    if (!source || !destination) {
        // Ownership passes with the call, even a failing one, so the caller must not delete the
        // destination afterwards.
        delete destination;
        return 0;
    }
    m_src = source;
    m_dst = destination;
    m_ownDst = 1;
    SetAOI(nullptr, nullptr);
    return 1;
}

int CLQIPBase::SetAOI(CLQGImage* mask, CRect* rect)
{
    CleanAOI();
    if (!mask) {
        CreateAOI();
        return 1;
    }
    m_mask = mask;
    // The walk reads the source, the destination and the mask inside the rectangle: keep it inside all.
    int width = mask->Width(), height = mask->Height();
    if (m_src) {
        width = std::min(width, m_src->Width());
        height = std::min(height, m_src->Height());
    }
    CRect want = rect ? *rect : CRect(0, 0, mask->Width(), mask->Height());
    CRect clipped(std::max<int>(want.left, 0), std::max<int>(want.top, 0), std::min<int>(want.right, width),
                  std::min<int>(want.bottom, height));
    // With mask and image 100 wide, a rectangle from 120 to 150 gives left 120 and right 100;
    // right is raised to 120, so the width is 0 and never negative.
    if (clipped.right < clipped.left)
        clipped.right = clipped.left;
    if (clipped.bottom < clipped.top)
        clipped.bottom = clipped.top;
    // A rectangle that needs no clipping is borrowed; otherwise the result goes to m_clipped and
    // the caller's rectangle stays unchanged.
    if (rect && clipped == *rect) {
        m_rect = rect;
    } else {
        if (!m_clipped)
            m_clipped = new CRect;
        *m_clipped = clipped;
        m_rect = m_clipped;
    }
    return 1;
}

int CLQIPBase::CheckImage() const { return m_src && m_dst && m_rect && m_mask ? 1 : 0; }

void CLQIPBase::CleanImage()
{
    if (m_ownSrc)
        delete m_src;
    if (m_ownDst)
        delete m_dst;
    m_src = nullptr;
    m_dst = nullptr;
    m_ownSrc = 0;
    m_ownDst = 0;
}

void CLQIPBase::CleanAOI()
{
    if (m_ownAOI) {
        delete m_mask;
        delete m_rect;
        m_mask = nullptr;
        m_rect = nullptr;
        m_ownAOI = 0;
    }
    m_fullAOI = false;
}

void CLQIPBase::Remove()
{
    CleanImage();
    CleanAOI();
}

void CLQIPBase::Initialize()
{
    // Forgets the pointers without deleting anything, so it suits only an object that owns nothing
    // yet.
    m_src = nullptr;
    m_dst = nullptr;
    m_ownSrc = 0;
    m_ownDst = 0;
    m_rect = nullptr;
    m_mask = nullptr;
    m_ownAOI = 0;
    m_fullAOI = false;
}

CRect CLQIPBase::GetByteRect() const
{
    if (!m_rect || !m_src)
        return CRect();
    // Only the columns scale: at three bytes a pixel, left 10 and right 20 become 30 and 60, while
    // top and bottom stay row numbers.
    const int bytes = LQF_GetByteCount(m_src->GetDataFormat());
    return CRect(m_rect->left * bytes, m_rect->top, m_rect->right * bytes, m_rect->bottom);
}

int CLQIPBase::CreateAOI()
{
    if (!m_src || !m_src->IsCreated())
        return 0;
    CleanAOI();
    m_rect = new CRect;
    m_mask = new CLQGImage;
    m_ownAOI = 1;
    // GetAOIInfo clips the bounding box of the region to the image; without a region it sets the whole
    // mask and answers 0.
    const int result = m_src->GetAOIInfo(*m_rect, *m_mask);
    m_fullAOI = result == 0 && m_mask->IsCreated();
    return result;
}

void CLQIPBase::SetPalette()
{
    if (HasPalette())
        m_dst->SetPalette(m_src->GetPalette());
}

int CLQIPBase::HasPalette() const { return m_src && m_dst && LQF_IsIndexColorModel(m_dst->GetColorModel()); }
