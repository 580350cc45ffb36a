/*
 * Holds one result name entry: an id, a name and a flag for user entries. Only a user entry owns
 * its name; any other takes it from the mapper by id.
 */
#include <gaugeengine/CGEResultString.h>

#include <gaugeengine/CGEMapper.h>
#include <gaugeengine/GEArchive.h>

CGEResultString::CGEResultString() : m_id(1) {}

// With user zero the name argument is ignored.
CGEResultString::CGEResultString(const CLQGUID& id, const CString& name, int user)
    : m_id(id), m_name(user ? name : CGEMapper::GetResultName(id)), m_user(user)
{
}

int CGEResultString::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // The id and flag come first because they decide where the name comes from.
    ReadArchiveAttribute(element, "ID", m_id);
    ReadArchiveAttribute(element, "User", m_user);
    if (m_user)
        ReadArchiveAttribute(element, "Name", m_name);
    else
        m_name = CGEMapper::GetResultName(m_id);
    return 1;
}

int CGEResultString::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "ID", m_id);
    WriteArchiveAttribute(element, "User", m_user);
    // A name that is not the user's is left out, since Read looks it up again from the id.
    if (m_user)
        WriteArchiveAttribute(element, "Name", m_name);
    return 1;
}

int CGEResultString::operator==(const CGEResultString& other) const
{
    return m_id == other.m_id && m_name == other.m_name && m_user == other.m_user;
}
