/*
 * Maps colour model numbers to a display text, a data format number and a list of channels. Text
 * and format come straight from kModels. Channels take a second path: channelsOf covers the gray,
 * index, RGB and CMYK ranges, kSpaces covers the colour spaces, and the two channel functions
 * handle 211 and 212 themselves. The tables are constant, so the functions share no changing
 * state. A new model may need an entry in more than one of these places.
 */
#include <lqdata/LQColorModel.h>

#include <lqdata/CLQIntArray.h>
#include <lqdata/CLQStringArray.h>

namespace {

struct ModelInfo
{
    int model;
    // A label, not a key: models 8 and 15 both read "Gray 8 byte", so a text cannot be turned back
    // into a model.
    const char* text;
    int format;
};

// One row per model, in value order.
constexpr ModelInfo kModels[] = {
    {1, "BITMAP", 0},
    {2, "Gray 2 bit", 0},
    {3, "Gray 3 bit", 0},
    {4, "Gray 4 bit", 0},
    {5, "Gray 5 bit", 0},
    {6, "Gray 6 bit", 0},
    {7, "Gray 7 bit", 0},
    {8, "Gray 8 byte", 0},
    {9, "Gray 10 bit", 1},
    {10, "Gray 12 bit", 1},
    {11, "Gray 14 bit", 1},
    {12, "Gray 2 byte", 1},
    {13, "Gray 3 byte", 2},
    {14, "Gray 4 byte", 5},
    {15, "Gray 8 byte", 9},
    // Gray sample and alpha sample share one pixel word, so the pixel size is what converters read.
    {16, "Gray Alpha 2 byte", 1},
    {17, "Gray Alpha 4 byte", 5},
    {18, "Gray Float 4 byte", 6},
    {50, "Index 1 bit", 0},
    {51, "Index 2 bit", 0},
    {52, "Index 3 bit", 0},
    {53, "Index 4 bit", 0},
    {54, "Index 5 bit", 0},
    {55, "Index 6 bit", 0},
    {56, "Index 7 bit", 0},
    {57, "Index 1 byte", 0},
    {58, "Index 2 byte", 1},
    {100, "XRGB 4 bit (1)111", 3},
    {101, "XRGB 1 byte (2)222", 3},
    {102, "XRGB 2 byte (4)444", 3},
    {103, "XRGB 2 byte (1)555", 3},
    {104, "RGB 2 byte 565", 3},
    {105, "RGB 3 byte 666", 3},
    {106, "RGB 3 byte", 3},
    {107, "XRGB 4 byte (2)101010", 7},
    {108, "XRGB 5 byte (4)121212", 7},
    {109, "XRGB 6byte (6)141414", 7},
    {110, "RGB 6 byte", 7},
    {150, "ARGB 4 bit (1)111", 4},
    {151, "ARGB 1 byte (2)222", 4},
    {152, "ARGB 2 byte (4)444", 4},
    {153, "ARGB 2 byte (1)555", 4},
    {154, "ARGB 3 byte (6)666", 4},
    {155, "ARGB 4 byte", 4},
    {156, "ARGB 4 byte (2)101010", 8},
    {157, "ARGB 5 byte (4)121212", 8},
    {158, "ARGB 6 byte (6)141414", 8},
    {159, "ARGB 8 byte", 8},
    {200, "CMYK 4 byte", 4},
    {201, "CMYK 8 byte", 8},
    {202, "HSI 6 byte", 10},
    {203, "HSV 6 byte", 10},
    {204, "HLS 6 byte", 10},
    {205, "YUV 6 byte", 10},
    {206, "YIQ 6 byte", 10},
    {207, "YCbCr 6 byte", 10},
    {208, "XYZ 6 byte", 10},
    {209, "LUV 6 byte", 10},
    {210, "Lab 6 byte", 10},
    {211, "Luminance 4 byte", 6},
    {212, "Luminance 4 byte", 6},
    {213, "LOGLUV 12 byte", 10},
    {214, "LOGLUV 12 byte", 10},
    {500, "R 1 byte", 0},
    {501, "G 1 byte", 0},
    {502, "B 1 byte", 0},
    {503, "A 1 byte", 0},
    {504, "R 16 byte", 1},
    {505, "G 16 byte", 1},
    {506, "B 16 byte", 1},
    {507, "A 16 byte", 1},
    {550, "C 1 byte", 0},
    {551, "M 1 byte", 0},
    {552, "Y 1 byte", 0},
    {553, "K 1 byte", 0},
    {554, "C 16 byte", 1},
    {555, "M 16 byte", 1},
    {556, "Y 16 byte", 1},
    {557, "K 16 byte", 1},
    {560, "HSI_H 3 byte", 6},
    {561, "HSI_S 3 byte", 6},
    {562, "HSI_I 3 byte", 6},
    {570, "HSV_H 3 byte", 6},
    {571, "HSV_S 3 byte", 6},
    {572, "HSV_V 3 byte", 6},
    {580, "HLS_H 3 byte", 6},
    {581, "HLS_L 3 byte", 6},
    {582, "HLS_S 3 byte", 6},
    {590, "YUV_Y 3 byte", 6},
    {591, "YUV_U 3 byte", 6},
    {592, "YUV_V 3 byte", 6},
    {600, "YIQ_Y 3 byte", 6},
    {601, "YIQ_I 3 byte", 6},
    {602, "YIQ_Q 3 byte", 6},
    {610, "YCbCr_Y 3 byte", 6},
    {611, "YCbCr_Cb 3 byte", 6},
    {612, "YCbCr_Cr 3 byte", 6},
    {620, "XYZ_X 3 byte", 6},
    {621, "XYZ_Y 3 byte", 6},
    {622, "XYZ_Z 3 byte", 6},
    {630, "LUV_L 3 byte", 6},
    {631, "LUV_U 3 byte", 6},
    {632, "LUV_V 3 byte", 6},
    {640, "Lab_L 3 byte", 6},
    {641, "Lab_a 3 byte", 6},
    {642, "Lab_b 3 byte", 6},
    {650, "LOGLUV_L 3 byte", 6},
    {651, "LOGLUV_U 3 byte", 6},
    {652, "LOGLUV_V 3 byte", 6},
};

// Scans from the start, so the gaps in the numbering, such as 19 to 49, give null and callers must
// test for it. The result points into static data and stays valid.
const ModelInfo* find(int model)
{
    for (const ModelInfo& m : kModels)
        if (m.model == model)
            return &m;
    return nullptr;
}

// Only the first count entries mean anything, and models[i] belongs with texts[i].
struct Channels
{
    int count = 0;
    int models[4] = {};
    const char* texts[4] = {};
};

// Blue comes first, in step with the order 502, 501, 500, 503 that channelsOf passes;
// three-channel models stop before the alpha text.
const char* const kRgb[] = {"RGB - B", "RGB - G", "RGB - R", "RGB - A"};
const char* const kCmyk[] = {"CMYK - C", "CMYK - M", "CMYK - Y", "CMYK - K"};

// Copies just count entries, so the zeros passed for unused models are dropped and texts needs no
// more than count pointers, as with the one-entry gray array. The count must not exceed 4, the
// size of the arrays.
void fill(Channels& out, int count, int m0, int m1, int m2, int m3, const char* const* texts)
{
    const int models[4] = {m0, m1, m2, m3};
    out.count = count;
    for (int i = 0; i < count; ++i) {
        out.models[i] = models[i];
        out.texts[i] = texts[i];
    }
}

// Returns false and leaves out untouched for models outside these ranges, among them the colour
// spaces and the single-channel models from 500 up. Index models report blue, green and red like
// the RGB models, not one index channel. The range picks the channel depth: 155 gives 502, 501,
// 500, 503, while 159 gives 506, 505, 504, 507.
bool channelsOf(int model, Channels& out)
{
    static const char* const gray[] = {"Gray"};
    // Every gray model reports the same single channel, model 8, whatever its own depth and even
    // if it carries alpha.
    if (model >= 1 && model <= 18)
        fill(out, 1, 8, 0, 0, 0, gray);
    else if ((model >= 50 && model <= 58) || (model >= 100 && model <= 106))
        fill(out, 3, 502, 501, 500, 0, kRgb);
    else if (model >= 107 && model <= 110)
        fill(out, 3, 506, 505, 504, 0, kRgb);
    else if (model >= 150 && model <= 155)
        fill(out, 4, 502, 501, 500, 503, kRgb);
    else if (model >= 156 && model <= 159)
        fill(out, 4, 506, 505, 504, 507, kRgb);
    else if (model == 200)
        fill(out, 4, 550, 551, 552, 553, kCmyk);
    else if (model == 201)
        fill(out, 4, 554, 555, 556, 557, kCmyk);
    else
        return false;
    return true;
}

// Colour spaces 202-210 and 213/214: three float channels named by the space.
struct SpaceInfo
{
    int model;
    // The other two channels must follow this number directly: model 205 starts at 590, so its
    // channels are 590, 591 and 592. Models 213 and 214 share the group at 650.
    int firstChannel;
    const char* texts[3];
};

constexpr SpaceInfo kSpaces[] = {
    {202, 560, {"HSI - H", "HSI - S", "HSI - I"}},
    {203, 570, {"HSV - H", "HSV - S", "HSV - V"}},
    {204, 580, {"HLS - H", "HLS - L", "HLS - S"}},
    {205, 590, {"YUV - Y", "YUV - U", "YUV - V"}},
    {206, 600, {"YIQ - Y", "YIQ - I", "YIQ - Q"}},
    {207, 610, {"YCbCr - Y", "YCbCr - Cb", "YCbCr - Cr"}},
    {208, 620, {"XYZ - X", "XYZ - Y", "XYZ - Z"}},
    {209, 630, {"LUV - L", "LUV - U", "LUV - V"}},
    {210, 640, {"Lab - L", "Lab - a", "Lab - b"}},
    {213, 650, {"LOGLUV - L", "LOGLUV - U", "LOGLUV - V"}},
    {214, 650, {"LOGLUV - L", "LOGLUV - U", "LOGLUV - V"}},
};

const SpaceInfo* findSpace(int model)
{
    for (const SpaceInfo& s : kSpaces)
        if (s.model == model)
            return &s;
    return nullptr;
}

} // namespace

CString LQF_GetColorModel(int model)
{
    const ModelInfo* m = find(model);
    return CString(m ? m->text : "NONE");
}

// Unknown models give -1 because 0 is a real format.
int LQF_GetColorModelDataFormat(int model)
{
    const ModelInfo* m = find(model);
    return m ? m->format : -1;
}

// Empties the list first, so an unknown model, or one that is itself a single channel such as 500,
// ends with no entries. Entry i pairs with text i from LQF_GetChannelString, which makes the same
// tests in the same order, so the two must change together.
void LQF_GetChannelModel(int model, CLQIntArray& channels)
{
    channels.RemoveAll();
    Channels c;
    if (channelsOf(model, c)) {
        for (int i = 0; i < c.count; ++i)
            channels.Add(c.models[i]);
    } else if (const SpaceInfo* s = findSpace(model)) {
        for (int i = 0; i < 3; ++i)
            channels.Add(s->firstChannel + i);
    } else if (model == 211 || model == 212) {
        // A luminance model has one channel and serves as its own channel model.
        channels.Add(model);
    }
}

void LQF_GetChannelString(int model, CLQStringArray& channels)
{
    channels.RemoveAll();
    Channels c;
    if (channelsOf(model, c)) {
        for (int i = 0; i < c.count; ++i)
            channels.Add(CString(c.texts[i]));
    } else if (const SpaceInfo* s = findSpace(model)) {
        for (const char* t : s->texts)
            channels.Add(CString(t));
    } else if (model == 211 || model == 212) {
        channels.Add(CString("LOGL"));
    }
}

int LQF_IsIndexColorModel(int model) { return model >= 50 && model <= 58 ? 1 : 0; }
