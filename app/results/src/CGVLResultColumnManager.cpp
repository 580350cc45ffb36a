/*
 * Keeps the column records from which result columns are built, and saves and loads them as an
 * archive file. A record's place in the list and its Index are separate things, so lookups go by
 * id, by position or by Index. The list owns the records. Pointers handed out stay valid while the
 * list grows, because it stores unique_ptrs, but Read and SetDefault clear it and end them.
 */
#include <quendalresults/CGVLResultColumnManager.h>

#include <gaugeengine/CGEMapper.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQArchiveFields.h>

#include <cstdint>
#include <cstdio>

namespace {

constexpr char kFileName[] = "gvlResultColumn.pff";
constexpr char kRoot[] = "Gavrel Result Column Manager";
constexpr char kHeaderKey[] = "Result Column Header";
constexpr char kHeader[] = "Gavrel Result Column Manager File";
constexpr char kVersionKey[] = "Result Column Version";
constexpr char kColumns[] = "Result Columns";

struct FixedColumn
{
    const GUID* id;
    UINT caption;
    int index;
    int width;
};

const FixedColumn kFixed[] = {
    {&kGVLColumnAlign, 420, 0, 18},
    {&kGVLColumnIcon, 421, 1, 18},
    {&kGVLColumnTool, 422, 2, 80},
    {&kGVLColumnPrimitive, 423, 3, 60},
};

const FixedColumn* fixedColumn(const CLQGUID& id)
{
    for (const FixedColumn& f : kFixed)
        if (id == CLQGUID(*f.id))
            return &f;
    return nullptr;
}

CString text(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

} // namespace

CGVLResultColumn* CGVLResultColumnManager::Find(const CLQGUID& id) const
{
    for (const auto& c : m_columns)
        if (c->ID == id)
            return c.get();
    return nullptr;
}

CGVLResultColumn* CGVLResultColumnManager::GetAt(int position) const
{
    return position >= 0 && position < GetCount() ? m_columns[static_cast<std::size_t>(position)].get()
                                                  : nullptr;
}

CGVLResultColumn* CGVLResultColumnManager::FindByIndex(int index) const
{
    for (const auto& c : m_columns)
        if (c->Index == index)
            return c.get();
    return nullptr;
}

// Gives -1 for an empty list, so AddColumn numbers its first record 0; after the default records 0
// to 3 the next one gets 4.
int CGVLResultColumnManager::GetMaxIndex() const
{
    int most = -1;
    for (const auto& c : m_columns)
        most = c->Index > most ? c->Index : most;
    return most;
}

int CGVLResultColumnManager::GetColumnIndex(const CLQGUID& id) const
{
    const CGVLResultColumn* c = Find(id);
    return c ? c->Index : -1;
}

bool CGVLResultColumnManager::IsFixedColumn(const CLQGUID& id) { return fixedColumn(id) != nullptr; }

int CGVLResultColumnManager::GetResultColumnCount() const
{
    int n = 0;
    for (const auto& c : m_columns)
        n += IsFixedColumn(c->ID) ? 0 : 1;
    return n;
}

// Does not check for an existing record with this id. Callers use Find first, because with two
// such records Find would keep returning the older one.
CGVLResultColumn* CGVLResultColumnManager::AddColumn(const CLQGUID& id, const CString& name, int width)
{
    auto c = std::make_unique<CGVLResultColumn>();
    c->ID = id;
    c->Index = GetMaxIndex() + 1;
    c->Name = name;
    c->Width = width;
    m_columns.push_back(std::move(c));
    return m_columns.back().get();
}

void CGVLResultColumnManager::SetDefault()
{
    m_columns.clear();
    for (const FixedColumn& f : kFixed) {
        auto c = std::make_unique<CGVLResultColumn>();
        c->ID = CLQGUID(*f.id);
        c->Index = f.index;
        c->Name = text(f.caption);
        c->Width = f.width;
        m_columns.push_back(std::move(c));
    }
}

// The two parts are joined as they are, so the configuration path has to end with a separator.
CString CGVLResultColumnManager::GetFilePath() { return LQF_GetGlobalAppInfo().GetConfigPath(1) + kFileName; }

int CGVLResultColumnManager::Read() { return Read(GetFilePath()); }

// Returns 1 when at least one column was loaded, otherwise 0.
int CGVLResultColumnManager::Read(const CString& path)
{
    // A file from the user's folder: a damaged one is refused whole (and kept beside itself).
    CLQArchiveManager archive;
    if (archive.ReadWhole(path.GetString()) <= 0)
        return 0;
    const CLQArchiveElement* root = archive.GetRootElement("");
    if (!root)
        return 0;
    CString header;
    LQArchiveFields::Read(root, kHeaderKey, header);
    // Has to equal the text that Write stores, so a changed kHeader would refuse files saved
    // earlier.
    if (header != kHeader)
        return 0;
    std::int32_t version = 1;
    LQArchiveFields::Read(root, kVersionKey, version);
    // Write stores 1. Zero and negative versions are refused, while higher ones pass.
    if (version < 1)
        return 0;
    const CLQArchiveElement* list = root->GetChild(kColumns);
    if (!list)
        return 0;
    // The checks above return with the current list untouched. From here it is gone, also when the
    // file's column list has no entries and 0 is returned.
    m_columns.clear();
    const CLQArchiveElement* e = list->GetChild(0);
    if (!e)
        return 0;
    for (; e; e = e->GetNeighbour()) {
        auto c = std::make_unique<CGVLResultColumn>();
        LQArchiveFields::Read(e, "ID", c->ID);
        LQArchiveFields::Read(e, "Index", c->Index);
        LQArchiveFields::Read(e, "Name", c->Name);
        LQArchiveFields::Read(e, "Width", c->Width);
        LQArchiveFields::Read(e, "Show", c->Show);
        LQArchiveFields::Read(e, "Alignment", c->Alignment);
        // Stored names are only a fallback. Fixed columns take their caption from the string
        // resources, and measure results take the mapper's present name unless it is empty.
        if (const FixedColumn* f = fixedColumn(c->ID)) {
            c->Name = text(f->caption);
        } else if (CGEMapper::IsMeasureResult(c->ID)) {
            const CString now = CGEMapper::GetResultName(c->ID);
            if (!now.IsEmpty() && now != c->Name)
                c->Name = now;
        }
        m_columns.push_back(std::move(c));
    }
    return 1;
}

int CGVLResultColumnManager::Write() { return Write(GetFilePath()); }

// Writes the records in list order with the keys, header and field names that Read expects, so
// both have to change together. Returns 1 on success and 0 on failure.
int CGVLResultColumnManager::Write(const CString& path)
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(kRoot);
    LQArchiveFields::Write(root, kHeaderKey, CString(kHeader));
    LQArchiveFields::Write(root, kVersionKey, std::int32_t{1});
    CLQArchiveElement* list = root->AddChild(kColumns);
    int position = 0;
    for (const auto& c : m_columns) {
        char name[16];
        // The children are named by list position, "0", "1" and so on; 16 characters hold any
        // 32-bit number.
        std::snprintf(name, sizeof(name), "%d", position++);
        CLQArchiveElement* e = list->AddChild(name);
        LQArchiveFields::Write(e, "ID", c->ID);
        LQArchiveFields::Write(e, "Index", std::int32_t{c->Index});
        LQArchiveFields::Write(e, "Name", c->Name);
        LQArchiveFields::Write(e, "Width", std::int32_t{c->Width});
        LQArchiveFields::Write(e, "Show", std::int32_t{c->Show});
        LQArchiveFields::Write(e, "Alignment", std::int32_t{c->Alignment});
    }
    return archive.Write(path.GetString()) > 0 ? 1 : 0;
}

// Makes new records instead of sharing them, so later changes to one list do not reach the other.
// The two lists must be different objects, because the target is cleared before the source is
// read.
void CGVLResultColumnManager::CopyFrom(ColumnList& to, const ColumnList& from)
{
    to.clear();
    for (const auto& c : from)
        to.push_back(std::make_unique<CGVLResultColumn>(*c));
}

CGVLResultColumnManager& GetGVLResultColumnManager()
{
    // Created on the first call and shared by all callers, so a change made through one is seen by
    // the others.
    static CGVLResultColumnManager manager;
    return manager;
}
