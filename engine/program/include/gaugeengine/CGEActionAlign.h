#pragma once
// A recorded coordinate system: a copy of the align tool and the ids of the measures it was made from.
// Stored: child "Align Tool" when set, child "Reference Object IDs".

#include <gaugeengine/gaugeengine_export.h>

#include <lqframework/CLQAction.h>

#include <lqdata/CLQGUIDArray.h>

#include <win32/Types.h>

class CGETool;

class GAUGEENGINE_EXPORT CGEActionAlign : public CLQAction
{
public:
    CGEActionAlign();
    ~CGEActionAlign() override;
    void RemoveAll() override;
    CLQAction& operator=(CLQAction& other) override;
    CLQAction* GetClone() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;

    void SetAlignID(const CLQGUID& id);
    CLQGUID GetAlignID() const;
    CGETool* GetAlignTool() const { return m_tool; }
    void SetRefObjectIDs(const CLQGUIDArray& ids) { m_refs.Copy(ids); }
    CLQGUIDArray& GetRefObjectIDs() { return m_refs; }
    CString GetAlignName() const;
    HBITMAP GetAlignBitmap(int large) const;

private:
    CGETool* m_tool = nullptr;
    CLQGUIDArray m_refs;
};
