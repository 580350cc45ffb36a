#include <lqdata/CLQArchiveManager.h>

#include "LQStream.h"

#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace {
const char kHeader[] = "LQ ARCHIVE MANAGER";
}

CLQArchiveManager::CLQArchiveManager() = default;

CLQArchiveManager::~CLQArchiveManager() { RemoveAll(); }

void CLQArchiveManager::RemoveAll()
{
    for (CLQArchiveElement* e : m_roots)
        delete e;
    m_roots.clear();
}

CLQArchiveElement* CLQArchiveManager::NewElement()
{
    auto* e = new CLQArchiveElement();
    e->m_manager = this;
    return e;
}

CLQArchiveAttribute* CLQArchiveManager::NewAttribute() { return new CLQArchiveAttribute(0); }

CLQArchiveElement* CLQArchiveManager::AddRootElement(const char* name)
{
    CLQArchiveElement* e = NewElement();
    e->m_name = name;
    m_roots.push_back(e);
    return e;
}

CLQArchiveElement* CLQArchiveManager::GetRootElement(const char* name) const
{
    if (m_roots.empty())
        return nullptr;
    if (!name || !*name)
        return m_roots.front();
    for (CLQArchiveElement* e : m_roots)
        if (std::strcmp(e->m_name.GetString(), name) == 0)
            return e;
    return nullptr;
}

int CLQArchiveManager::AddChild(CLQArchiveElement* parent, CLQArchiveElement* child)
{
    if (parent) {
        parent->AddChild(child);
    } else if (child) {
        child->m_parent = nullptr;
        m_roots.push_back(child);
    }
    return GetRootCount();
}

CLQArchiveElement* CLQArchiveManager::AddChild(CLQArchiveElement* parent, const char* name)
{
    CLQArchiveElement* e = NewElement();
    e->m_name = name;
    AddChild(parent, e);
    return e;
}

int CLQArchiveManager::AppendNeighbour(CLQArchiveElement* element, CLQArchiveElement* other)
{
    if (!element)
        return -1;
    if (CLQArchiveElement* parent = element->m_parent) {
        parent->AddChild(other);
        return parent->GetChildCount();
    }
    if (other)
        m_roots.push_back(other);
    return GetRootCount();
}

int CLQArchiveManager::RemoveElement(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    element->m_manager = nullptr;
    if (CLQArchiveElement* parent = element->m_parent) {
        parent->RemoveChild(element);
        return 1;
    }
    const auto it = std::find(m_roots.begin(), m_roots.end(), element);
    if (it != m_roots.end())
        m_roots.erase(it);
    delete element;
    return 1;
}

int CLQArchiveManager::DeleteElement(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    delete element;
    return 1;
}

int CLQArchiveManager::DeleteAttribute(CLQArchiveAttribute* attribute)
{
    if (!attribute || attribute->m_owned == 1)
        return 0;
    delete attribute;
    return 1;
}

CLQArchiveManager& CLQArchiveManager::operator=(const CLQArchiveManager& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    m_version = other.m_version;
    m_path = other.m_path;
    for (const CLQArchiveElement* root : other.m_roots) {
        CLQArchiveElement* e = NewElement();
        *e = *root;
        e->m_manager = this; // element assignment clears the link; roots keep their manager
        m_roots.push_back(e);
    }
    return *this;
}

int CLQArchiveManager::WriteTo(LQStream& out) const
{
    out.WritePacket(CString(kHeader));
    out.Write(&m_version, 4);
    out.WriteInt32(GetRootCount());
    for (const CLQArchiveElement* root : m_roots)
        root->WriteTo(out);
    return out.Failed() ? 0 : 1;
}

int CLQArchiveManager::ReadFrom(LQStream& in)
{
    RemoveAll();
    m_readStatus = ReadStatus::Damaged;
    CString header;
    in.ReadPacket(header);
    if (header != kHeader)
        return 0;
    float version = 0;
    if (in.Read(&version, 4) == 4)
        m_version = version;
    std::int32_t count = 0;
    in.ReadInt32(count);
    if (count < 0)
        in.End(); // no writer stores a negative count
    for (std::int32_t i = 0; i < count && !in.Ended(); ++i) {
        const auto before = in.Consumed();
        CLQArchiveElement* e = NewElement();
        e->ReadFrom(in, 1);
        if (in.Consumed() == before) {
            delete e;
            break;
        }
        m_roots.push_back(e);
    }
    // A short read or a structure error ends the stream; a whole file ends exactly after its last root.
    if (!in.Ended() && in.Remaining() <= 0)
        m_readStatus = ReadStatus::Complete;
    return GetRootCount();
}

LQ_DEFINE_RECORD_TRANSPORTS(CLQArchiveManager)

int CLQArchiveManager::Read(const char* path)
{
    m_path = path;
    const std::optional<int> roots = LQReadFileWith(*this, path);
    if (!roots) {
        m_readStatus = ReadStatus::Unopened;
        return 0;
    }
    m_version = 1.0f;
    return *roots;
}

int CLQArchiveManager::ReadWhole(const char* path)
{
    const int roots = Read(path);
    if (!IsDamaged())
        return roots;
    RemoveAll();
    KeepDamagedCopy(path);
    return 0;
}

namespace {

// Stored archives are small; a damaged file larger than this is moved aside rather than copied, so a bad
// file cannot fill the disk with a copy of itself.
constexpr std::uintmax_t kMaxDamagedCopyBytes = std::uintmax_t{64} << 20;

bool sameContent(std::FILE* a, std::FILE* b)
{
    char left[1 << 16];
    char right[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(left, 1, sizeof left, a);
        if (std::fread(right, 1, sizeof right, b) != got || std::memcmp(left, right, got) != 0)
            return false;
        if (got < sizeof left)
            return std::ferror(a) == 0 && std::ferror(b) == 0 && std::feof(a) && std::feof(b);
    }
}

} // namespace

int CLQArchiveManager::KeepDamagedCopy(const char* path)
{
    if (!path || !*path)
        return 0;
    const std::string copy = std::string(path) + ".damaged";
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return 0;
    if (size > kMaxDamagedCopyBytes) {
        std::filesystem::rename(path, copy, error);
        return error ? 0 : 1;
    }
    std::FILE* fp = LQOpenForReading(path);
    if (!fp)
        return 0;
    // The same damage read again (every start until the user mends it) is kept once.
    if (std::filesystem::file_size(copy, error) == size && !error)
        if (std::FILE* kept = LQOpenForReading(copy.c_str())) {
            const bool same = sameContent(fp, kept);
            std::fclose(kept);
            if (same) {
                std::fclose(fp);
                return 1;
            }
            std::rewind(fp);
        }
    // Owner-only: a damaged file may hold what its reader keeps private (a password hash).
    const DWORD written = win32::ReplaceFile(
        copy,
        [fp](const win32::ReplaceSink& sink) {
            char buffer[1 << 16];
            std::size_t got = 0;
            while ((got = std::fread(buffer, 1, sizeof buffer, fp)) > 0)
                if (!sink(buffer, got))
                    return false;
            return std::ferror(fp) == 0;
        },
        win32::ReplaceMode::OwnerOnly);
    std::fclose(fp);
    return written == ERROR_SUCCESS ? 1 : 0;
}
