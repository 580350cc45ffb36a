#pragma once
// One result name: a result id, its display name and whether the user gave the name. Archive form: "ID"
// (GUID), "User" (int) and, only for a user name, "Name" (string); built-in names are looked up again in
// the language of the moment when read.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEResultString
{
public:
    // A newly generated id, an empty name, not a user name.
    CGEResultString();
    // With user nonzero the name is `name`, otherwise the built-in name of the id (CGEMapper).
    CGEResultString(const CLQGUID& id, const CString& name, int user);
    CGEResultString(const CGEResultString& other) = default;
    CGEResultString& operator=(const CGEResultString& other) = default;
    virtual ~CGEResultString() = default;

    // 1, or 0 for a null element; an id or user flag missing from the element keeps its value.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    // A new copy the caller owns.
    virtual CGEResultString* GetClone() const { return new CGEResultString(*this); }
    // Equal ids, names (exact, case-sensitive) and user flags.
    virtual int operator==(const CGEResultString& other) const;
    virtual int operator!=(const CGEResultString& other) const { return !(*this == other); }

    const CLQGUID& GetID() const { return m_id; }
    void SetID(const CLQGUID& id) { m_id = id; }
    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    int IsUserResult() const { return m_user; }
    void SetUserResult(int user) { m_user = user; }

private:
    CLQGUID m_id;
    CString m_name;
    int m_user = 0;
};
