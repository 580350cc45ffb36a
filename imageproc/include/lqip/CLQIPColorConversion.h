#pragma once
// Conversion of an image of one colour model into another: the six working models GRAY8, GRAY16, RGB8,
// RGB16, RGBA8 and RGBA16, and the colour spaces HSI to LOGLUV (three floats per pixel, hues in radians).
// Bind a destination and a source with SetImage, then call a converter named after the source and the
// target model, or one of the six dispatchers that picks the converter from the source's model. Every
// converter returns 1 when the destination holds the converted image (re-created with the target model and
// the source's size) and 0 when the operator is unbound or the source has another model; on 0 neither image
// is touched. Conversions ignore the area of interest.

#include <lqip/lqip_export.h>
#include <lqip/CLQIPBase.h>

class LQIP_EXPORT CLQIPColorConversion : public CLQIPBase
{
public:
    CLQIPColorConversion() = default;

    // Binds both images without owning them and removes the destination's pixels. Binding one image as
    // both converts through a private copy of it. 0 when either pointer is null.
    int SetImage(CLQImage* destination, CLQImage* source, CLQGImage* mask, CRect* rect) override;
    // inPlace nonzero: the source is a private copy of `image` and `image` receives the result; otherwise
    // the result goes to a new image owned by the operator (GetDstImage). 0 when `image` is null.
    int SetImage(CLQImage* image, int inPlace, CLQGImage* mask, CRect* rect) override;

    // Dispatchers: a source of the target's own model is copied whole (palette and companions included);
    // a model the target does not accept, or an image never created, gives 0.
    int CONVERTtoGRAY8();
    int CONVERTtoGRAY16();
    int CONVERTtoRGB8();
    int CONVERTtoRGB16();
    int CONVERTtoRGBA8();
    int CONVERTtoRGBA16();

    // Gray, RGB, RGBA, CMYK and the gray images of the colour spaces. Luma is the integer
    // (307 R + 604 G + 113 B) >> 10; the gray sources to colour scale the gray value by the red, green and
    // blue factors (truncated, saturated to the channel's range).
    int GRAY1toGRAY8();
    int GRAY1toRGB8(float red, float green, float blue);
    int GRAY1toRGBA8(float red, float green, float blue);
    int GRAY2toGRAY8();
    int GRAY2toRGB8(float red, float green, float blue);
    int GRAY2toRGBA8(float red, float green, float blue);
    int GRAY3toGRAY8();
    int GRAY3toRGB8(float red, float green, float blue);
    int GRAY3toRGBA8(float red, float green, float blue);
    int GRAY4toGRAY8();
    int GRAY4toRGB8(float red, float green, float blue);
    int GRAY4toRGBA8(float red, float green, float blue);
    int GRAY5toGRAY8();
    int GRAY5toRGB8(float red, float green, float blue);
    int GRAY5toRGBA8(float red, float green, float blue);
    int GRAY6toGRAY8();
    int GRAY6toRGB8(float red, float green, float blue);
    int GRAY6toRGBA8(float red, float green, float blue);
    int GRAY7toGRAY8();
    int GRAY7toRGB8(float red, float green, float blue);
    int GRAY7toRGBA8(float red, float green, float blue);
    int GRAY8toRGB8(float red, float green, float blue);
    int GRAY8toRGBA8(float red, float green, float blue);
    int GRAY10toGRAY8();
    int GRAY10toGRAY16();
    int GRAY10toRGB8(float red, float green, float blue);
    int GRAY10toRGB16(float red, float green, float blue);
    int GRAY10toRGBA8(float red, float green, float blue);
    int GRAY10toRGBA16(float red, float green, float blue);
    int GRAY12toGRAY8();
    int GRAY12toGRAY16();
    int GRAY12toRGB8(float red, float green, float blue);
    int GRAY12toRGB16(float red, float green, float blue);
    int GRAY12toRGBA8(float red, float green, float blue);
    int GRAY12toRGBA16(float red, float green, float blue);
    int GRAY14toGRAY8();
    int GRAY14toGRAY16();
    int GRAY14toRGB8(float red, float green, float blue);
    int GRAY14toRGB16(float red, float green, float blue);
    int GRAY14toRGBA8(float red, float green, float blue);
    int GRAY14toRGBA16(float red, float green, float blue);
    int GRAY16toGRAY8();
    int GRAY16toRGB8(float red, float green, float blue);
    int GRAY16toRGB16(float red, float green, float blue);
    int GRAY16toRGBA8(float red, float green, float blue);
    int GRAY16toRGBA16(float red, float green, float blue);
    int GRAY24toGRAY8();
    int GRAY24toGRAY16();
    int GRAY24toRGB8(float red, float green, float blue);
    int GRAY24toRGB16(float red, float green, float blue);
    int GRAY24toRGBA8(float red, float green, float blue);
    int GRAY24toRGBA16(float red, float green, float blue);
    int GRAY32toGRAY8();
    int GRAY32toGRAY16();
    int GRAY32toRGB8(float red, float green, float blue);
    int GRAY32toRGB16(float red, float green, float blue);
    int GRAY32toRGBA8(float red, float green, float blue);
    int GRAY32toRGBA16(float red, float green, float blue);
    int GRAY64toGRAY8();
    int GRAY64toGRAY16();
    int GRAY64toRGB8(float red, float green, float blue);
    int GRAY64toRGB16(float red, float green, float blue);
    int GRAY64toRGBA8(float red, float green, float blue);
    int GRAY64toRGBA16(float red, float green, float blue);
    int GRAYA8toGRAY8();
    int GRAYA8toRGB8(float red, float green, float blue);
    int GRAYA8toRGBA8(float red, float green, float blue);
    int GRAYA16toGRAY8();
    int GRAYA16toGRAY16();
    int GRAYA16toRGB8(float red, float green, float blue);
    int GRAYA16toRGB16(float red, float green, float blue);
    int GRAYA16toRGBA8(float red, float green, float blue);
    int GRAYA16toRGBA16(float red, float green, float blue);
    int GRAYFtoGRAY8();
    int GRAYFtoGRAY16();
    int GRAYFtoRGB8(float red, float green, float blue);
    int GRAYFtoRGB16(float red, float green, float blue);
    int GRAYFtoRGBA8(float red, float green, float blue);
    int GRAYFtoRGBA16(float red, float green, float blue);
    int RGB1toGRAY8();
    int RGB1toRGB8();
    int RGB1toRGBA8();
    int RGB2toGRAY8();
    int RGB2toRGB8();
    int RGB2toRGBA8();
    int RGB4toGRAY8();
    int RGB4toRGB8();
    int RGB4toRGBA8();
    int RGB5toGRAY8();
    int RGB5toRGB8();
    int RGB5toRGBA8();
    int RGB565toGRAY8();
    int RGB565toRGB8();
    int RGB565toRGBA8();
    int RGB6toGRAY8();
    int RGB6toRGB8();
    int RGB6toRGBA8();
    int RGB8toGRAY8();
    int RGB8toRGBA8();
    int RGB10toGRAY8();
    int RGB10toGRAY16();
    int RGB10toRGB8();
    int RGB10toRGB16();
    int RGB10toRGBA8();
    int RGB10toRGBA16();
    int RGB12toGRAY8();
    int RGB12toGRAY16();
    int RGB12toRGB8();
    int RGB12toRGB16();
    int RGB12toRGBA8();
    int RGB12toRGBA16();
    int RGB14toGRAY8();
    int RGB14toGRAY16();
    int RGB14toRGB8();
    int RGB14toRGB16();
    int RGB14toRGBA8();
    int RGB14toRGBA16();
    int RGB16toGRAY8();
    int RGB16toGRAY16();
    int RGB16toRGB8();
    int RGB16toRGBA8();
    int RGB16toRGBA16();
    int RGBA1toGRAY8();
    int RGBA1toRGB8();
    int RGBA1toRGBA8();
    int RGBA2toGRAY8();
    int RGBA2toRGB8();
    int RGBA2toRGBA8();
    int RGBA4toGRAY8();
    int RGBA4toRGB8();
    int RGBA4toRGBA8();
    int RGBA5toGRAY8();
    int RGBA5toRGB8();
    int RGBA5toRGBA8();
    int RGBA6toGRAY8();
    int RGBA6toRGB8();
    int RGBA6toRGBA8();
    int RGBA8toGRAY8();
    int RGBA8toRGB8();
    int RGBA10toGRAY8();
    int RGBA10toGRAY16();
    int RGBA10toRGB8();
    int RGBA10toRGB16();
    int RGBA10toRGBA8();
    int RGBA10toRGBA16();
    int RGBA12toGRAY8();
    int RGBA12toGRAY16();
    int RGBA12toRGB8();
    int RGBA12toRGB16();
    int RGBA12toRGBA8();
    int RGBA12toRGBA16();
    int RGBA14toGRAY8();
    int RGBA14toGRAY16();
    int RGBA14toRGB8();
    int RGBA14toRGB16();
    int RGBA14toRGBA8();
    int RGBA14toRGBA16();
    int RGBA16toGRAY8();
    int RGBA16toGRAY16();
    int RGBA16toRGB8();
    int RGBA16toRGB16();
    int RGBA16toRGBA8();
    int CMYK8toGRAY8();
    int CMYK8toRGB8();
    int CMYK8toRGBA8();
    int CMYK16toGRAY8();
    int CMYK16toGRAY16();
    int CMYK16toRGB8();
    int CMYK16toRGB16();
    int CMYK16toRGBA8();
    int CMYK16toRGBA16();
    int HSItoGRAY8();
    int HSItoGRAY16();
    int HSVtoGRAY8();
    int HSVtoGRAY16();
    int HLStoGRAY8();
    int HLStoGRAY16();
    int YUVtoGRAY8();
    int YUVtoGRAY16();
    int YIQtoGRAY8();
    int YIQtoGRAY16();
    int YCbCrtoGRAY8();
    int YCbCrtoGRAY16();
    int LUVtoGRAY8();
    int LUVtoGRAY16();
    int LabtoGRAY8();
    int LabtoGRAY16();

    // RGB and the colour spaces HSI, HSV, HLS, YUV, YIQ, YCbCr and XYZ, LUV, Lab.
    int RGB8toHSI();
    int RGB16toHSI();
    int RGBA8toHSI();
    int RGBA16toHSI();
    int HSItoRGB8();
    int HSItoRGB16();
    int HSItoRGBA8();
    int HSItoRGBA16();
    int RGB8toHSV();
    int RGB16toHSV();
    int RGBA8toHSV();
    int RGBA16toHSV();
    int HSVtoRGB8();
    int HSVtoRGB16();
    int HSVtoRGBA8();
    int HSVtoRGBA16();
    int RGB8toHLS();
    int RGB16toHLS();
    int RGBA8toHLS();
    int RGBA16toHLS();
    int HLStoRGB8();
    int HLStoRGB16();
    int HLStoRGBA8();
    int HLStoRGBA16();
    int RGB8toYUV();
    int RGB16toYUV();
    int RGBA8toYUV();
    int RGBA16toYUV();
    int YUVtoRGB8();
    int YUVtoRGB16();
    int YUVtoRGBA8();
    int YUVtoRGBA16();
    int RGB8toYIQ();
    int RGB16toYIQ();
    int RGBA8toYIQ();
    int RGBA16toYIQ();
    int YIQtoRGB8();
    int YIQtoRGB16();
    int YIQtoRGBA8();
    int YIQtoRGBA16();
    int RGB8toYCbCr();
    int RGB16toYCbCr();
    int RGBA8toYCbCr();
    int RGBA16toYCbCr();
    int YCbCrtoRGB8();
    int YCbCrtoRGB16();
    int YCbCrtoRGBA8();
    int YCbCrtoRGBA16();
    int RGB8toXYZ();
    int RGB16toXYZ();
    int RGBA8toXYZ();
    int RGBA16toXYZ();
    int XYZtoRGB8();
    int XYZtoRGB16();
    int XYZtoRGBA8();
    int XYZtoRGBA16();
    int RGB8toLUV();
    int RGB16toLUV();
    int RGBA8toLUV();
    int RGBA16toLUV();
    int LUVtoRGB8();
    int LUVtoRGB16();
    int LUVtoRGBA8();
    int LUVtoRGBA16();
    int RGB8toLab();
    int RGB16toLab();
    int RGBA8toLab();
    int RGBA16toLab();
    int LabtoRGB8();
    int LabtoRGB16();
    int LabtoRGBA8();
    int LabtoRGBA16();

    // XYZ, LOGL and LOGLUV to gray and colour; LOGL takes red, green and blue factors as the gray sources.
    int XYZtoGRAY8();
    int XYZtoGRAY16();
    int LOGLtoRGB8(float red, float green, float blue);
    int LOGLtoRGB16(float red, float green, float blue);
    int LOGLtoRGBA8(float red, float green, float blue);
    int LOGLtoRGBA16(float red, float green, float blue);
    int LOGLtoGRAY8();
    int LOGLtoGRAY16();
    int LOGLUVtoRGB8();
    int LOGLUVtoRGB16();
    int LOGLUVtoRGBA8();
    int LOGLUVtoRGBA16();
    int LOGLUVtoGRAY8();
    int LOGLUVtoGRAY16();
    // There is no conversion from RGB to LOGLUV: these always return 0 and touch nothing.
    int RGB8toLOGLUV();
    int RGB16toLOGLUV();
    int RGBA8toLOGLUV();
    int RGBA16toLOGLUV();
    // Changes nothing and returns 0.
    int HSIAdjust(float hue, float saturation, float intensity);

    // Indexed images: palette entry i of index i; an index without an entry gives black. RGBA results
    // have alpha 0.
    int INDEX1toGRAY8();
    int INDEX1toRGB8();
    int INDEX1toRGBA8();
    int INDEX2toGRAY8();
    int INDEX2toRGB8();
    int INDEX2toRGBA8();
    int INDEX3toGRAY8();
    int INDEX3toRGB8();
    int INDEX3toRGBA8();
    int INDEX4toGRAY8();
    int INDEX4toRGB8();
    int INDEX4toRGBA8();
    int INDEX5toGRAY8();
    int INDEX5toRGB8();
    int INDEX5toRGBA8();
    int INDEX6toGRAY8();
    int INDEX6toRGB8();
    int INDEX6toRGBA8();
    int INDEX7toGRAY8();
    int INDEX7toRGB8();
    int INDEX7toRGBA8();
    int INDEX8toGRAY8();
    int INDEX8toRGB8();
    int INDEX8toRGBA8();
    int INDEX16toGRAY8();
    int INDEX16toRGB8();
    int INDEX16toRGBA8();

protected:
    // The conversions shared by the indexed models of one byte per index; run after the checks.
    void INDEX8btoGRAY8();
    void INDEX8btoRGB8();
    void INDEX8btoRGBA8();

private:
    int Run(int memberModel, int target, const float* factors = nullptr);
    int RunFactors(int memberModel, int target, float red, float green, float blue);
    int Dispatch(int target);
    void Execute(int sourceModel, int target, const float* factors);
};
