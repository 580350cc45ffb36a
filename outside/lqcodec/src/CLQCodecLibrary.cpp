/*
 * Keeps an ordered list of codec filters and sends each request to one of them, chosen by the
 * path's extension or by codec id. Lookups take the first match, so the order of the AddCodec
 * calls decides between filters that overlap. The same order shapes the dialogs' filter texts. A
 * request that finds no filter returns FALSE or 0 and leaves its targets alone.
 */
#include <lqcodec/CLQCodecLibrary.h>

#include <algorithm>

// The filters are built here but not registered: until AddCodec is called, lookups find nothing
// and the filter texts are empty. The first pattern of each list is the extension given to saved
// names, so "*.jpg" must stay ahead of "*.jpeg".
CLQCodecLibrary::CLQCodecLibrary()
    : m_bmp("bmp", "*.bmp;*.dib", "Windows Bitmap Files", LQCODEC_BMP),
      m_gif("gif", "*.gif", "CompuServe GIF Files", LQCODEC_GIF),
      m_jpeg("jpeg", "*.jpg;*.jpeg;*.jpe", "JPEG Files", LQCODEC_JPEG),
      m_png("png", "*.png", "Portable Network Graphics Files", LQCODEC_PNG),
      m_tiff("tiff", "*.tif;*.tiff", "Tag Image File Format Files", LQCODEC_TIFF),
      m_strAllFileInfo("All Files"), m_strOpenTitle("Open..."), m_strSaveTitle("Save..."),
      m_strSaveAsTitle("Save As...")
{
}

CLQCodecLibrary::~CLQCodecLibrary() = default;

int CLQCodecLibrary::AddCodec(CLQCodecFilter* filter)
{
    // Duplicates are found by pointer, so two different filters with the same id or extension can
    // both be registered. The list keeps the bare pointer, so the filter must stay alive as long
    // as the library uses it.
    if (!filter || std::find(m_codecs.begin(), m_codecs.end(), filter) != m_codecs.end())
        return -1;
    m_codecs.push_back(filter);
    return GetCodecCount() - 1;
}

CLQCodecFilter* CLQCodecLibrary::GetCodec(int index) const
{
    return index >= 0 && index < GetCodecCount() ? m_codecs[static_cast<size_t>(index)] : nullptr;
}

int CLQCodecLibrary::FindCodec(const CString& path) const
{
    const CLQCodecFilter* filter = FindFilter(path);
    return filter ? filter->GetCodecID() : LQCODEC_NONE;
}

CLQCodecFilter* CLQCodecLibrary::FindFilter(const CString& path) const
{
    for (CLQCodecFilter* filter : m_codecs)
        if (filter->IsMatch(path))
            return filter;
    return nullptr;
}

CLQCodecFilter* CLQCodecLibrary::GetCodecFilter(int codec) const
{
    // Filters built without an id carry LQCODEC_NONE too; without this test a request for no codec
    // would return the first of them.
    if (codec == LQCODEC_NONE)
        return nullptr;
    for (CLQCodecFilter* filter : m_codecs)
        if (filter->GetCodecID() == codec)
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
    // With no readable format the text must be empty, not a row of bars with no entry.
    if (all.IsEmpty())
        return CString();
    // Each entry already ends in "|", so the last bar makes the closing "||". With PNG and BMP
    // registered, the first entry's pattern is "*.png;*.bmp;*.dib".
    return m_strAllFileInfo + " (" + all + ")|" + all + "|" + each + "|";
}

CString CLQCodecLibrary::GetSaveFilter() const
{
    CString each;
    // CLQCodecFileDialog::OpenDialog counts writable filters in this same order to turn the chosen
    // index into an extension. Another order or another test here would give saved files the wrong
    // one.
    for (const CLQCodecFilter* filter : m_codecs)
        if (filter->CanWrite())
            each += filter->GetFilterString();
    return each.IsEmpty() ? CString() : each + "|";
}

BOOL CLQCodecLibrary::Load(const CString& path, QImage& image) const
{
    const CLQCodecFilter* filter = FindFilter(path);
    return filter ? filter->Load(path, image) : FALSE;
}

BOOL CLQCodecLibrary::Save(const CString& path, const QImage& image) const
{
    const CLQCodecFilter* filter = FindFilter(path);
    return filter ? filter->Save(path, image) : FALSE;
}

int CLQCodecLibrary::Read(int codec, const CString& path, CLQImage& image, CLQGraphicObjectManager* manager,
                          CLQDisplayProperty* property, int, int, int)
{
    CLQCodecFilter* filter = GetCodecFilter(codec);
    // CanRead is asked first, so a derived filter must answer it with TRUE as well before its
    // ReadImage is reached.
    return filter && filter->CanRead() ? filter->ReadImage(path, image, manager, property) : 0;
}

int CLQCodecLibrary::Save(int codec, const CString& path, const CLQImage& image,
                          CLQGraphicObjectManager* manager, CLQDisplayProperty* property)
{
    CLQCodecFilter* filter = GetCodecFilter(codec);
    return filter && filter->CanWrite() ? filter->SaveImage(path, image, manager, property) : 0;
}

int CLQCodecLibrary::Read(int codec, CLQArchiveElement* element, CLQLayerArray& layers,
                          CLQGraphicObjectManager* manager, CLQDisplayProperty* property, int, int, int)
{
    CLQCodecFilter* filter = GetCodecFilter(codec);
    // Filters never see a null element. CanRead is not asked for layers; the result of ReadLayers
    // alone decides.
    return filter && element ? filter->ReadLayers(element, layers, manager, property) : 0;
}

int CLQCodecLibrary::Save(int codec, CLQArchiveElement* element, const CLQLayerArray& layers,
                          CLQGraphicObjectManager* manager, CLQDisplayProperty* property)
{
    CLQCodecFilter* filter = GetCodecFilter(codec);
    return filter && element ? filter->SaveLayers(element, layers, manager, property) : 0;
}

CLQCodecFileDialog* CLQCodecLibrary::GetFileDialog(int kind)
{
    if (kind < LQCODEC_DIALOG_OPEN || kind > LQCODEC_DIALOG_SAVE_AS)
        return nullptr;
    // The range test above keeps the index within the three slots. The dialog is made on the first
    // request and holds a reference to this library.
    auto& dialog = m_dialogs[kind];
    if (!dialog)
        dialog = std::make_unique<CLQCodecFileDialog>(*this, kind);
    // The order must follow the values of LQCodecDialogKind, since kind is the index.
    const CString titles[] = {m_strOpenTitle, m_strSaveTitle, m_strSaveAsTitle};
    // Title, filter text and root key are set again on each request. A caller that keeps the
    // pointer sees later changes to the library's texts or codecs only after asking for the dialog
    // again.
    dialog->SetTitle(titles[kind]);
    dialog->SetFileTypes(kind == LQCODEC_DIALOG_OPEN ? GetOpenFilter() : GetSaveFilter());
    dialog->SetAllFileInfo(m_strAllFileInfo);
    dialog->SetRootKey(m_strDialogRootKey);
    return dialog.get();
}
