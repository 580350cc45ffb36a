#pragma once
// A recorded measure. The action owns its measure unless attached (only referred to). Stored: attribute
// "Measure ID" (the measure's tool id) and child "Measure Base" when a measure is owned, always "Multi
// Mode String" and "Multi Modes String". A stored measure of a kind no class makes is kept as read and
// written back; writing never changes the action.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAttachedPtr.h>

#include <lqframework/CLQAction.h>

#include <win32/Types.h>

class CGEMeasureBase;
class CGETool;

class GAUGEENGINE_EXPORT CGEActionMeasure : public CLQAction
{
public:
    CGEActionMeasure();
    ~CGEActionMeasure() override;
    void RemoveAll() override;
    CLQAction& operator=(CLQAction& other) override;
    CLQAction* GetClone() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;

    // Frees or forgets the old measure, then keeps a clone (none for null or a measure without class).
    void SetMeasure(CGEMeasureBase* measure);
    CGEMeasureBase* GetMeasure() const { return m_measure.Get(); }
    // Refers to a measure without owning it; detaching gives it up without freeing.
    void AttachMeasure(CGEMeasureBase* measure);
    CGEMeasureBase* DetachMeasure();
    int IsAttached() const { return m_measure.IsAttached(); }
    void SetMultiModeString(const CString& text) { m_multiMode = text; }
    void SetMultiModesString(const CString& text) { m_multiModes = text; }
    CString GetMultiModeString() const { return m_multiMode; }
    CString GetMultiModesString() const { return m_multiModes; }

    // The measure's tool id; null without measure.
    CLQGUID GetMeasureID() const;
    CGETool* GetMeasureTool() const;
    // The measure's name with the multi-modes or multi-mode suffix when in such a mode; the title
    // without measure.
    CString GetMeasureName() const;
    CString GetMeasureNameOnly() const;
    HBITMAP GetMeasureBitmap(int large) const;

private:
    void Release();

    CGEAttachedPtr<CGEMeasureBase> m_measure;
    CString m_multiMode = "(*)";
    CString m_multiModes = "(**)";
    CLQGUID m_unreadId;
    CLQArchiveElement m_unreadMeasure;
};

// One measure of a construct, relation or delete action shown as a sub-row; its kind is the element
// kind of the parent row and its measure is attached.
class GAUGEENGINE_EXPORT CGEActionElement : public CGEActionMeasure
{
public:
    explicit CGEActionElement(const CLQGUID& kind = CLQGUID());
    CLQAction* GetClone() override;
    CString GetElementName() const { return GetMeasureName(); }
    HBITMAP GetElementBitmap(int large) const { return GetMeasureBitmap(large); }
    CGETool* GetElementTool() const { return GetMeasureTool(); }
};
