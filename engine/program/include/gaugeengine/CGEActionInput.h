#pragma once
// A recorded input: a copy of the input tool and of the input's display shape. Stored: children
// "Input Tool" and "Input Object" when set. A stored shape of a kind the input factory does not make is
// kept as read and written back.

#include <gaugeengine/gaugeengine_export.h>

#include <lqframework/CLQAction.h>

#include <win32/Types.h>

class CGETool;
class CLQGraphicObjectBase;

class GAUGEENGINE_EXPORT CGEActionInput : public CLQAction
{
public:
    CGEActionInput();
    ~CGEActionInput() override;
    void RemoveAll() override;
    CLQAction& operator=(CLQAction& other) override;
    CLQAction* GetClone() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;

    // A clone of the input tool manager's tool (none when it has no such tool).
    void SetInputID(const CLQGUID& id);
    // A clone of the shape; null is ignored.
    void SetInputObject(CLQGraphicObjectBase* shape);
    CLQGUID GetInputID() const;
    CGETool* GetInputTool() const { return m_tool; }
    CLQGraphicObjectBase* GetInputObject() const { return m_object; }
    // The tool's name, else the title.
    CString GetInputName() const;
    // The caller frees it; null without tool.
    HBITMAP GetInputBitmap(int large) const;

private:
    CGETool* m_tool = nullptr;
    CLQGraphicObjectBase* m_object = nullptr;
    CLQArchiveElement m_unreadObject;
};
