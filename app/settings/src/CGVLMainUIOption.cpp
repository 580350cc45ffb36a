#include <quendalsettings/CGVLMainUIOption.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqdata/LQArchiveFields.h>

#include <ctime>
#include <filesystem>
#include <iomanip>
#include <locale>
#include <sstream>
#include <system_error>

namespace {
constexpr const char* kButtonKeys[4] = {"4 Button S/W Func A", "4 Button S/W Func B", "4 Button S/W Func C",
                                        "4 Button S/W Func D"};
constexpr int kDefaultFunctions[4] = {1, 2, 3, 5};
// Function codes 0 "None" to 8 "Send to excel".
constexpr int kLastFunction = 8;
} // namespace

CGVLMainUIOption::~CGVLMainUIOption() { RemoveEmptyCaptureFolder(); }

int CGVLMainUIOption::CreateCaptureFolder()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream name;
    name.imbue(std::locale::classic());
    name << std::put_time(&local, "%Y.%m.%d-%p.%I.%M.%S");
    m_strCaptureFolder = LQF_GetGlobalAppInfo().GetCapturePath(1) + name.str().c_str() + "/";
    std::error_code error;
    std::filesystem::create_directories(m_strCaptureFolder.GetString(), error);
    return std::filesystem::is_directory(m_strCaptureFolder.GetString(), error) ? 1 : 0;
}

void CGVLMainUIOption::RemoveEmptyCaptureFolder()
{
    if (m_strCaptureFolder.IsEmpty())
        return;
    std::error_code error;
    const std::filesystem::path folder(m_strCaptureFolder.GetString());
    if (std::filesystem::is_directory(folder, error) && std::filesystem::is_empty(folder, error))
        std::filesystem::remove(folder, error);
}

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
    name.Format("Image %d", ++m_nNewImageCount);
    return name;
}
