#pragma once
// Description of the image file an image was read from. Concrete kinds belong to the image-file library
// and implement GetClone.

#include <lqdata/lqdata_export.h>

#include <mfc/CSize.h>
#include <mfc/CString.h>
#include <win32/Types.h>

class LQDATA_EXPORT CLQImageCodecInfo
{
public:
    CLQImageCodecInfo() { CLQImageCodecInfo::Initialize(); }
    CLQImageCodecInfo(const CLQImageCodecInfo& other) = default;
    virtual ~CLQImageCodecInfo() = default;

    virtual void Initialize();
    virtual void RemoveAll() {}
    virtual CLQImageCodecInfo& operator=(const CLQImageCodecInfo& other);
    // A new copy of the concrete object, owned by the caller.
    virtual CLQImageCodecInfo* GetClone() const = 0;

    DWORD GetCodecType() const { return m_codecType; }
    void SetCodecType(DWORD type) { m_codecType = type; }
    CSize GetImageSize() const { return CSize(m_width, m_height); }
    void SetImageSize(const CSize& size)
    {
        m_width = size.cx;
        m_height = size.cy;
    }
    int GetImageWidth() const { return m_width; }
    void SetImageWidth(int width) { m_width = width; }
    int GetImageHeight() const { return m_height; }
    void SetImageHeight(int height) { m_height = height; }
    int GetPage() const { return m_page; }
    void SetPage(int page) { m_page = page; }
    int GetTotalPages() const { return m_totalPages; }
    void SetTotalPages(int pages) { m_totalPages = pages; }
    CString GetCompression() const { return m_compression; }
    void SetCompression(const CString& compression) { m_compression = compression; }

private:
    DWORD m_codecType = 0;
    int m_width = 0;
    int m_height = 0;
    int m_page = 1;
    int m_totalPages = 1;
    CString m_compression;
};
