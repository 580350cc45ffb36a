/*
 * Exercises CLQIPBase, the frame that binds a source, a destination and an area of interest for an
 * operator. SetImage establishes the bindings, CheckImage tells whether they can be used, and the
 * operator then walks the clipped rectangle and mask. InvertOp is a minimal operator whose effect
 * can be counted in pixels. The tests cover in-place work, a destination owned by the frame, one
 * supplied by the caller, and an operator copied from another. They also pin what happens to the
 * caller's objects and what a refused binding leaves behind.
 */
#include <lqip/CLQIPBase.h>

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <gdi/GdiplusRegion.h>
#include <mfc/CRect.h>

#include <gtest/gtest.h>

namespace {

// The common pixel walk on 8-bit pixels: inverts what lies inside the AOI.
class InvertOp : public CLQIPBase
{
public:
    using CLQIPBase::CLQIPBase;
    // Returns 0 before writing anything if the bindings are unusable or the source is not 8-bit
    // gray. The loops do no bounds checks of their own and rely on SetImage having clipped the
    // rectangle to both image and mask.
    int Invert()
    {
        // Has to come before the accessors are dereferenced, since they return null after a
        // refused binding.
        if (!CheckImage())
            return 0;
        CLQImage* src = GetSrcImage();
        CLQImage* dst = GetDstImage();
        if (src->GetDataFormat() != LQIDF_GRAY8)
            return 0;
        // Right and bottom are exclusive, and any nonzero mask byte selects a pixel. Unselected
        // destination pixels are not written.
        const CRect& r = *GetAOIRect();
        const CLQGImage& mask = *GetAOIImage();
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (mask.GetLine(y)[x])
                    dst->GetLine(y)[x] = static_cast<BYTE>(255 - src->GetLine(y)[x]);
        return 1;
    }
    using CLQIPBase::CreateAOI;
    using CLQIPBase::HasPalette;
    using CLQIPBase::SetPalette;
};

CLQImage gray(int w, int h, BYTE value)
{
    CLQImage img;
    img.Create(LQCM_GRAY8, w, h, 0);
    img.SetAll(value);
    return img;
}

int countValue(const CLQImage& img, BYTE v)
{
    // Looks at the whole image and not just its area of interest, so a write outside the area
    // changes the count.
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            n += img.GetLine(y)[x] == v;
    return n;
}

} // namespace

TEST(CLQIPBase, InPlaceChangesEveryPixelWithoutAOI)
{
    CLQImage img = gray(7, 5, 10);
    InvertOp op;
    // The 1 asks for in-place work; with null mask and rectangle the area comes from the image
    // itself.
    ASSERT_EQ(op.SetImage(&img, 1, nullptr, nullptr), 1);
    EXPECT_EQ(op.GetDstImage(), &img);
    // The source is a separate image holding the old pixels, so writing the result does not
    // disturb what is still to be read.
    EXPECT_NE(op.GetSrcImage(), &img);
    EXPECT_EQ(op.Invert(), 1);
    EXPECT_EQ(countValue(img, 245), 35);
}

TEST(CLQIPBase, AOIRegionLimitsTheWalk)
{
    CLQImage img = gray(10, 10, 0);
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(2, 2, 6, 6));
    img.SetAOIRegion(Gdiplus::Region(ellipse));
    InvertOp op;
    ASSERT_EQ(op.SetImage(&img, 1, nullptr, nullptr), 1);
    ASSERT_EQ(op.Invert(), 1);
    EXPECT_EQ(img.GetLine(5)[5], 255);
    EXPECT_EQ(img.GetLine(2)[2], 0); // corner of the bounding box, outside the ellipse
    EXPECT_EQ(img.GetLine(0)[0], 0);
    const int inside = countValue(img, 255);
    // The ellipse has an area of about 28 pixels in a 36-pixel box. The loose limits leave room
    // for how edge pixels are assigned.
    EXPECT_GT(inside, 20);
    EXPECT_LT(inside, 36);
}

TEST(CLQIPBase, RegionPastTheImageIsClipped)
{
    CLQImage img = gray(8, 6, 0);
    img.SetAOIRect(LQRect(5, -4, 100, 7)); // reaches past the right and top edges
    InvertOp op;
    ASSERT_EQ(op.SetImage(&img, 1, nullptr, nullptr), 1);
    // LQRect takes a position and a size, CRect takes edges: x runs from 5 to 105 and y from -4 to
    // 3, clipped to 5..8 and 0..3, which is 3 x 3 = 9 pixels.
    EXPECT_EQ(*op.GetAOIRect(), CRect(5, 0, 8, 3));
    ASSERT_EQ(op.Invert(), 1);
    EXPECT_EQ(countValue(img, 255), 9);

    // A caller's rectangle larger than the image or the mask is clipped into a copy; the caller's stays.
    CLQGImage mask;
    // The mask is smaller than the 8 x 6 image, so it decides the clipped rectangle and 4 x 4 = 16
    // pixels change.
    mask.Create(4, 4, 0);
    mask.SetAll(static_cast<BYTE>(1));
    CRect big(-2, -2, 50, 50);
    CLQImage img2 = gray(8, 6, 0);
    ASSERT_EQ(op.SetImage(&img2, 1, &mask, &big), 1);
    EXPECT_EQ(op.GetAOIImage(), &mask);
    EXPECT_EQ(*op.GetAOIRect(), CRect(0, 0, 4, 4));
    EXPECT_EQ(big, CRect(-2, -2, 50, 50));
    ASSERT_EQ(op.Invert(), 1);
    EXPECT_EQ(countValue(img2, 255), 16);

    CRect inside(1, 1, 3, 3);
    ASSERT_EQ(op.SetImage(&img2, 1, &mask, &inside), 1);
    // A rectangle that already fits is used through the caller's pointer without a copy, so it has
    // to stay alive while the operator uses it.
    EXPECT_EQ(op.GetAOIRect(), &inside);
}

TEST(CLQIPBase, OwnedDestinationAndCallersImages)
{
    CLQImage img = gray(4, 3, 1);
    {
        InvertOp op;
        // With 0 the frame makes and owns the destination; it lives until the next binding or the
        // end of the operator.
        ASSERT_EQ(op.SetImage(&img, 0, nullptr, nullptr), 1);
        ASSERT_EQ(op.Invert(), 1);
        EXPECT_EQ(img.GetLine(0)[0], 1); // source unchanged
        CLQImage* dst = op.GetDstImage();
        EXPECT_EQ(dst->GetLine(0)[0], 254);
        EXPECT_EQ(dst->GetColorModel(), LQCM_GRAY8);
        // Rebinding frees what the frame made, never the caller's images.
        CLQImage other = gray(4, 3, 2);
        // After this call dst points to a freed image and must not be used.
        ASSERT_EQ(op.SetImage(&other, 0, nullptr, nullptr), 1);
        EXPECT_TRUE(img.IsCreated());
    }
    EXPECT_TRUE(img.IsCreated());
}

TEST(CLQIPBase, CallersDestination)
{
    CLQImage src = gray(5, 4, 3);
    CLQImage empty;
    InvertOp op;
    // A destination without pixels is created with the size and colour model of the source.
    ASSERT_EQ(op.SetImage(&empty, &src, nullptr, nullptr), 1);
    EXPECT_EQ(empty.Width(), 5);
    EXPECT_EQ(empty.GetColorModel(), LQCM_GRAY8);
    EXPECT_EQ(countValue(empty, 0), 20); // zero-filled before any operator runs

    struct Row
    {
        int model, width, height;
    };
    // Same model but too narrow, same model but too low, then the right size with a different
    // model: an existing destination is neither resized nor converted.
    const Row refused[] = {{LQCM_GRAY8, 4, 4}, {LQCM_GRAY8, 5, 3}, {LQCM_INDEX8, 5, 4}, {LQCM_RGB8, 5, 4}};
    for (const Row& r : refused) {
        SCOPED_TRACE(r.model);
        CLQImage dst;
        dst.Create(r.model, r.width, r.height, 1);
        EXPECT_EQ(op.SetImage(&dst, &src, nullptr, nullptr), 0);
        // The refusal also drops the earlier successful binding, so Invert cannot run on the
        // images bound before.
        EXPECT_EQ(op.GetDstImage(), nullptr);
        EXPECT_EQ(op.Invert(), 0);
    }
    EXPECT_EQ(op.SetImage(nullptr, &src, nullptr, nullptr), 0);
    EXPECT_EQ(op.SetImage(static_cast<CLQImage*>(nullptr), 1, nullptr, nullptr), 0);
    EXPECT_EQ(op.CheckImage(), 0);
}

TEST(CLQIPBase, UnsupportedFormatWritesNothing)
{
    CLQImage rgb;
    rgb.Create(LQCM_RGB8, 3, 3, 0);
    rgb.SetAll(static_cast<BYTE>(5));
    // The constructor binds in place, as SetImage with 1 does.
    InvertOp op(&rgb, 1);
    EXPECT_EQ(op.Invert(), 0);
    EXPECT_EQ(rgb.GetLine(1)[1], 5);

    CLQImage none;
    InvertOp unbound(&none, 1); // no pixels: no AOI, nothing touched
    EXPECT_EQ(unbound.GetAOIRect(), nullptr);
    EXPECT_EQ(unbound.Invert(), 0);
}

TEST(CLQIPBase, ByteRectPaletteAndCopies)
{
    CLQImage rgb;
    rgb.Create(LQCM_RGB8, 30, 5, 1);
    CLQGImage mask;
    mask.Create(30, 5, 1);
    CRect r(10, 0, 20, 5);
    InvertOp op;
    op.SetImage(&rgb, 0, &mask, &r);
    // Horizontal edges are in bytes: at 3 bytes per pixel, columns 10 and 20 become 30 and 60.
    const CRect b = op.GetByteRect();
    EXPECT_EQ(b.left, 30);
    EXPECT_EQ(b.right, 60);

    CLQImage idx;
    idx.Create(LQCM_INDEX8, 2, 2, 1);
    idx.GetPalette().Create(4);
    idx.GetPalette().SetGrayPalette();
    InvertOp pal(&idx, 0);
    EXPECT_EQ(pal.HasPalette(), 1);
    // Gives the destination made by the frame the four-entry palette of the source.
    pal.SetPalette();
    EXPECT_EQ(pal.GetDstImage()->GetPalette().GetPaletteNum(), 4);

    InvertOp copy(pal); // shares the bindings, owns nothing
    EXPECT_EQ(copy.GetDstImage(), pal.GetDstImage());
    // If the copy released the shared destination here, pal would be left with a dangling pointer
    // and free it again.
    copy.Remove();
    EXPECT_TRUE(pal.GetDstImage()->IsCreated());
}
