/*
 * Keeps an array of object pointers together with a hash index that finds objects by ID and counts
 * how often a pointer is held. The first Find on a nonempty array builds the index; from then on
 * the changing methods update, empty or drop it, and without an index they do only the array work.
 * Renames are noticed through a counter shared by all arrays, which a search compares with the
 * value the index last saw. Order comes from the array alone, so a dropped index can be built
 * again from it.
 */
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// Renames of indexed objects so far; an index older than this checks its IDs again.
std::atomic<std::uint64_t> g_renames{0};

struct GuidHash
{
    std::size_t operator()(const CLQGUID& id) const
    {
        std::uint64_t a = 0, b = 0;
        std::memcpy(&a, &id.GetGUID(), 8);
        std::memcpy(&b, reinterpret_cast<const char*>(&id.GetGUID()) + 8, 8);
        // A plain XOR would give 0 for each ID whose two halves are equal; multiplying one half
        // first spreads such IDs out.
        return std::hash<std::uint64_t>{}(a ^ (b * 0x9E3779B97F4A7C15ull));
    }
};

struct GuidEqual
{
    bool operator()(const CLQGUID& a, const CLQGUID& b) const { return a == b; }
};

} // namespace

// Both maps list the same distinct objects and must change together. The ID in Held has to match
// the key used in byId, because that is how the entry is found again after the object's own ID has
// changed.
struct CLQGraphicObjectPtrArray::Index
{
    struct Held
    {
        CLQGUID id; // the ID the object was indexed under
        INT_PTR count = 0;
    };
    // Removal goes by pointer, so a held object that was already deleted is never read.
    std::unordered_map<const CLQGraphicObjectBase*, Held> byObject;
    // Distinct objects by ID; more than one under an ID only when objects share it.
    std::unordered_multimap<CLQGUID, CLQGraphicObjectBase*, GuidHash, GuidEqual> byId;
    // The value of g_renames at the last check of the IDs.
    std::uint64_t renames = 0;

    // The object is compared only by address and not read, so this works for a pointer whose
    // object is gone. Objects can share an ID, hence the walk through the range.
    void Unlist(const CLQGUID& id, const CLQGraphicObjectBase* object)
    {
        auto [it, end] = byId.equal_range(id);
        for (; it != end; ++it)
            if (it->second == object) {
                byId.erase(it);
                return;
            }
    }
    // Called once for each slot that holds the object: a pointer in two slots has a count of 2 but
    // a single entry in byId.
    void Enter(CLQGraphicObjectBase* object)
    {
        auto [it, fresh] = byObject.try_emplace(object);
        if (fresh) {
            it->second.id = object->GetID();
            byId.emplace(it->second.id, object);
        } else if (it->second.id != object->GetID()) {
            // The address held before belongs to another object now (the first was freed while held).
            Unlist(it->second.id, object);
            it->second.id = object->GetID();
            byId.emplace(it->second.id, object);
        }
        ++it->second.count;
    }
    void Clear()
    {
        byObject.clear();
        byId.clear();
    }
};

CLQGraphicObjectPtrArray::CLQGraphicObjectPtrArray() = default;
// The copy gets the pointers but no index, and builds its own on its first search.
CLQGraphicObjectPtrArray::CLQGraphicObjectPtrArray(const CLQGraphicObjectPtrArray& other) : Base(other) {}
CLQGraphicObjectPtrArray::CLQGraphicObjectPtrArray(CLQGraphicObjectPtrArray&& other) noexcept
    : Base(std::move(other)), m_index(std::move(other.m_index))
{
}
CLQGraphicObjectPtrArray::~CLQGraphicObjectPtrArray() = default;

CLQGraphicObjectPtrArray& CLQGraphicObjectPtrArray::operator=(const CLQGraphicObjectPtrArray& other)
{
    Copy(other);
    return *this;
}

CLQGraphicObjectPtrArray& CLQGraphicObjectPtrArray::operator=(CLQGraphicObjectPtrArray&& other) noexcept
{
    if (this != &other) {
        Base::operator=(std::move(other));
        // The index refers to objects and not to positions or to the array, so it stays valid for
        // the new owner.
        m_index = std::move(other.m_index);
        other.Base::RemoveAll();
    }
    return *this;
}

// The counter tells that some ID changed, not which one, so an index rechecks all its objects at
// its next search. An ID changed without this call cannot be found under its new value in an
// existing index until a later rename triggers the check.
void CLQGraphicObjectPtrArray::NoteRenamed() { g_renames.fetch_add(1, std::memory_order_relaxed); }

CLQGraphicObjectPtrArray::Index& CLQGraphicObjectPtrArray::index() const
{
    // Read before the IDs, so that a rename counted in the meantime leaves the index with an older
    // number and causes another check.
    const std::uint64_t renames = g_renames.load(std::memory_order_relaxed);
    if (!m_index) {
        auto built = std::make_unique<Index>();
        built->renames = renames;
        built->byObject.reserve(static_cast<std::size_t>(GetSize()));
        built->byId.reserve(static_cast<std::size_t>(GetSize()));
        for (CLQGraphicObjectBase* object : *this)
            if (object) {
                built->Enter(object);
                // An object can be in several arrays, so removal from one does not clear this
                // flag.
                object->m_indexed = true;
            }
        // Stored only when complete: if building throws, the array simply has no index.
        m_index = std::move(built);
        return *m_index;
    }
    Index& ix = *m_index;
    if (ix.renames != renames) {
        // This reads the ID of each held object, so they must all still exist when a search
        // follows a rename. Only byId gains and loses entries in the loop, so the iteration over
        // byObject stays valid.
        for (auto& [object, held] : ix.byObject)
            if (object->GetID() != held.id) {
                ix.Unlist(held.id, object);
                held.id = object->GetID();
                ix.byId.emplace(held.id, const_cast<CLQGraphicObjectBase*>(object));
            }
        ix.renames = renames;
    }
    return ix;
}

void CLQGraphicObjectPtrArray::indexAdd(CLQGraphicObjectBase* object) const
{
    if (!m_index || !object)
        return;
    try {
        m_index->Enter(object);
        object->m_indexed = true;
    } catch (...) {
        // Out of memory: the array itself is right; the index is rebuilt on the next search.
        m_index.reset();
    }
}

void CLQGraphicObjectPtrArray::indexRemove(const CLQGraphicObjectBase* object) const
{
    if (!m_index || !object)
        return;
    const auto it = m_index->byObject.find(object);
    // A pointer in two slots goes from 2 to 1 at the first removal and stays listed; the second
    // brings it to 0 and removes both entries.
    if (it == m_index->byObject.end() || --it->second.count > 0)
        return;
    m_index->Unlist(it->second.id, object);
    m_index->byObject.erase(it);
}

void CLQGraphicObjectPtrArray::indexRemoveRange(INT_PTR from, INT_PTR to) const
{
    if (!m_index)
        return;
    for (INT_PTR i = from; i < to; ++i)
        indexRemove(Base::GetAt(i));
}

void CLQGraphicObjectPtrArray::SetAt(INT_PTR i, CLQGraphicObjectBase* object)
{
    CLQGraphicObjectBase* old = Base::GetAt(i);
    Base::SetAt(i, object);
    // The new object is entered before the old one is removed. If both are the same pointer, its
    // count goes from 1 to 2 and back, and the entry is not torn down and rebuilt.
    indexAdd(object);
    indexRemove(old);
}

void CLQGraphicObjectPtrArray::SetAtGrow(INT_PTR i, CLQGraphicObjectBase* object)
{
    // Past the current end no slot is replaced, and indexRemove ignores the null.
    CLQGraphicObjectBase* old = i >= 0 && i < GetSize() ? Base::GetAt(i) : nullptr;
    Base::SetAtGrow(i, object);
    indexAdd(object);
    indexRemove(old);
}

void CLQGraphicObjectPtrArray::SetSize(INT_PTR newSize, INT_PTR growBy)
{
    // The index must be updated first, while the slots about to be cut off can still be read.
    if (newSize >= 0 && newSize < GetSize())
        indexRemoveRange(newSize, GetSize());
    Base::SetSize(newSize, growBy);
}

INT_PTR CLQGraphicObjectPtrArray::Add(CLQGraphicObjectBase* object)
{
    const INT_PTR at = Base::Add(object);
    indexAdd(object);
    return at;
}

INT_PTR CLQGraphicObjectPtrArray::Append(const CLQGraphicObjectPtrArray& src)
{
    const INT_PTR old = Base::Append(src);
    for (INT_PTR i = old; i < GetSize(); ++i)
        indexAdd(Base::GetAt(i));
    return old;
}

void CLQGraphicObjectPtrArray::Copy(const CLQGraphicObjectPtrArray& src)
{
    if (&src == this)
        return;
    Base::Copy(src);
    // All slots were replaced, so the index is dropped and the next search builds a new one.
    m_index.reset();
}

void CLQGraphicObjectPtrArray::InsertAt(INT_PTR i, CLQGraphicObjectBase* object, INT_PTR count)
{
    Base::InsertAt(i, object, count);
    for (INT_PTR n = 0; n < count; ++n)
        indexAdd(object);
}

void CLQGraphicObjectPtrArray::InsertAt(INT_PTR start, const CLQGraphicObjectPtrArray* src)
{
    const INT_PTR n = src ? src->GetSize() : 0;
    Base::InsertAt(start, src);
    for (INT_PTR i = start; i < start + n; ++i)
        indexAdd(Base::GetAt(i));
}

void CLQGraphicObjectPtrArray::RemoveAt(INT_PTR i, INT_PTR count)
{
    // With 5 slots, i = 3 and count = 2 pass and cover slots 3 and 4. Other ranges leave the index
    // alone and are left to the base.
    if (i >= 0 && count >= 0 && i + count <= GetSize())
        indexRemoveRange(i, i + count);
    Base::RemoveAt(i, count);
}

void CLQGraphicObjectPtrArray::RemoveAll()
{
    Base::RemoveAll();
    if (m_index)
        m_index->Clear();
}

CLQGraphicObjectBase* CLQGraphicObjectPtrArray::Find(const CLQGUID& id) const
{
    if (IsEmpty())
        return nullptr;
    const Index& ix = index();
    auto [it, end] = ix.byId.equal_range(id);
    if (it == end)
        return nullptr;
    // A single entry is answered without a scan once its current ID is confirmed. The order within
    // the map says nothing about array positions, so several entries need the loop below.
    if (std::next(it) == end && it->second->GetID() == id)
        return it->second;
    // Distinct objects share the ID: the first in order.
    for (CLQGraphicObjectBase* object : *this)
        if (object && object->GetID() == id)
            return object;
    return nullptr;
}

INT_PTR CLQGraphicObjectPtrArray::IndexOf(const CLQGraphicObjectBase* object) const
{
    // Null is a valid argument here and finds the first empty slot.
    const auto it = std::find(begin(), end(), object);
    return it == end() ? -1 : it - begin();
}

INT_PTR CLQGraphicObjectPtrArray::RemoveObject(const CLQGraphicObjectBase* object)
{
    // With an index the count held is known, so the scan from the end stops at the last copy.
    INT_PTR left = GetSize();
    if (m_index && object) {
        const auto it = m_index->byObject.find(object);
        left = it == m_index->byObject.end() ? 0 : it->second.count;
    }
    INT_PTR removed = 0;
    // Going backwards, a removal shifts only slots already visited. With copies at 1 and 4 of 6
    // slots, an index lets the loop stop after slot 1; null is not indexed, so it scans the whole
    // array.
    for (INT_PTR i = GetSize() - 1; i >= 0 && left > 0; --i)
        if (Base::GetAt(i) == object) {
            Base::RemoveAt(i);
            indexRemove(object);
            --left;
            ++removed;
        }
    return removed;
}
