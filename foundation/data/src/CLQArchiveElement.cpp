#include <lqdata/CLQArchiveElement.h>

#include <lqdata/CLQArchiveManager.h>
#include "LQNodePool.h"
#include "LQStream.h"

#include <mfc/Exceptions.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <sys/mman.h>

namespace {

// A name looked up among many: its length first, since sibling names often share their first letters
// ("DMS Upper Tolerance", "DMS Lower Tolerance").
std::string_view Key(const char* name) { return name ? std::string_view(name) : std::string_view(); }
bool SameName(const CString& a, std::string_view b) { return std::string_view(a.str()) == b; }

template <class List> void CheckIndex(const List&, int index)
{
    if (index < 0)
        AfxThrowInvalidArgException();
}

// Room for the records a count announces, as far as the bytes left can hold them (12 bytes at least
// each); an unknown remainder reserves nothing.
template <class List> void ReserveFor(List& list, std::int32_t count, const LQStream& in)
{
    const std::int64_t left = in.Remaining();
    if (count > 0 && left > 0)
        list.reserve(list.size() + static_cast<std::size_t>(std::min<std::int64_t>(count, left / 12)));
}

} // namespace

CLQArchiveElement::CLQArchiveElement() = default;

CLQArchiveElement::~CLQArchiveElement() { RemoveAll(); }

void CLQArchiveElement::RemoveAll()
{
    for (CLQArchiveAttribute* a : m_attributes)
        delete a;
    m_attributes.clear();
    for (CLQArchiveElement* c : m_children)
        delete c;
    m_children.clear();
    m_name.Empty();
    m_parent = nullptr;
    m_manager = nullptr;
}

CLQArchiveAttribute* CLQArchiveElement::GetAttribute(const char* name) const
{
    const std::string_view key = Key(name);
    for (CLQArchiveAttribute* a : m_attributes)
        if (SameName(a->m_name, key))
            return a;
    return nullptr;
}

CLQArchiveAttribute* CLQArchiveElement::GetAttribute(int index) const
{
    CheckIndex(m_attributes, index);
    return index < GetAttributeCount() ? m_attributes[index] : nullptr;
}

int CLQArchiveElement::AddAttribute(CLQArchiveAttribute* attribute)
{
    if (attribute)
        m_attributes.push_back(attribute);
    return GetAttributeCount();
}

int CLQArchiveElement::AddAttribute(const CLQDataCell& value, const char* name)
{
    auto* a = new CLQArchiveAttribute();
    a->m_value = value;
    a->m_name = name;
    return AddAttribute(a);
}

int CLQArchiveElement::RemoveAttribute(int index)
{
    CheckIndex(m_attributes, index);
    if (index >= GetAttributeCount())
        return GetAttributeCount();
    delete m_attributes[index];
    m_attributes.erase(m_attributes.begin() + index);
    return GetAttributeCount();
}

int CLQArchiveElement::RemoveAttribute(const char* name)
{
    const std::string_view key = Key(name);
    for (int i = 0; i < GetAttributeCount(); ++i)
        if (SameName(m_attributes[i]->m_name, key))
            return RemoveAttribute(i);
    return GetAttributeCount();
}

CLQArchiveElement* CLQArchiveElement::GetChild(int index) const
{
    if (m_children.empty())
        return nullptr;
    CheckIndex(m_children, index);
    return index < GetChildCount() ? m_children[index] : nullptr;
}

CLQArchiveElement* CLQArchiveElement::GetChild(const char* name) const
{
    const std::string_view key = Key(name);
    for (CLQArchiveElement* c : m_children)
        if (SameName(c->m_name, key))
            return c;
    return nullptr;
}

int CLQArchiveElement::AddChild(CLQArchiveElement* child)
{
    if (child) {
        child->m_parent = this;
        m_children.push_back(child);
    }
    return 1;
}

CLQArchiveElement* CLQArchiveElement::MakeElement() const
{
    if (m_manager)
        return m_manager->NewElement();
    return new CLQArchiveElement();
}

CLQArchiveElement* CLQArchiveElement::AddChild(const char* name)
{
    CLQArchiveElement* child = MakeElement();
    child->m_name = name;
    AddChild(child);
    return child;
}

const LQArchiveElementList* CLQArchiveElement::SiblingList() const
{
    if (m_parent)
        return &m_parent->m_children;
    if (m_manager)
        return &m_manager->m_roots;
    return nullptr;
}

LQArchiveElementList* CLQArchiveElement::SiblingList()
{
    return const_cast<LQArchiveElementList*>(std::as_const(*this).SiblingList());
}

CLQArchiveElement* CLQArchiveElement::GetNeighbour() const
{
    const auto* list = SiblingList();
    if (!list)
        return nullptr;
    const auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end() || it + 1 == list->end())
        return nullptr;
    return *(it + 1);
}

int CLQArchiveElement::AppendNeighbour(CLQArchiveElement* element)
{
    if (auto* list = SiblingList(); list && element)
        list->push_back(element);
    return 0;
}

int CLQArchiveElement::RemoveChild(CLQArchiveElement* element)
{
    const auto it = std::find(m_children.begin(), m_children.end(), element);
    if (!element || it == m_children.end())
        return 0;
    m_children.erase(it);
    delete element;
    return 1;
}

int CLQArchiveElement::RemoveNeighbour(CLQArchiveElement*)
{
    auto* list = SiblingList();
    if (!list)
        return 0;
    const auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end())
        return 1;
    if (it + 1 == list->end())
        return 0;
    CLQArchiveElement* next = *(it + 1);
    list->erase(it + 1);
    delete next;
    return 1;
}

CLQArchiveElement& CLQArchiveElement::operator=(const CLQArchiveElement& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    m_name = other.m_name;
    for (const CLQArchiveAttribute* a : other.m_attributes) {
        CLQArchiveAttribute* copy = CLQArchiveManager::NewAttribute();
        *copy = *a;
        m_attributes.push_back(copy);
    }
    for (const CLQArchiveElement* c : other.m_children) {
        CLQArchiveElement* copy = MakeElement();
        *copy = *c;
        AddChild(copy);
    }
    return *this;
}

int CLQArchiveElement::WriteTo(LQStream& out) const
{
    out.WritePacket(m_name);
    out.WriteInt32(GetAttributeCount());
    for (const CLQArchiveAttribute* a : m_attributes)
        a->WriteTo(out);
    out.WriteInt32(GetChildCount());
    for (const CLQArchiveElement* c : m_children)
        c->WriteTo(out);
    return out.Failed() ? 0 : 1;
}

int CLQArchiveElement::ReadFrom(LQStream& in, int depth)
{
    in.ReadPacket(m_name); // an empty stored name keeps the current one
    // Counts come from outside: every record takes at least 12 bytes, and the loops stop when the
    // input ends, so a large count costs no more than the bytes that are really there.
    std::int32_t attributes = 0;
    in.ReadInt32(attributes);
    if (attributes < 0)
        in.End(); // no writer stores a negative count
    ReserveFor(m_attributes, attributes, in);
    for (std::int32_t i = 0; i < attributes && !in.Ended(); ++i) {
        const auto before = in.Consumed();
        CLQArchiveAttribute* a = CLQArchiveManager::NewAttribute();
        a->ReadFrom(in);
        if (in.Consumed() == before) {
            delete a;
            break;
        }
        m_attributes.push_back(a);
    }
    std::int32_t children = 0;
    in.ReadInt32(children);
    if (children < 0)
        in.End();
    if (children > 0 && depth >= kMaxReadDepth) {
        in.End(); // nesting no writer produces: stop here rather than exhaust the stack
        return 0;
    }
    ReserveFor(m_children, children, in);
    for (std::int32_t i = 0; i < children && !in.Ended(); ++i) {
        const auto before = in.Consumed();
        CLQArchiveElement* c = MakeElement();
        c->m_parent = this;
        c->ReadFrom(in, depth + 1);
        if (in.Consumed() == before) {
            delete c;
            break;
        }
        m_children.push_back(c);
    }
    return in.Ended() ? 0 : 1;
}

LQ_DEFINE_RECORD_TRANSPORTS(CLQArchiveElement)
LQ_DEFINE_POOLED_NEW(CLQArchiveElement)

int CLQArchiveElement::Read(const char* path) { return LQReadFileWith(*this, path) ? 1 : 0; }

namespace {
template <std::size_t Size> bool Fits(std::size_t bytes) { return bytes <= Size; }
} // namespace

void* LQHugeSlab(std::size_t bytes) noexcept
{
    constexpr std::size_t kAlign = std::size_t{2} << 20;
    // Mapped with room to align, the unaligned ends handed back.
    void* mapped =
        ::mmap(nullptr, bytes + kAlign, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kAlign - 1) & ~(kAlign - 1);
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    if (const std::size_t tail = start + kAlign - aligned)
        ::munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    ::madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void LQFreeHugeSlab(void* p, std::size_t bytes) noexcept { ::munmap(p, bytes); }

void* LQNodeAllocate(std::size_t bytes)
{
    if (Fits<32>(bytes))
        return LQNodePool<32>::Get().Allocate();
    if (Fits<64>(bytes))
        return LQNodePool<64>::Get().Allocate();
    if (Fits<128>(bytes))
        return LQNodePool<128>::Get().Allocate();
    if (Fits<256>(bytes))
        return LQNodePool<256>::Get().Allocate();
    return ::operator new(bytes);
}

void LQNodeRelease(void* p, std::size_t bytes) noexcept
{
    if (!p)
        return;
    if (Fits<32>(bytes))
        LQNodePool<32>::Get().Release(p);
    else if (Fits<64>(bytes))
        LQNodePool<64>::Get().Release(p);
    else if (Fits<128>(bytes))
        LQNodePool<128>::Get().Release(p);
    else if (Fits<256>(bytes))
        LQNodePool<256>::Get().Release(p);
    else
        ::operator delete(p);
}
