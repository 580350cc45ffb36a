#pragma once
// One command of a tool palette: its kind (tool id), tool type, command index, name, description and
// bitmaps. Objects made with a tool keep their own copy (GetClone) and store it as a child of their element.
// Archive form: "Tool Type" (int), "Tool ID" (GUID), "ID" (unsigned, the index); for tool types 3 to 7 also
// "Name" and "Description" (strings) when set; input and align tools take their name from the engine's
// string table when read. Bitmaps are not stored: they come from the resources.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GEToolType.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>
#include <gdi/GdiObject.h>
#include <win32/Types.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGETool
{
public:
    // Type 0, a newly generated tool id, index -1 (not assigned), no texts or bitmaps.
    CGETool();
    CGETool(const CGETool& other);
    virtual ~CGETool();

    virtual void RemoveAll();

protected:
    virtual void Initialize();

public:
    // Copies everything; the bitmaps are copied, never shared.
    virtual CGETool& operator=(const CGETool& other);
    // A new tool the caller owns.
    virtual CGETool* GetClone() const { return new CGETool(*this); }
    // RemoveAll, then the stored values; a missing one keeps the cleared value. 1, or 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

    GEToolType GetToolType() const { return m_type; }
    void SetToolType(GEToolType type) { m_type = type; }
    const CLQGUID& GetToolID() const { return m_toolId; }
    void SetToolID(const CLQGUID& id) { m_toolId = id; }
    unsigned int GetIndex() const { return m_index; }
    void SetIndex(unsigned int index) { m_index = index; }

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CString GetDescription() const { return m_description; }
    void SetDescription(const CString& text) { m_description = text; }

    // A copy into the large (nonzero) or small bitmap; a null handle changes nothing.
    void SetBitmap(HBITMAP bitmap, int large);
    // A new handle the caller deletes, made from the large or small bitmap; null when none is held.
    HBITMAP GetBitmap(int large) const;

private:
    void DeleteBitmaps();

    GEToolType m_type = GETOOL_NONE;
    CLQGUID m_toolId;
    unsigned int m_index = 0xFFFFFFFFu;
    CString m_name;
    CString m_description;
    HBITMAP m_large = nullptr;
    HBITMAP m_small = nullptr;
};
