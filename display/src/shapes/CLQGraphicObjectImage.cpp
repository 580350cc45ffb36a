/*
 * Implements a picture shape that keeps its own copy of a packed device-independent bitmap and
 * paints it into a box that may be rotated. m_image holds the bytes and m_bitmap the decoded form,
 * made on the first Draw; FreeImage drops both together, and each change of the bytes starts with
 * it, so a stale bitmap is not drawn. Read and Write store the bytes in an archive child element,
 * and loaded bytes pass the same check as a buffer handed to SetImage with its length.
 */
#include <lqdisplay/CLQGraphicObjectImage.h>

#include "support/LQArchiveFields.h"
#include "LQGraphicObjectSupport.h"
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqbase/CLQDIBHelper.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <gdi/GdiplusImage.h>

#include <cstring>
#include <limits>
#include <memory>

CLQGraphicObjectImage::CLQGraphicObjectImage()
{
    CLQGraphicObjectImage::Initialize();
    SetShape(LQGUID_GRAPHIC_IMAGE);
}

CLQGraphicObjectImage::CLQGraphicObjectImage(CLQGraphicObjectImage& other) : CLQGraphicObjectBox()
{
    CLQGraphicObjectImage::Initialize();
    SetShape(LQGUID_GRAPHIC_IMAGE);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectImage::CLQGraphicObjectImage(CLQGraphicObjectManager* manager) : CLQGraphicObjectBox(manager)
{
    CLQGraphicObjectImage::Initialize();
    SetShape(LQGUID_GRAPHIC_IMAGE);
}

CLQGraphicObjectBase* CLQGraphicObjectImage::GetClone() { return CloneAs<CLQGraphicObjectImage>(); }

CLQGraphicObjectImage::~CLQGraphicObjectImage() { FreeImage(); }

int CLQGraphicObjectImage::Initialize()
{
    FreeImage();
    // With inner hit testing on, a click inside the picture counts and not only one on its border;
    // a property of another type is left alone.
    if (auto* fill = dynamic_cast<CLQGraphicObjectFillProperty*>(m_property))
        fill->SetHitTestInner(1);
    return 1;
}

void CLQGraphicObjectImage::FreeImage()
{
    std::vector<BYTE>().swap(m_image);
    m_bitmap.reset();
}

void CLQGraphicObjectImage::RemoveAll()
{
    FreeImage();
    CLQGraphicObjectBox::RemoveAll();
}

int CLQGraphicObjectImage::SetImage(BITMAPINFOHEADER* header)
{
    // The old picture goes first, so a refused bitmap leaves the object empty rather than
    // unchanged.
    FreeImage();
    // The length is the header's word; one that no bitmap can have is not followed.
    const ULONGLONG bytes = header ? CLQDIBHelper::PackedDibBytes(header) : 0;
    if (!bytes)
        return 0;
    const auto* data = reinterpret_cast<const BYTE*>(header);
    m_image.assign(data, data + bytes);
    return 1;
}

int CLQGraphicObjectImage::SetImage(const void* data, ULONGLONG bytes)
{
    FreeImage();
    if (!data || !CLQDIBHelper::IsValidPackedDib(data, bytes))
        return 0;
    const ULONGLONG used = CLQDIBHelper::PackedDibBytes(static_cast<const BITMAPINFOHEADER*>(data));
    const auto* begin = static_cast<const BYTE*>(data);
    m_image.assign(begin, begin + used);
    return 1;
}

BITMAPINFOHEADER* CLQGraphicObjectImage::GetImage()
{
    // Points into m_image, so the result is valid only until the picture is replaced or freed.
    return m_image.empty() ? nullptr : reinterpret_cast<BITMAPINFOHEADER*>(m_image.data());
}

void CLQGraphicObjectImage::Draw(Gdiplus::Graphics& g, float scale)
{
    // Index 3 is read below, so at least four points are needed. GDI+ takes three corners and
    // derives the fourth, which lets a rotated box work.
    if (m_image.empty() || GetPointCount() <= 3)
        return;
    auto at = [&](int i) {
        const LQPointF p = GetPoint(i);
        return scale != 1.0f ? Gdiplus::PointF(p.X * scale, p.Y * scale) : Gdiplus::PointF(p.X, p.Y);
    };
    // Upper left, upper right, lower left.
    const Gdiplus::PointF destination[3] = {at(0), at(1), at(3)};
    // Decoded once and kept, a failed result included, so a broken picture is not decoded again on
    // each paint and the status test just skips it.
    if (!m_bitmap)
        m_bitmap.reset(Gdiplus::Bitmap::FromPackedDib(m_image.data(), m_image.size()));
    if (m_bitmap->GetLastStatus() == Gdiplus::Ok) {
        const Gdiplus::SmoothingMode smoothing = g.GetSmoothingMode();
        const Gdiplus::InterpolationMode interpolation = g.GetInterpolationMode();
        g.SetSmoothingMode(Gdiplus::SmoothingModeNone);
        g.SetInterpolationMode(Gdiplus::InterpolationModeLowQuality);
        g.DrawImage(m_bitmap.get(), destination, 3);
        g.SetSmoothingMode(smoothing);
        g.SetInterpolationMode(interpolation);
    }
    auto* fill = dynamic_cast<CLQGraphicObjectFillProperty*>(m_property);
    if (fill && fill->IsShowLine() && m_figurePath)
        DrawLine(g, scale, *m_figurePath);
}

int CLQGraphicObjectImage::Read(CLQArchiveElement* element)
{
    FreeImage();
    const int result = CLQGraphicObjectBox::Read(element);
    const CLQArchiveElement* child = element ? element->GetChild("Image") : nullptr;
    if (!result || !child)
        return 0;
    const CLQArchiveAttribute* attribute = child->GetAttribute("Image");
    // A stored object without bytes is valid and reads as an empty picture, whereas a missing
    // child element is an error.
    if (!attribute)
        return 1;
    const CLQDataCell& cell = attribute->GetData();
    int size = 0;
    // The null buffer asks for the size only; the second call fills a buffer of that size.
    if (cell.GetDataType() != LQDT_RAW || !cell.GetData(static_cast<void*>(nullptr), size) || size <= 0)
        return 0;
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    if (!cell.GetData(bytes.data(), size))
        return 0;
    return SetImage(bytes.data(), static_cast<ULONGLONG>(size));
}

int CLQGraphicObjectImage::Write(CLQArchiveElement* element)
{
    if (!CLQGraphicObjectBox::Write(element))
        return 0;
    CLQArchiveElement* child = element->AddChild("Image");
    if (!child)
        return 0;
    // The cell takes an int length, so a larger picture is left out, and so is an empty one; the
    // child element is written regardless because Read insists on it.
    if (!m_image.empty() && m_image.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max()))
        child->AddAttribute(CLQDataCell(m_image.data(), static_cast<int>(m_image.size())), "Image");
    return 1;
}

CLQGraphicObjectBase& CLQGraphicObjectImage::operator=(CLQGraphicObjectBase& other)
{
    if (this == &other)
        return *this;
    // Taken first: the base assignment frees this image and, for an image, leaves the source's alone.
    const auto* source = dynamic_cast<CLQGraphicObjectImage*>(&other);
    FreeImage();
    CLQGraphicObjectBase::operator=(other);
    if (source) {
        m_image = source->m_image;
        m_bitmap = source->m_bitmap;
    }
    return *this;
}

CLQGraphicObjectImage& CLQGraphicObjectImage::operator=(CLQGraphicObjectImage& other)
{
    // Needed because C++ would otherwise generate a memberwise assignment for two images and
    // bypass the one above.
    operator=(static_cast<CLQGraphicObjectBase&>(other));
    return *this;
}

int CLQGraphicObjectImage::OnSetCursor(const LQPointF& point)
{
    if (!IsFinished())
        return 1;
    return SetBoxCursor(point, 0);
}
