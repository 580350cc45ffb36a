#pragma once
// One recorded step. Its kind (the action id) says which class it is; its own id is unique per action and
// kept by copies. Stored form, in the element the list gives it: "Action Kind" (GUID), "Action ID" (GUID,
// the own id), "Action Title" (text), then the values of the derived class.

#include <lqframework/lqframework_export.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class LQFRAMEWORK_EXPORT CLQAction
{
public:
    // A new own id, no kind, no title.
    CLQAction();
    CLQAction(const CLQAction&) = delete;
    virtual ~CLQAction();

    virtual void RemoveAll();
    // Kind, own id and title.
    virtual CLQAction& operator=(CLQAction& other);
    // A new action of the same class assigned from this one; the caller owns it.
    virtual CLQAction* GetClone();
    // 1; 0 for a null element. A missing value leaves the member as it was.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

    void SetActionID(const CLQGUID& kind) { m_kind = kind; }
    const CLQGUID& GetActionID() const { return m_kind; }
    const CLQGUID& GetID() const { return m_id; }
    void SetActionTitle(const CString& title) { m_title = title; }
    CString GetActionTitle() const { return m_title; }

protected:
    void SetID(const CLQGUID& id) { m_id = id; }

private:
    CLQGUID m_kind;
    CLQGUID m_id;
    CString m_title;
};

// An action of a kind no creator makes: what was read is kept and written back unchanged.
class LQFRAMEWORK_EXPORT CLQStoredAction : public CLQAction
{
public:
    CLQStoredAction() = default;
    ~CLQStoredAction() override;
    void RemoveAll() override;
    CLQAction& operator=(CLQAction& other) override;
    CLQAction* GetClone() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;

private:
    CLQArchiveElement m_stored;
};

// Appends copies of the attributes and children of `from` to `to` (its name stays).
LQFRAMEWORK_EXPORT void LQF_CopyArchiveContent(const CLQArchiveElement& from, CLQArchiveElement& to);
