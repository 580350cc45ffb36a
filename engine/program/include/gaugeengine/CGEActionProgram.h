#pragma once
// A recorded call of another program. The action owns the called program unless attached. Stored:
// attribute "Program ID" (the program id) and child "Program Base" when a program is owned.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAttachedPtr.h>

#include <lqframework/CLQAction.h>

#include <win32/Types.h>

class CGEProgramBase;
class CGETool;

class GAUGEENGINE_EXPORT CGEActionProgram : public CLQAction
{
public:
    CGEActionProgram();
    ~CGEActionProgram() override;
    void RemoveAll() override;
    CLQAction& operator=(CLQAction& other) override;
    CLQAction* GetClone() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;

    // Frees or forgets the old program, then keeps the program's clone (none for null).
    void SetProgram(CGEProgramBase* program);
    CGEProgramBase* GetProgram() const { return m_program.Get(); }
    void AttachProgram(CGEProgramBase* program);
    CGEProgramBase* DetachProgram();
    int IsAttached() const { return m_program.IsAttached(); }
    CLQGUID GetProgramID() const;
    CGETool* GetProgramTool() const;
    CString GetProgramName() const;
    HBITMAP GetProgramBitmap(int large) const;

private:
    CGEAttachedPtr<CGEProgramBase> m_program;
};
