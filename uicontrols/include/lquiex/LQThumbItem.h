#pragma once
// One item of a thumbnail control. The control allocates and frees records; callers only read them
// (and a host may change the texts) while the item lives.

#include <mfc/CBitmap.h>
#include <mfc/CString.h>

#include <lquiex/CLQThumbnailOption.h>

struct _tagLQTHUMBITEM
{
    // Position in the list; equals the list position after every removal, marking, replace and sort.
    int nIndex = 0;
    // Thumbnail width x height, the scaled picture on the icon back colour with its frame.
    CBitmap bmpThumb;
    CString strName;
    // The item's identity: a file path or any other key.
    CString strPath;
    CString strInfo;
    // Full size of the image the thumbnail shows.
    int nImageWidth = 0;
    int nImageHeight = 0;
    // Size of the picture rectangle inside the thumbnail.
    int nDrawWidth = 0;
    int nDrawHeight = 0;
    int nFrames = 0;
    int nTypeIndex = 0;
    LQThumbnailType nKind = LQTHUMB_STILL;
    // 0 while the item is marked as removed and hatched.
    int bPresent = 1;
    int nReserved = 0;
};
using LQTHUMBITEM = _tagLQTHUMBITEM;
