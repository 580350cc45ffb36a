#pragma once
// One image of a focus series as the caller hands it to the multi-focus add-on.

#include <depthmerge/depthmerge_export.h>

#include <mfc/CString.h>

class CLQImage;

class DEPTHMERGE_EXPORT CDMClientImageInfo
{
public:
    // Kind 0, height 0, an empty label, no image.
    CDMClientImageInfo();
    CDMClientImageInfo(const CDMClientImageInfo& other) = default;
    CDMClientImageInfo& operator=(const CDMClientImageInfo& other) = default;
    ~CDMClientImageInfo() = default;

    // Set by the caller and carried unread.
    int m_nKind;
    // Focus height; every height-map pixel taken from this image gets it.
    float m_fHeight;
    // Shown under the thumbnail and used to find the record when its thumbnail is deleted.
    CString m_strLabel;
    // The caller's image, kept alive and owned by the caller while the add-on runs.
    CLQImage* m_pImage;
};
