/*
 * Builds one image codec library on the first request and hands out that same object afterwards.
 * The manager keeps ownership and its destructor deletes the library, so callers must not delete
 * the pointer they receive. Descriptions and titles are loaded during that first request, in
 * whatever language the engine's resource module has then.
 */
#include <gaugeengine/CGECodecManager.h>

#include <gaugeengine/GEFacadeResources.h>
#include <gaugeengine/GEResources.h>

CGECodecManager::~CGECodecManager() { delete m_pCodecLibrary; }

CLQCodecLibrary* CGECodecManager::GetCodecLibrary()
{
    if (m_pCodecLibrary)
        return m_pCodecLibrary;
    auto* library = new CLQCodecLibrary;
    const struct
    {
        CLQCodecFilter* filter;
        UINT description;
    } filters[] = {
        {library->GetBMPFilter(), IDS_GE_CODEC_BMP},   {library->GetGIFFilter(), IDS_GE_CODEC_GIF},
        {library->GetJPEGFilter(), IDS_GE_CODEC_JPEG}, {library->GetPNGFilter(), IDS_GE_CODEC_PNG},
        {library->GetTIFFFilter(), IDS_GE_CODEC_TIFF},
    };
    for (const auto& f : filters) {
        f.filter->SetDescription(GELoadString(f.description));
        library->AddCodec(f.filter);
    }
    library->SetAllFileInfo(GELoadString(IDS_GE_CODEC_ALL_FILES));
    library->SetOpenTitle(GELoadString(IDS_GE_CODEC_OPEN));
    library->SetSaveTitle(GELoadString(IDS_GE_CODEC_SAVE));
    library->SetSaveAsTitle(GELoadString(IDS_GE_CODEC_SAVE_AS));
    // The field is set last, so the early return above hands out only a library with its filters
    // and titles in place.
    m_pCodecLibrary = library;
    return m_pCodecLibrary;
}

CGECodecManager* GetGECodecManager()
{
    static CGECodecManager manager;
    return &manager;
}
