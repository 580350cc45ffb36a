/*
 * Holds the tab and button options, stored under a "Main UI Option" element, and builds the paths
 * for captured images. CreateCaptureFolder has to run before GetCaptureFileName, which gives an
 * empty string while no folder is set. Names passed in by the caller go through SanitizeNamePart,
 * and the finished path must then pass IsInsideFolder. The destructor discards a capture folder
 * that was left empty.
 */
#include <quendalsettings/CGVLMainUIOption.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqdata/LQArchiveFields.h>

#include <lqbase/CLQFileOperation.h>
#include <lqbase/CLQRegistry.h>

#include <ctime>
#include <iterator>
#include <string>
#include <filesystem>
#include <iomanip>
#include <locale>
#include <sstream>
#include <system_error>

namespace {
// Index i means the same button here, in kDefaultFunctions and in m_nButtonFunction.
constexpr const char* kButtonKeys[4] = {"4 Button S/W Func A", "4 Button S/W Func B", "4 Button S/W Func C",
                                        "4 Button S/W Func D"};
constexpr int kDefaultFunctions[4] = {1, 2, 3, 5};
// Function codes 0 "None" to 8 "Send to excel".
constexpr int kLastFunction = 8;
constexpr const char* kCaptureFormatValue = "CaptureSaveFormat";
constexpr int kDefaultCaptureFormat = 1;
// The number in the registry is an index into this list, so 1 means ".jpg". Reordering the entries
// would change what already stored numbers select.
constexpr const char* kCaptureExtensions[] = {".bmp", ".jpg", ".png", ".tif", ".qvi"};

// In UTF-8 each byte after the first of a character has the form 10xxxxxx, for example 0xA9 & 0xC0
// == 0x80.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

CGVLMainUIOption::~CGVLMainUIOption() { RemoveEmptyCaptureFolder(); }

int CGVLMainUIOption::CreateCaptureFolder()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream name;
    // The classic locale keeps the AM/PM text the same whatever the global locale is.
    name.imbue(std::locale::classic());
    // A time of 14:07:09 ends the name in "-PM.02.07.09".
    name << std::put_time(&local, "%Y.%m.%d-%p.%I.%M.%S");
    m_strCaptureFolder = LQF_GetGlobalAppInfo().GetCapturePath(1) + name.str().c_str() + "/";
    return CLQFileOperation::Create(m_strCaptureFolder.GetString());
}

void CGVLMainUIOption::RemoveEmptyCaptureFolder()
{
    if (m_strCaptureFolder.IsEmpty())
        return;
    std::error_code error;
    const std::filesystem::path folder(m_strCaptureFolder.GetString());
    // The error_code overloads report a failure without throwing, which matters because the
    // destructor runs this. A folder that cannot be examined is left alone.
    if (!std::filesystem::is_directory(folder, error) || !std::filesystem::is_empty(folder, error) || error)
        return;
    // Into the trash, without questions: the user can still get the folder back.
    CLQFileOperation operation;
    operation.SetSlientMode(1);
    operation.Delete(nullptr, m_strCaptureFolder.GetString(), TRUE, TRUE);
}

// Capture numbering starts at 0 again, while the capture folder and the counter behind
// GetNewImageName keep their values.
void CGVLMainUIOption::Initialize()
{
    m_nOption1 = 2;
    m_nOption2 = 5;
    m_bUsingTab = 1;
    m_nCaptureCount = 0;
    m_bUse4ButtonSwitch = 0;
    for (int i = 0; i < 4; ++i)
        m_nButtonFunction[i] = kDefaultFunctions[i];
}

int CGVLMainUIOption::Write(CLQArchiveElement* parent) const
{
    CLQArchiveElement* e = parent ? parent->AddChild("Main UI Option") : nullptr;
    if (!e)
        return 0;
    LQArchiveFields::Write(e, "Using Tab", m_bUsingTab);
    LQArchiveFields::Write(e, "4 Button Switch", m_bUse4ButtonSwitch);
    for (int i = 0; i < 4; ++i)
        LQArchiveFields::Write(e, kButtonKeys[i], m_nButtonFunction[i]);
    return 1;
}

int CGVLMainUIOption::Read(const CLQArchiveElement* parent)
{
    const CLQArchiveElement* e = parent ? parent->GetChild("Main UI Option") : nullptr;
    if (!e)
        return 0;
    LQArchiveFields::Read(e, "Using Tab", m_bUsingTab);
    LQArchiveFields::Read(e, "4 Button Switch", m_bUse4ButtonSwitch);
    // A code no button function has would index past the preference page's lists.
    for (int i = 0; i < 4; ++i)
        LQArchiveFields::ReadEnum(e, kButtonKeys[i], m_nButtonFunction[i], 0, kLastFunction);
    return 1;
}

CString CGVLMainUIOption::GetNewImageName()
{
    CString name;
    // The counter is raised before use, so a count of 0 gives "Image 1".
    name.Format("Image %d", ++m_nNewImageCount);
    return name;
}

CString CGVLMainUIOption::GetCaptureExtension()
{
    CLQRegistry registry;
    int format = kDefaultCaptureFormat;
    // When the key opens but holds no readable value, the default is written back so that the next
    // call finds it. If the key cannot be opened, the default is used without being stored.
    if (registry.CreateKey(CLQRegistry::HKeyCurrentUser,
                           LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()) &&
        !registry.GetValue(kCaptureFormatValue, format)) {
        format = kDefaultCaptureFormat;
        registry.SetValue(kCaptureFormatValue, format);
    }
    constexpr int count = static_cast<int>(std::size(kCaptureExtensions));
    // A number outside 0 to 4 gives an empty extension instead of reading past the list.
    return format >= 0 && format < count ? CString(kCaptureExtensions[format]) : CString();
}

CString CGVLMainUIOption::SanitizeNamePart(const CString& part)
{
    std::string text = part.GetString();
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F)
            c = '_';
    }
    // Separators are already replaced here, so "../A:1" has become ".._A_1" and now turns into
    // "___A_1". Single dots stay.
    for (std::size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at))
        text.replace(at, 2, "__");
    if (text.size() > static_cast<std::size_t>(kMaxNamePart)) {
        // The limit counts bytes. text[cut] is the first byte to be dropped; while it is a
        // continuation byte the cut moves back, so a character straddling the limit is dropped
        // whole instead of being split.
        std::size_t cut = kMaxNamePart;
        while (cut > 0 && IsContinuationByte(text[cut]))
            --cut;
        text.resize(cut);
    }
    return CString(text.c_str());
}

BOOL CGVLMainUIOption::IsInsideFolder(const CString& path, const CString& folder)
{
    if (path.IsEmpty() || folder.IsEmpty())
        return FALSE;
    std::error_code error;
    // weakly_canonical resolves links and dot parts but accepts a path whose end does not exist
    // yet, as with an image still to be saved.
    std::filesystem::path base = std::filesystem::weakly_canonical(folder.GetString(), error);
    if (error)
        return FALSE;
    // A path ending in a slash has an empty last component. Dropping it lets the comparison with
    // parent_path() below match.
    if (!base.has_filename())
        base = base.parent_path();
    const std::filesystem::path entry = std::filesystem::weakly_canonical(path.GetString(), error);
    if (error || !entry.has_filename() || entry.filename() == "." || entry.filename() == "..")
        return FALSE;
    // Only direct children of the folder pass; a file in a subfolder is refused.
    return entry.parent_path() == base ? TRUE : FALSE;
}

CString CGVLMainUIOption::GetCaptureFileName(const CString& group, const CString& calibration,
                                             const CString& server)
{
    if (m_strCaptureFolder.IsEmpty())
        return CString();
    CString name;
    // With a count of 0, group and calibration "None" and server "Cam", this gives "0 - [None]
    // [None] Grab using Cam".
    name.Format("%d - [%s] [%s] Grab using %s", m_nCaptureCount, SanitizeNamePart(group).GetString(),
                SanitizeNamePart(calibration).GetString(), SanitizeNamePart(server).GetString());
    CString path = m_strCaptureFolder;
    if (path.Right(1) != "/")
        path += "/";
    path += name + GetCaptureExtension();
    if (!IsInsideFolder(path, m_strCaptureFolder))
        return CString();
    // Counted only once the path is accepted, so a refused name uses up no number.
    ++m_nCaptureCount;
    return path;
}
