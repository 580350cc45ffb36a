#pragma once
// Resource ids of the engine facade: the codec library's filter and dialog texts, the program property
// wizard's titles and icons, the report file's encoding name.

#include <win32/Types.h>

enum GEFacadeResourceID : UINT
{
    IDS_GE_CODEC_BMP = 18790,
    IDS_GE_CODEC_GIF = 18791,
    IDS_GE_CODEC_JPEG = 18792,
    IDS_GE_CODEC_PNG = 18793,
    IDS_GE_CODEC_TIFF = 18794,
    IDS_GE_CODEC_ALL_FILES = 18799,
    IDS_GE_CODEC_OPEN = 18800,
    IDS_GE_CODEC_SAVE = 18801,
    IDS_GE_CODEC_SAVE_AS = 18802,
    IDS_GE_MEASURE_PROGRAM_PROPERTY = 18832,
    IDS_GE_PART_PROGRAM_PROPERTY = 18833,
    IDS_GE_REPORT_ENCODING = 18896,
    IDI_GE_MEASURE_PROGRAM = 18393,
    IDI_GE_PART_PROGRAM = 18394,
};

// The wizard's Finish result.
constexpr INT_PTR GE_ID_WIZFINISH = 12325;
