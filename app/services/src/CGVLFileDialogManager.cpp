/*
 * Hands out five codec libraries that back the open and save dialogs for images, TIFF, diagrams,
 * DXF and CSV. A getter builds its library on the first call and returns the same one until
 * Release drops them together. SetDialogRootKey stores the registry root key and passes it to the
 * five, building those that do not exist yet; Initialize does just that. The libraries and the
 * filters made here share one Libraries object, so references from the getters end with Release.
 */
#include <quendalservices/CGVLFileDialogManager.h>

#include <lqdisplay/CLQQVICodecFilter.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <lqcodec/CLQCodecFileDialog.h>

namespace {

// A file type the program reads and writes itself (not an image of Qt's): always offered in the open and
// the save dialogs, so a saved name gets its extension.
class CGVLOwnFilter : public CLQCodecFilter
{
public:
    CGVLOwnFilter(const char* extension, const char* description, int codecID)
        : CLQCodecFilter("", extension, description, codecID)
    {
    }
    BOOL CanRead() const override { return TRUE; }
    BOOL CanWrite() const override { return TRUE; }
};

} // namespace

struct CGVLFileDialogManager::Libraries
{
    // The own filters the libraries hold (a library does not own what AddCodec gets); they outlive them.
    std::unique_ptr<CLQCodecFilter> diagramFilter, dxfFilter, csvFilter;
    std::unique_ptr<CLQQVICodecFilter> qviFilter;
    // Members are destroyed in reverse order, so the libraries go before the filters they point
    // to. Keep them declared below the filters.
    std::unique_ptr<CLQCodecLibrary> image, tiff, diagram, dxf, csv;
};

namespace {

// The prefix brings its own trailing space: "CSV " gives "CSV Open...", while "" gives a plain
// "Open...".
void setTitles(CLQCodecLibrary& library, const char* prefix)
{
    const CString p(prefix);
    library.SetAllFileInfo("All Files");
    library.SetOpenTitle(p + "Open...");
    library.SetSaveTitle(p + "Save...");
    library.SetSaveAsTitle(p + "Save As...");
}

// A library of one own filter.
std::unique_ptr<CLQCodecLibrary> ownLibrary(std::unique_ptr<CLQCodecFilter>& filter, int codecID,
                                            const char* extension, const char* description,
                                            const char* titlePrefix)
{
    auto library = std::make_unique<CLQCodecLibrary>();
    // Filling the slot destroys a filter it held before, so call this only while no library still
    // points to that one. The getters do so by building only when their library is null.
    filter = std::make_unique<CGVLOwnFilter>(extension, description, codecID);
    library->AddCodec(filter.get());
    setTitles(*library, titlePrefix);
    return library;
}

// Results are the user's documents: the CSV dialogs open in the documents folder, not wherever the program
// was started.
void startInDocuments(CLQCodecLibrary& library)
{
    // A library may be asked for before the application info is set; the dialogs then keep their
    // initial folder, and SetDialogRootKey tries again later.
    if (!LQF_GetProductManager().IsGlobalAppInfoSet())
        return;
    const CString documents = LQF_GetGlobalAppInfo().GetDocumentPath();
    if (documents.IsEmpty())
        return;
    for (int kind : {LQCODEC_DIALOG_OPEN, LQCODEC_DIALOG_SAVE, LQCODEC_DIALOG_SAVE_AS})
        if (CLQCodecFileDialog* dialog = library.GetFileDialog(kind))
            dialog->SetInitDir(documents);
}

} // namespace

CGVLFileDialogManager::CGVLFileDialogManager() : m_libraries(std::make_unique<Libraries>()) {}

CGVLFileDialogManager::~CGVLFileDialogManager() = default;

CLQCodecLibrary& CGVLFileDialogManager::GetImageLibrary()
{
    // A reference to the slot itself, so the assignment below stores the library for the next
    // call.
    auto& l = m_libraries->image;
    if (!l) {
        l = std::make_unique<CLQCodecLibrary>();
        l->GetBMPFilter()->SetDescription("Windows Bitmap Files");
        l->GetGIFFilter()->SetDescription("CompuServe GIF Files");
        l->GetJPEGFilter()->SetDescription("JPEG Files");
        l->GetPNGFilter()->SetDescription("Portable Network Graphics Files");
        l->GetTIFFFilter()->SetDescription("Tag Image File Format Files");
        // The one filter here that does not come from the library itself, so the manager has to
        // keep it alive.
        if (!m_libraries->qviFilter)
            m_libraries->qviFilter = std::make_unique<CLQQVICodecFilter>();
        for (CLQCodecFilter* f :
             {l->GetBMPFilter(), l->GetGIFFilter(), l->GetJPEGFilter(), l->GetPNGFilter(), l->GetTIFFFilter(),
              static_cast<CLQCodecFilter*>(m_libraries->qviFilter.get())})
            l->AddCodec(f);
        setTitles(*l, "");
        // The key as last stored. A library built before SetDialogRootKey ran gets the current one
        // when that runs.
        l->SetDialogRootKey(m_strRootKey);
    }
    return *l;
}

CLQCodecLibrary& CGVLFileDialogManager::GetTIFFLibrary()
{
    auto& l = m_libraries->tiff;
    if (!l) {
        l = std::make_unique<CLQCodecLibrary>();
        l->GetTIFFFilter()->SetDescription("Tag Image File Format Files");
        l->AddCodec(l->GetTIFFFilter());
        setTitles(*l, "");
        l->SetDialogRootKey(m_strRootKey);
    }
    return *l;
}

CLQCodecLibrary& CGVLFileDialogManager::GetDiagramLibrary()
{
    auto& l = m_libraries->diagram;
    if (!l)
        l = ownLibrary(m_libraries->diagramFilter, 2001, "*.df", "Diagram Files", "Diagram ");
    return *l;
}

CLQCodecLibrary& CGVLFileDialogManager::GetDXFLibrary()
{
    auto& l = m_libraries->dxf;
    if (!l)
        l = ownLibrary(m_libraries->dxfFilter, 2001, "*.dxf", "DXF(Drawing Interchange File) Files", "DXF ");
    return *l;
}

CLQCodecLibrary& CGVLFileDialogManager::GetCSVLibrary()
{
    auto& l = m_libraries->csv;
    if (!l) {
        l = ownLibrary(m_libraries->csvFilter, 2003, "*.csv", "CSV Files", "CSV ");
        startInDocuments(*l);
    }
    return *l;
}

void CGVLFileDialogManager::Initialize() { SetDialogRootKey(); }

void CGVLFileDialogManager::SetDialogRootKey()
{
    // Stored first, because the image and TIFF getters in the loop below apply the stored key
    // while they build.
    m_strRootKey = LQF_GetGlobalAppInfo().GetRegistryTotalRootKey();
    for (CLQCodecLibrary* library :
         {&GetImageLibrary(), &GetTIFFLibrary(), &GetDiagramLibrary(), &GetDXFLibrary(), &GetCSVLibrary()})
        library->SetDialogRootKey(m_strRootKey);
    // Repeated for a CSV library that was built before the application info was set; setting the
    // same folder twice changes nothing.
    startInDocuments(GetCSVLibrary());
}

// The old libraries and filters are destroyed here, and the next getter call builds anew. The
// stored root key stays.
void CGVLFileDialogManager::Release() { m_libraries = std::make_unique<Libraries>(); }

CGVLFileDialogManager& GetGVLFileDialogManager()
{
    static CGVLFileDialogManager manager;
    return manager;
}
