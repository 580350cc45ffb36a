/*
 * Keeps a set of int flags whose defaults, comparison, writing and reading all loop over the one
 * table kFlags, so a row added there takes part in all four. Write and Read work on a "History
 * Property" child of the element passed in. Both return 0 when the parent is null or that child
 * cannot be had, and Read then leaves the flags as they were.
 */
#include <quendalsettings/CGVLHistoryProperty.h>

#include <lqdata/LQArchiveFields.h>

namespace {
// The keys in stored order with their fields.
struct Flag
{
    const char* key;
    int CGVLHistoryProperty::*field;
};
constexpr Flag kFlags[] = {
    {"Align Tool Show", &CGVLHistoryProperty::m_bAlignToolShow},
    {"Measure Tool Show", &CGVLHistoryProperty::m_bMeasureToolShow},
    {"Construct Tool Show", &CGVLHistoryProperty::m_bConstructToolShow},
    {"Relation Tool Show", &CGVLHistoryProperty::m_bRelationToolShow},
    {"Template Tool Show", &CGVLHistoryProperty::m_bTemplateToolShow},
    {"Input Tool Show", &CGVLHistoryProperty::m_bInputToolShow},
    {"DiagramResult Sync", &CGVLHistoryProperty::m_bDiagramResultSync},
};
} // namespace

void CGVLHistoryProperty::Initialize()
{
    for (const Flag& f : kFlags)
        this->*f.field = 1;
}

int CGVLHistoryProperty::operator!=(const CGVLHistoryProperty& other) const
{
    for (const Flag& f : kFlags)
        if (this->*f.field != other.*f.field)
            return 1;
    return 0;
}

int CGVLHistoryProperty::Write(CLQArchiveElement* parent) const
{
    CLQArchiveElement* e = parent ? parent->AddChild("History Property") : nullptr;
    if (!e)
        return 0;
    for (const Flag& f : kFlags)
        LQArchiveFields::Write(e, f.key, this->*f.field);
    return 1;
}

int CGVLHistoryProperty::Read(const CLQArchiveElement* parent)
{
    const CLQArchiveElement* e = parent ? parent->GetChild("History Property") : nullptr;
    if (!e)
        return 0;
    for (const Flag& f : kFlags)
        LQArchiveFields::Read(e, f.key, this->*f.field);
    // Overrides what the loop just read: a stored "Input Tool Show" of 0 still ends as 1 after a
    // successful read.
    m_bInputToolShow = 1;
    return 1;
}
