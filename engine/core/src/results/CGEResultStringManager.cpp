/*
 * Keeps one list of result ids and names per result kind and answers which kind an id belongs to
 * and what it is called. A built-in table supplies the standard ids; a configuration file and
 * renames add user entries to the same lists. The lists start empty, so Initialize or a read must
 * run before lookups find anything. Loading clears all lists, reads each by its kind's name and
 * then restores the built-in ids that are absent. One shared instance serves the callers of
 * GetGEResultStringManager.
 */
#include <gaugeengine/CGEResultStringManager.h>

#include <gaugeengine/GEResultIDs.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqdata/CLQArchiveManager.h>

namespace {

// Read looks the root up by this name and Write creates it, so files saved under another name no
// longer load.
constexpr char kRootName[] = "Result Type Manager V.2";

struct BuiltIn
{
    // Must lie between GERS_FIRST and GERS_LAST: the loops over the table use the pointer from
    // list() without a null test.
    int kind;
    GUID id;
};

// The built-in ids in kind order; the first of each kind is that kind's default result id.
// clang-format off
const BuiltIn kBuiltIn[] = {
    {1, GEID_RESULT_POINT},
    {1, GEID_RESULT_MIDPOINT},
    {1, GEID_RESULT_CENTER_POINT},
    {1, GEID_RESULT_FOCUS_POINT_1},
    {1, GEID_RESULT_FOCUS_POINT_2},
    {1, GEID_RESULT_SEGMENT_POINT},
    {1, GEID_RESULT_INTERSECT_POINT},
    {2, GEID_RESULT_X},
    {2, GEID_RESULT_MID_X},
    {2, GEID_RESULT_CENTER_X},
    {2, GEID_RESULT_FOCUS_1_X},
    {2, GEID_RESULT_FOCUS_2_X},
    {2, GEID_RESULT_SEGMENT_X},
    {2, GEID_RESULT_INTERSECT_X},
    {3, GEID_RESULT_Y},
    {3, GEID_RESULT_MID_Y},
    {3, GEID_RESULT_CENTER_Y},
    {3, GEID_RESULT_FOCUS_1_Y},
    {3, GEID_RESULT_FOCUS_2_Y},
    {3, GEID_RESULT_SEGMENT_Y},
    {3, GEID_RESULT_INTERSECT_Y},
    {4, GEID_RESULT_Z},
    {4, GEID_RESULT_MID_Z},
    {4, GEID_RESULT_CENTER_Z},
    {4, GEID_RESULT_FOCUS_1_Z},
    {4, GEID_RESULT_FOCUS_2_Z},
    {4, GEID_RESULT_SEGMENT_Z},
    {4, GEID_RESULT_INTERSECT_Z},
    {5, GEID_RESULT_POLAR_POINT},
    {6, GEID_RESULT_POLAR_RADIUS},
    {7, GEID_RESULT_POLAR_AZIMUTH},
    {8, GEID_RESULT_POLAR_COLATITUDE},
    {9, GEID_RESULT_DISTANCE},
    {9, GEID_RESULT_FOCUS_DISTANCE},
    {9, GEID_RESULT_WIDTH},
    {9, GEID_RESULT_HEIGHT},
    {9, GEID_RESULT_MAXIMUM_DISTANCE},
    {9, GEID_RESULT_MINIMUM_DISTANCE},
    {10, GEID_RESULT_DISTANCE_DIFFERENCE},
    {10, GEID_RESULT_MAXIMUM_DISTANCE_DIFFERENCE},
    {10, GEID_RESULT_MINIMUM_DISTANCE_DIFFERENCE},
    {11, GEID_RESULT_DISTANCE_DIFFERENCE_X},
    {11, GEID_RESULT_MAXIMUM_DISTANCE_DIFFERENCE_X},
    {11, GEID_RESULT_MINIMUM_DISTANCE_DIFFERENCE_X},
    {12, GEID_RESULT_DISTANCE_DIFFERENCE_Y},
    {12, GEID_RESULT_MAXIMUM_DISTANCE_DIFFERENCE_Y},
    {12, GEID_RESULT_MINIMUM_DISTANCE_DIFFERENCE_Y},
    {13, GEID_RESULT_DISTANCE_DIFFERENCE_Z},
    {13, GEID_RESULT_MAXIMUM_DISTANCE_DIFFERENCE_Z},
    {13, GEID_RESULT_MINIMUM_DISTANCE_DIFFERENCE_Z},
    {14, GEID_RESULT_ANGLE},
    {14, GEID_RESULT_START_ANGLE},
    {14, GEID_RESULT_END_ANGLE},
    {14, GEID_RESULT_SWEEP_ANGLE},
    {14, GEID_RESULT_XY_ANGLE},
    {14, GEID_RESULT_YZ_ANGLE},
    {14, GEID_RESULT_XZ_ANGLE},
    {14, GEID_RESULT_ACUTE_ANGLE},
    {14, GEID_RESULT_OBTUSE_ANGLE},
    {15, GEID_RESULT_RADIUS},
    {16, GEID_RESULT_DIAMETER},
    {17, GEID_RESULT_AREA},
    {18, GEID_RESULT_CIRCUMFERENCE},
    {19, GEID_RESULT_MAJOR_RADIUS},
    {20, GEID_RESULT_MINOR_RADIUS},
    {21, GEID_RESULT_MAJOR_DIAMETER},
    {22, GEID_RESULT_MINOR_DIAMETER},
    {23, GEID_RESULT_LENGTH},
    {24, GEID_RESULT_POSITION},
    {25, GEID_RESULT_STRAIGHTNESS},
    {26, GEID_RESULT_CIRCULARITY},
    {27, GEID_RESULT_FLATNESS},
    {28, GEID_RESULT_PARALLELISM},
    {29, GEID_RESULT_PERPENDICULARITY},
    {30, GEID_RESULT_ANGULARITY},
    {31, GEID_RESULT_CONCENTRICITY},
    {32, GEID_RESULT_PROFILE},
    {33, GEID_RESULT_PROFILE_PLUS},
    {34, GEID_RESULT_PROFILE_MINUS},
    {35, GEID_RESULT_CIRCULAR_MIL},
};
// clang-format on

} // namespace

CGEResultStringManager::CGEResultStringManager()
{
    // Gives each list its kind but no entries.
    for (int kind = GERS_FIRST; kind <= GERS_LAST; ++kind)
        list(kind)->SetResultString(static_cast<GEResultString>(kind));
}

CGEResultStringManager& CGEResultStringManager::operator=(const CGEResultStringManager& other)
{
    if (this != &other)
        m_lists = other.m_lists;
    return *this;
}

CGEResultStringPtrArray* CGEResultStringManager::list(int kind)
{
    // Lists are stored from index 0, so GERS_FIRST maps to 0 and the next kind to 1. An outside
    // kind gives null, which the methods taking a kind from the caller must test.
    return kind >= GERS_FIRST && kind <= GERS_LAST ? &m_lists[static_cast<std::size_t>(kind - GERS_FIRST)]
                                                   : nullptr;
}

const CGEResultStringPtrArray* CGEResultStringManager::list(int kind) const
{
    // Reuses the range check above; the result is const again, so the cast does not let a caller
    // change the list.
    return const_cast<CGEResultStringManager*>(this)->list(kind);
}

void CGEResultStringManager::Initialize()
{
    // Appends without looking for entries already there, so it is meant for empty lists; a second
    // run would add each built-in id twice. CheckValid adds only the absent ones.
    for (const BuiltIn& b : kBuiltIn) {
        list(b.kind)->SetResultString(static_cast<GEResultString>(b.kind));
        // The name stays empty here because the entry fetches its own when the user flag is 0.
        list(b.kind)->Add(new CGEResultString(b.id, CString(), 0));
    }
}

void CGEResultStringManager::RemoveAll()
{
    // Empties the lists but keeps the kind each one stands for.
    for (CGEResultStringPtrArray& l : m_lists)
        l.DeleteAll();
}

void CGEResultStringManager::CheckValid()
{
    // Entries already present, the user's among them, keep their place; a restored id goes to the
    // end of its list.
    for (const BuiltIn& b : kBuiltIn)
        if (!list(b.kind)->FindResult(b.id))
            list(b.kind)->Add(new CGEResultString(b.id, CString(), 0));
}

CString CGEResultStringManager::GetDefaultPath()
{
    return LQF_GetGlobalAppInfo().GetToolPath(1) + "ResultString.cfg";
}

int CGEResultStringManager::Read(const CString& path)
{
    CLQArchiveManager archive;
    // An empty path means the default file. If the file cannot be read or has no matching root,
    // the current lists stay as they are.
    if (archive.ReadWhole(path.IsEmpty() ? GetDefaultPath() : path) <= 0)
        return 0;
    CLQArchiveElement* root = archive.GetRootElement(kRootName);
    return root ? Read(root) : 0;
}

int CGEResultStringManager::Read(CLQArchiveElement* root)
{
    if (!root)
        return 0;
    // Only reached with a root, so a failed load does not cost the present entries.
    RemoveAll();
    for (int kind = GERS_FIRST; kind <= GERS_LAST; ++kind) {
        CGEResultStringPtrArray* l = list(kind);
        // A kind with no child in the file keeps an empty list until CheckValid fills in its
        // built-in ids.
        if (CLQArchiveElement* child = root->GetChild(GEGetResultStringName(kind)))
            l->Read(child);
        // The kind is the list's place, whatever number a damaged file gives it.
        l->SetResultString(static_cast<GEResultString>(kind));
    }
    CheckValid();
    return 1;
}

int CGEResultStringManager::Write(const CString& path)
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(kRootName);
    // The tree is built completely before the file is written, so a failure here leaves the file
    // on disk alone.
    if (!root || !Write(root))
        return 0;
    return archive.Write(path.IsEmpty() ? GetDefaultPath() : path) ? 1 : 0;
}

int CGEResultStringManager::Write(CLQArchiveElement* root)
{
    if (!root)
        return 0;
    // Children are named after their kind, the same key Read uses, so their order in the file does
    // not matter.
    for (int kind = GERS_FIRST; kind <= GERS_LAST; ++kind)
        list(kind)->Write(root->AddChild(GEGetResultStringName(kind)));
    return 1;
}

// On success the list owns the entry and deletes it later; on 0 the entry still belongs to the
// caller.
int CGEResultStringManager::AddResultStrings(GEResultString kind, CGEResultString* entry)
{
    CGEResultStringPtrArray* l = list(kind);
    if (!l || !entry)
        return 0;
    l->Add(entry);
    return 1;
}

GEResultString CGEResultStringManager::FindResultString(const CLQGUID& id) const
{
    // Kinds are searched in ascending order, so an id present in two lists is reported under the
    // lower kind.
    for (int kind = GERS_FIRST; kind <= GERS_LAST; ++kind)
        if (list(kind)->FindResult(id))
            return static_cast<GEResultString>(kind);
    return GERS_NONE;
}

// Does not alter the existing entry: it adds a user entry with the new name to the same kind and
// hands its id back through the parameter. Results that still carry the old id keep the old name.
int CGEResultStringManager::RenameResult(CLQGUID& id, const CString& name)
{
    const GEResultString kind = FindResultString(id);
    // An id of no kind could not be named again: it keeps the name it has.
    if (kind == GERS_NONE)
        return 0;
    const CLQGUID renamed(1);
    auto* entry = new CGEResultString(renamed, name, 1);
    if (!AddResultStrings(kind, entry)) {
        // The list did not take the entry, so it must be freed here.
        delete entry;
        return 0;
    }
    // The caller's id changes only once the entry is in the list, so a failed rename leaves it
    // valid.
    id = renamed;
    return 1;
}

int CGEResultStringManager::IsResultString(const CLQGUID& id, GEResultString kind) const
{
    const CGEResultStringPtrArray* entries = list(kind);
    // A kind out of range counts as not found.
    return entries && entries->FindResult(id) ? 1 : 0;
}

CString CGEResultStringManager::GetResultName(const CLQGUID& id) const
{
    CString name;
    for (const CGEResultStringPtrArray& l : m_lists)
        if (l.GetResultName(id, name))
            return name;
    // An empty name tells the caller that no list holds the id.
    return CString();
}

void CGEResultStringManager::GetResultStrings(CGEResultStringPtrArray& out, GEResultString kind) const
{
    // Fills out with clones that out then owns; for a kind out of range it is left unchanged.
    if (const CGEResultStringPtrArray* l = list(kind))
        out = *l;
}

void CGEResultStringManager::SetResultStrings(const CGEResultStringPtrArray& in, GEResultString kind)
{
    if (CGEResultStringPtrArray* l = list(kind)) {
        *l = in;
        // The assignment also copied the kind of the source list, which may differ from this
        // list's place.
        l->SetResultString(kind);
    }
}

CGEResultStringManager& GetGEResultStringManager()
{
    // Built on the first call, and shared by all later ones.
    static CGEResultStringManager manager;
    return manager;
}
