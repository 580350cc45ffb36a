#include <lqappinfo/CLQAdminInfoManager.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include "LQPasswordHash.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQArchiveValues.h>
#include <lqbase/CLQString.h>
#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <fstream>
#include <string>

namespace {

constexpr char kRoot[] = "Administrator Info";
constexpr char kFileHeader[] = "AdminInfo Configuration File";
constexpr char kFileName[] = "AdminConfig.pff";
constexpr char kDefaultsFile[] = "Config/AdminDefault.ini";
constexpr char kDefaultsKey[] = "Password=";
// Used only when the installation configures no default of its own.
constexpr char kFactoryDefaultPassword[] = "6093";
constexpr std::streamsize kMaxDefaultsBytes = 64 * 1024;
// Version 1 files may hold the password in clear text; from version 2 on it is always a hash.
constexpr int kFileVersion = 2;
constexpr int kLastClearTextVersion = 1;

int appendBytes(void* user, void* data, int count)
{
    static_cast<std::string*>(user)->append(static_cast<const char*>(data), static_cast<std::size_t>(count));
    return count;
}

} // namespace

CLQAdminInfoManager::~CLQAdminInfoManager() { RemoveAll(); }

CString CLQAdminInfoManager::DefaultPasswordHash()
{
    CString configured;
    if (LQF_GetProductManager().IsGlobalAppInfoSet() && !LQF_GetGlobalAppInfo().GetAppPath().IsEmpty()) {
        const CString path = LQF_GetGlobalAppInfo().GetAppPath() + kDefaultsFile;
        std::ifstream in(path.GetString(), std::ios::binary);
        std::string line;
        std::streamsize seen = 0;
        while (in && seen < kMaxDefaultsBytes && std::getline(in, line)) {
            seen += static_cast<std::streamsize>(line.size()) + 1;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.compare(0, sizeof(kDefaultsKey) - 1, kDefaultsKey) == 0) {
                // "Password=" alone would make the empty text unlock: taken as no line at all.
                if (line.size() > sizeof(kDefaultsKey) - 1)
                    configured = CString(line.substr(sizeof(kDefaultsKey) - 1));
                break;
            }
        }
    }
    if (configured.IsEmpty()) {
        // A constant: hashed once, not at every start-up and every check.
        static const CString factory = LQPasswordHash::Hash(CString(kFactoryDefaultPassword));
        return factory;
    }
    return LQPasswordHash::IsHash(configured) ? configured : LQPasswordHash::Hash(configured);
}

void CLQAdminInfoManager::Initialize()
{
    m_adminLogin = 0;
    m_authenticated = 1;
    m_passwordSet = 1;
    m_passwordHash = DefaultPasswordHash();
}

int CLQAdminInfoManager::SetPassword(const CString& password)
{
    if (password.IsEmpty())
        return 0;
    m_passwordHash = LQPasswordHash::Hash(password);
    m_passwordSet = 1;
    return 1;
}

void CLQAdminInfoManager::RemovePassword()
{
    m_passwordHash.Empty();
    m_passwordSet = 0;
}

int CLQAdminInfoManager::CheckPassword(const CString& typed) const
{
    // No stored password is not an open door: the installation's default applies.
    if (typed.IsEmpty())
        return 0;
    return LQPasswordHash::Verify(m_passwordHash.IsEmpty() ? DefaultPasswordHash() : m_passwordHash, typed);
}

void CLQAdminInfoManager::TakeStoredPassword(const CString& stored, int fileVersion)
{
    if (stored.IsEmpty() || LQPasswordHash::IsHash(stored))
        m_passwordHash = stored; // a hash above this program's cost is kept, and never verifies
    else if (fileVersion <= kLastClearTextVersion)
        m_passwordHash = LQPasswordHash::Hash(stored); // clear text of an older file
    else
        m_passwordHash = CString(LQPasswordHash::kRefused);
}

CLQAdminLockProperty* CLQAdminInfoManager::GetProperty(int index) const
{
    if (index < 0 || index >= GetPropertyCount())
        return nullptr;
    return m_properties[static_cast<std::size_t>(index)];
}

void CLQAdminInfoManager::AddAdminLockProperty(CLQAdminLockProperty* property)
{
    if (property)
        m_properties.push_back(property);
}

CLQAdminLockProperty* CLQAdminInfoManager::FindAdminLockProperty(int lockType) const
{
    for (CLQAdminLockProperty* property : m_properties)
        if (property->GetLockType() == lockType)
            return property;
    return nullptr;
}

void CLQAdminInfoManager::RemoveAdminLockProperty(int lockType)
{
    for (auto it = m_properties.begin(); it != m_properties.end(); ++it) {
        if ((*it)->GetLockType() == lockType) {
            delete *it;
            m_properties.erase(it);
            return;
        }
    }
}

void CLQAdminInfoManager::RemoveAll()
{
    for (CLQAdminLockProperty* property : m_properties)
        delete property;
    m_properties.clear();
}

CString CLQAdminInfoManager::DefaultFilePath()
{
    if (!LQF_GetProductManager().IsGlobalAppInfoSet())
        return CString();
    const CLQAppInfo& info = LQF_GetGlobalAppInfo();
    if (info.GetDocumentPath().IsEmpty())
        return CString();
    return info.GetConfigPath(1) + kFileName;
}

int CLQAdminInfoManager::Write(const CString& path)
{
    const CString target = path.IsEmpty() ? DefaultFilePath() : path;
    if (target.IsEmpty())
        return 0;
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(CString(kRoot));
    if (!root)
        return 0;
    root->AddAttribute(CLQDataCell(CString(kFileHeader)), CString("File Header"));
    root->AddAttribute(CLQDataCell(kFileVersion), CString("File Version"));
    Write(root);
    // The file holds the password hash: readable by its owner only, in a folder of its own (0700) when
    // the default place has to be made.
    std::string bytes;
    if (!archive.Write(&appendBytes, &bytes))
        return 0;
    const std::string file(target.GetString());
    if (path.IsEmpty()) {
        const auto slash = file.rfind('/');
        if (slash != std::string::npos && slash > 0)
            win32::CreateFolders(file.substr(0, slash));
    }
    return win32::ReplaceFile(file, bytes, win32::ReplaceMode::OwnerOnly) == ERROR_SUCCESS ? 1 : 0;
}

int CLQAdminInfoManager::Write(CLQArchiveElement* root) const
{
    root->AddAttribute(CLQDataCell(m_authenticated), CString("Authenticated"));
    root->AddAttribute(CLQDataCell(m_passwordSet), CString("Set Password"));
    root->AddAttribute(CLQDataCell(m_passwordHash), CString("Password"));
    CLQArchiveElement* locks = root->AddChild(CString("Lock"));
    if (!locks)
        return 0;
    for (int i = 0; i < GetPropertyCount(); ++i) {
        CLQArchiveElement* child = locks->AddChild(CLQString::IntToString(i));
        if (child)
            m_properties[static_cast<std::size_t>(i)]->Write(child);
    }
    return 1;
}

int CLQAdminInfoManager::Read(const CString& path)
{
    const CString source = path.IsEmpty() ? DefaultFilePath() : path;
    if (source.IsEmpty())
        return 0;
    CLQArchiveManager archive;
    if (archive.ReadWhole(source) <= 0)
        return 0;
    CLQArchiveElement* root = archive.GetRootElement(CString(kRoot));
    if (!root)
        return 0;
    CString header;
    if (!LQArchiveValues::ReadText(root, "File Header", header) || header != kFileHeader)
        return 0;
    int version = 1;
    LQArchiveValues::ReadInt(root, "File Version", version);
    if (version <= 0)
        return 0;
    m_fileVersion = version;
    return Read(root);
}

int CLQAdminInfoManager::Read(CLQArchiveElement* root)
{
    RemoveAll();
    LQArchiveValues::ReadInt(root, "Authenticated", m_authenticated);
    LQArchiveValues::ReadInt(root, "Set Password", m_passwordSet);
    CString stored;
    if (LQArchiveValues::ReadText(root, "Password", stored))
        TakeStoredPassword(stored, m_fileVersion);
    CLQArchiveElement* locks = root->GetChild(CString("Lock"));
    if (!locks)
        return 0;
    const int count = locks->GetChildCount();
    for (int i = 0; i < count; ++i) {
        auto* property = new CLQAdminLockProperty;
        if (CLQArchiveElement* child = locks->GetChild(CLQString::IntToString(i)))
            property->Read(child);
        m_properties.push_back(property);
    }
    return 1;
}

CLQAdminInfoManager& LQF_AdminInfoManager()
{
    static CLQAdminInfoManager manager;
    return manager;
}
