/*
 * Keeps a recorded step's identity and moves it between memory and an archive element. Read takes
 * the values it finds, assignment copies them, own id included, and Write adds them again as
 * attributes. The stored variant also holds a copy of the content of the element it was read from,
 * and that copy, once filled, is what its Write puts out.
 */
#include <lqframework/CLQAction.h>

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQDataCell.h>

namespace {

constexpr const char* kKind = "Action Kind";
constexpr const char* kID = "Action ID";
constexpr const char* kTitle = "Action Title";

template <class T> void readValue(CLQArchiveElement* element, const char* name, T& value)
{
    if (const CLQArchiveAttribute* attribute = element->GetAttribute(name)) {
        // Reads into a copy, so that a failed conversion cannot leave the member changed.
        T read = value;
        if (attribute->GetData().GetData(read))
            value = read;
    }
}

} // namespace

// The fresh id lasts only until a clone's assignment or a Read with a stored id replaces it.
CLQAction::CLQAction() : m_id(1) {}

CLQAction::~CLQAction() = default;

void CLQAction::RemoveAll() {}

CLQAction& CLQAction::operator=(CLQAction& other)
{
    if (this != &other) {
        m_kind = other.m_kind;
        m_id = other.m_id;
        m_title = other.m_title;
    }
    return *this;
}

CLQAction* CLQAction::GetClone()
{
    auto* clone = new CLQAction;
    static_cast<CLQAction&>(*clone) = *this; // the virtual assignment, not a member copy
    return clone;
}

int CLQAction::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // The cells are written from a plain GUID, so kind and id pass through locals, which start
    // from the current value and give it back when the attribute is missing.
    GUID kind = m_kind.GetGUID();
    readValue(element, kKind, kind);
    m_kind = kind;
    GUID id = m_id.GetGUID();
    readValue(element, kID, id);
    m_id = id;
    readValue(element, kTitle, m_title);
    return 1;
}

int CLQAction::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    element->AddAttribute(CLQDataCell(m_kind.GetGUID()), kKind);
    element->AddAttribute(CLQDataCell(m_id.GetGUID()), kID);
    element->AddAttribute(CLQDataCell(m_title), kTitle);
    return 1;
}

CLQStoredAction::~CLQStoredAction() = default;

void CLQStoredAction::RemoveAll()
{
    CLQAction::RemoveAll();
    m_stored.RemoveAll();
}

CLQAction& CLQStoredAction::operator=(CLQAction& other)
{
    if (this == &other)
        return *this;
    CLQAction::operator=(other);
    // Assigning from another class leaves the store empty, and Write then falls back to the base
    // values.
    m_stored.RemoveAll();
    if (auto* stored = dynamic_cast<CLQStoredAction*>(&other))
        LQF_CopyArchiveContent(stored->m_stored, m_stored);
    return *this;
}

CLQAction* CLQStoredAction::GetClone()
{
    auto* clone = new CLQStoredAction;
    static_cast<CLQAction&>(*clone) = *this; // the virtual assignment, not a member copy
    return clone;
}

int CLQStoredAction::Read(CLQArchiveElement* element)
{
    if (!CLQAction::Read(element))
        return 0;
    m_stored.RemoveAll();
    LQF_CopyArchiveContent(*element, m_stored);
    return 1;
}

int CLQStoredAction::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // Written as read: the kind, own id and title are among the stored values.
    if (m_stored.GetAttributeCount() == 0 && m_stored.GetChildCount() == 0)
        return CLQAction::Write(element);
    LQF_CopyArchiveContent(m_stored, *element);
    return 1;
}

void LQF_CopyArchiveContent(const CLQArchiveElement& from, CLQArchiveElement& to)
{
    // With one element as both source and target, each append would raise the count the loop runs
    // to, and it would not end.
    if (&from == &to)
        return;
    for (int i = 0; i < from.GetAttributeCount(); ++i)
        if (const CLQArchiveAttribute* attribute = from.GetAttribute(i))
            to.AddAttribute(new CLQArchiveAttribute(*attribute));
    for (int i = 0; i < from.GetChildCount(); ++i)
        if (const CLQArchiveElement* child = from.GetChild(i)) {
            auto* copy = new CLQArchiveElement;
            *copy = *child;
            to.AddChild(copy);
        }
}
