/*
 * Resets and copies the record of an image's codec type, size, page position and compression text;
 * a reset record stands at page 1 of 1, not page 0.
 */
#include <lqdata/CLQImageCodecInfo.h>

void CLQImageCodecInfo::Initialize()
{
    m_codecType = 0;
    m_width = 0;
    m_height = 0;
    m_page = 1;
    m_totalPages = 1;
    m_compression.Empty();
}

CLQImageCodecInfo& CLQImageCodecInfo::operator=(const CLQImageCodecInfo& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    m_codecType = other.m_codecType;
    m_width = other.m_width;
    m_height = other.m_height;
    m_page = other.m_page;
    m_totalPages = other.m_totalPages;
    m_compression = other.m_compression;
    return *this;
}
