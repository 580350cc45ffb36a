#include <lqcodec/CLQCodecLibrary.h>

#include <algorithm>

CLQCodecLibrary::CLQCodecLibrary()
    : m_bmp("bmp", "*.bmp;*.dib", "Windows Bitmap Files"), m_gif("gif", "*.gif", "CompuServe GIF Files"),
      m_jpeg("jpeg", "*.jpg;*.jpeg;*.jpe", "JPEG Files"),
      m_png("png", "*.png", "Portable Network Graphics Files"),
      m_tiff("tiff", "*.tif;*.tiff", "Tag Image File Format Files"), m_strAllFileInfo("All Files"),
      m_strOpenTitle("Open..."), m_strSaveTitle("Save..."), m_strSaveAsTitle("Save As...")
{
}

int CLQCodecLibrary::AddCodec(CLQCodecFilter* filter)
{
    if (!filter || std::find(m_codecs.begin(), m_codecs.end(), filter) != m_codecs.end())
        return -1;
    m_codecs.push_back(filter);
    return GetCodecCount() - 1;
}

CLQCodecFilter* CLQCodecLibrary::GetCodec(int index) const
{
    return index >= 0 && index < GetCodecCount() ? m_codecs[static_cast<size_t>(index)] : nullptr;
}

CLQCodecFilter* CLQCodecLibrary::FindCodec(const CString& path) const
{
    for (CLQCodecFilter* filter : m_codecs)
        if (filter->IsMatch(path))
            return filter;
    return nullptr;
}

CString CLQCodecLibrary::GetOpenFilter() const
{
    CString all;
    CString each;
    for (const CLQCodecFilter* filter : m_codecs) {
        if (!filter->CanRead())
            continue;
        if (!all.IsEmpty())
            all += ";";
        all += filter->GetExtensions();
        each += filter->GetFilterString();
    }
    if (all.IsEmpty())
        return CString();
    return m_strAllFileInfo + " (" + all + ")|" + all + "|" + each + "|";
}

CString CLQCodecLibrary::GetSaveFilter() const
{
    CString each;
    for (const CLQCodecFilter* filter : m_codecs)
        if (filter->CanWrite())
            each += filter->GetFilterString();
    return each.IsEmpty() ? CString() : each + "|";
}

BOOL CLQCodecLibrary::Load(const CString& path, QImage& image) const
{
    const CLQCodecFilter* filter = FindCodec(path);
    return filter ? filter->Load(path, image) : FALSE;
}

BOOL CLQCodecLibrary::Save(const CString& path, const QImage& image) const
{
    const CLQCodecFilter* filter = FindCodec(path);
    return filter ? filter->Save(path, image) : FALSE;
}
