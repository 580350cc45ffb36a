#pragma once
// Colour models of images. The value fixes the storage format of the buffer, the model's text and its
// channels. Gray-with-alpha models store a gray sample followed by its alpha sample in one pixel word:
// GRAYA8 as a 16-bit pixel (format 1), GRAYA16 as a 32-bit pixel (format 5).

#include <lqdata/lqdata_export.h>

#include <mfc/CString.h>

class CLQIntArray;
class CLQStringArray;

enum LQColorModel : int
{
    LQCM_NONE = -1,
    LQCM_GRAY1 = 1, // "BITMAP"
    LQCM_GRAY2 = 2,
    LQCM_GRAY3 = 3,
    LQCM_GRAY4 = 4,
    LQCM_GRAY5 = 5,
    LQCM_GRAY6 = 6,
    LQCM_GRAY7 = 7,
    LQCM_GRAY8 = 8,
    LQCM_GRAY10 = 9,
    LQCM_GRAY12 = 10,
    LQCM_GRAY14 = 11,
    LQCM_GRAY16 = 12,
    LQCM_GRAY24 = 13,
    LQCM_GRAY32 = 14,
    LQCM_GRAY64 = 15,
    LQCM_GRAYA8 = 16,
    LQCM_GRAYA16 = 17,
    LQCM_GRAYF = 18,
    LQCM_INDEX1 = 50,
    LQCM_INDEX2 = 51,
    LQCM_INDEX3 = 52,
    LQCM_INDEX4 = 53,
    LQCM_INDEX5 = 54,
    LQCM_INDEX6 = 55,
    LQCM_INDEX7 = 56,
    LQCM_INDEX8 = 57,
    LQCM_INDEX16 = 58,
    LQCM_RGB1 = 100,
    LQCM_RGB2 = 101,
    LQCM_RGB4 = 102,
    LQCM_RGB5 = 103,
    LQCM_RGB565 = 104,
    LQCM_RGB6 = 105,
    LQCM_RGB8 = 106,
    LQCM_RGB10 = 107,
    LQCM_RGB12 = 108,
    LQCM_RGB14 = 109,
    LQCM_RGB16 = 110,
    LQCM_RGBA1 = 150,
    LQCM_RGBA2 = 151,
    LQCM_RGBA4 = 152,
    LQCM_RGBA5 = 153,
    LQCM_RGBA6 = 154,
    LQCM_RGBA8 = 155,
    LQCM_RGBA10 = 156,
    LQCM_RGBA12 = 157,
    LQCM_RGBA14 = 158,
    LQCM_RGBA16 = 159,
    LQCM_CMYK8 = 200,
    LQCM_CMYK16 = 201,
    LQCM_HSI = 202,
    LQCM_HSV = 203,
    LQCM_HLS = 204,
    LQCM_YUV = 205,
    LQCM_YIQ = 206,
    LQCM_YCbCr = 207,
    LQCM_XYZ = 208,
    LQCM_LUV = 209,
    LQCM_Lab = 210,
    LQCM_LOGL = 211,
    LQCM_LOGL2 = 212,
    LQCM_LOGLUV = 213,
    LQCM_LOGLUV2 = 214,
    LQCM_R8 = 500,
    LQCM_G8 = 501,
    LQCM_B8 = 502,
    LQCM_A8 = 503,
    LQCM_R16 = 504,
    LQCM_G16 = 505,
    LQCM_B16 = 506,
    LQCM_A16 = 507,
    LQCM_C8 = 550,
    LQCM_M8 = 551,
    LQCM_Y8 = 552,
    LQCM_K8 = 553,
    LQCM_C16 = 554,
    LQCM_M16 = 555,
    LQCM_Y16 = 556,
    LQCM_K16 = 557,
    LQCM_HSI_H = 560,
    LQCM_HSV_H = 570,
    LQCM_HLS_H = 580,
    LQCM_YUV_Y = 590,
    LQCM_YIQ_Y = 600,
    LQCM_YCbCr_Y = 610,
    LQCM_XYZ_X = 620,
    LQCM_LUV_L = 630,
    LQCM_Lab_L = 640,
    LQCM_LOGLUV_L = 650,
};

// Text of a colour model; "NONE" for any other value.
LQDATA_EXPORT CString LQF_GetColorModel(int model);
// Storage format (LQIDataFormat) of a colour model; -1 for a value that has none.
LQDATA_EXPORT int LQF_GetColorModelDataFormat(int model);
// Empties the array, then appends the channel models in memory order (blue first).
LQDATA_EXPORT void LQF_GetChannelModel(int model, CLQIntArray& channels);
// Empties the array, then appends the channel texts in memory order.
LQDATA_EXPORT void LQF_GetChannelString(int model, CLQStringArray& channels);
// 1 for the indexed models 50 to 58.
LQDATA_EXPORT int LQF_IsIndexColorModel(int model);
