#pragma once
// All result ids sorted into the 35 result-name kinds, each with its display name: the built-in name in
// the current language or a name the user gave. Stored in "ResultString.cfg" in the tools folder below the
// document folder: root "Result Type Manager V.2", one child per kind named by the kind (GEResultString.h)
// holding its list (CGEResultStringPtrArray.h).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultStringPtrArray.h>
#include <gaugeengine/GEResultString.h>

#include <mfc/CString.h>

#include <array>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEResultStringManager
{
public:
    // 35 empty lists with their kind numbers.
    CGEResultStringManager();
    CGEResultStringManager(const CGEResultStringManager& other) : CGEResultStringManager() { *this = other; }
    virtual ~CGEResultStringManager() = default;
    CGEResultStringManager& operator=(const CGEResultStringManager& other);

    // Appends the built-in entries of every kind (meant for empty lists).
    virtual void Initialize();
    // Empties every list; the kind numbers stay.
    virtual void RemoveAll();

protected:
    // Appends each built-in id missing from its kind's list, in built-in order, behind what the list holds.
    virtual void CheckValid();

public:
    // Empty path: the tools folder of the document folder and "ResultString.cfg". 0, lists unchanged, when
    // the file cannot be read or has no root "Result Type Manager V.2"; otherwise Read(root).
    virtual int Read(const CString& path);
    // Replaces every list with the kind children found (a missing kind reads empty), then CheckValid. 1, or
    // 0 for a null root (lists unchanged).
    virtual int Read(CLQArchiveElement* root);
    // Same default path; replaces the file whole (the old file stays when the write fails). 1, or 0.
    virtual int Write(const CString& path);
    // 1, or 0 for a null root.
    virtual int Write(CLQArchiveElement* root);

    // 1 with the list taking ownership; 0 for a kind outside 1 to 35 (the caller keeps the entry).
    int AddResultStrings(GEResultString kind, CGEResultString* entry);
    // The first kind, in kind order, whose list holds the id; 0 when none does.
    GEResultString FindResultString(const CLQGUID& id) const;
    // Renaming a result: a user entry with `name` and a newly generated id joins the kind of `id`, and `id`
    // becomes the new id. 0 with `id` unchanged when it belongs to no kind.
    int RenameResult(CLQGUID& id, const CString& name);
    // Whether the kind's list holds the id; 0 for a kind outside 1 to 35. Copies nothing.
    int IsResultString(const CLQGUID& id, GEResultString kind) const;
    // The name of the first entry with the id, lists in kind order; empty when none.
    CString GetResultName(const CLQGUID& id) const;
    CString GetResultChar(const CLQGUID& id) const { return GetResultName(id); }
    // out becomes clones of the kind's list; nothing for a kind outside 1 to 35.
    void GetResultStrings(CGEResultStringPtrArray& out, GEResultString kind) const;
    // The kind's list becomes clones of in; nothing for a kind outside 1 to 35.
    void SetResultStrings(const CGEResultStringPtrArray& in, GEResultString kind);

    // The default file: the tools folder below the document folder, "ResultString.cfg".
    static CString GetDefaultPath();

private:
    CGEResultStringPtrArray* list(int kind);
    const CGEResultStringPtrArray* list(int kind) const;

    std::array<CGEResultStringPtrArray, GERS_LAST> m_lists;
};

// The process-wide manager; callers never free it. Nothing is written when the process ends: the main
// program writes the file at shutdown.
GAUGEENGINE_EXPORT CGEResultStringManager& GetGEResultStringManager();
