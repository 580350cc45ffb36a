/*
 * Records a call of another program as one step, holding that program either as an owned clone or
 * attached from outside. SetProgram and the assignment clone, AttachProgram and DetachProgram pass
 * the caller's own object in and out, and the getters ask whichever program is held. Read rebuilds
 * the program from its id and stored child, while Write stores it when it is not attached.
 */
#include <gaugeengine/CGEActionProgram.h>

#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEActionKinds.h>

#include "GEProgramSupport.h"

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEResources.h>

namespace {
constexpr UINT kTitle = 18839;
constexpr const char* kID = "Program ID";
constexpr const char* kBase = "Program Base";

// Handed to the holder as its way to free an owned program. It empties the program before deleting
// it and accepts null.
void freeProgram(CGEProgramBase* program)
{
    if (!program)
        return;
    program->RemoveAll();
    delete program;
}
} // namespace

CGEActionProgram::CGEActionProgram() : m_program(&freeProgram)
{
    SetActionID(CLQGUID(GEACTION_PROGRAM));
    SetActionTitle(GELoadString(kTitle));
}

CGEActionProgram::~CGEActionProgram() { CGEActionProgram::RemoveAll(); }

void CGEActionProgram::RemoveAll()
{
    CLQAction::RemoveAll();
    m_program.Release();
}

CLQAction& CGEActionProgram::operator=(CLQAction& other)
{
    if (this == &other)
        return *this;
    CLQAction::operator=(other);
    auto* call = dynamic_cast<CGEActionProgram*>(&other);
    if (!call)
        return *this;
    // An attached program is cloned as well, so the copy has a program of its own. A source
    // without a program leaves this step without one.
    m_program.Own(call->GetProgram() ? call->GetProgram()->GetClone() : nullptr);
    return *this;
}

CLQAction* CGEActionProgram::GetClone()
{
    auto* clone = new CGEActionProgram;
    static_cast<CLQAction&>(*clone) = *this; // the virtual assignment, not a member copy
    return clone;
}

void CGEActionProgram::SetProgram(CGEProgramBase* program)
{
    // Cloned before the old program goes: it may be the one given.
    m_program.Own(program ? program->GetClone() : nullptr);
}

void CGEActionProgram::AttachProgram(CGEProgramBase* program) { m_program.Attach(program); }

CGEProgramBase* CGEActionProgram::DetachProgram() { return m_program.Detach(); }

CLQGUID CGEActionProgram::GetProgramID() const
{
    return GetProgram() ? GetProgram()->GetProgramID() : CLQGUID();
}

// Points at the tool the program returns by reference, not at a copy, so it should not be kept
// after the program is replaced or released.
CGETool* CGEActionProgram::GetProgramTool() const
{
    return GetProgram() ? &GetProgram()->GetProgramTool() : nullptr;
}

// The action title stands in both when there is no program and when the program's name is empty.
CString CGEActionProgram::GetProgramName() const
{
    if (CGEProgramBase* program = GetProgram()) {
        CString name = program->GetProgramName();
        if (!name.IsEmpty())
            return name;
    }
    return GetActionTitle();
}

HBITMAP CGEActionProgram::GetProgramBitmap(int large) const
{
    return GetProgram() ? GetProgram()->GetProgramBitmap(large) : nullptr;
}

int CGEActionProgram::Read(CLQArchiveElement* element)
{
    if (!CLQAction::Read(element))
        return 0;
    SetActionTitle(GELoadString(kTitle));
    // Released before the child is looked up, so an element without a stored program gives a step
    // with no program, not the former one. That case still returns 1.
    m_program.Release();
    CLQGUID id;
    ReadArchiveAttribute(element, kID, id);
    CLQArchiveElement* base = element->GetChild(kBase);
    if (!base)
        return 1;
    // An id no manager knows gives an empty program that the stored program fills.
    m_program.Own(GetGEProgramLogicManager().CreateProgram(id));
    if (CGEProgramBase* program = GetProgram())
        program->Read(base);
    return 1;
}

int CGEActionProgram::Write(CLQArchiveElement* element)
{
    if (!CLQAction::Write(element))
        return 0;
    // An attached program is left out together with its id, so reading such an element back gives
    // a step without a program. The base part is written either way.
    if (CGEProgramBase* program = GetProgram(); program && !IsAttached()) {
        WriteArchiveAttribute(element, kID, program->GetProgramID());
        if (CLQArchiveElement* base = element->AddChild(kBase))
            program->Write(base);
    }
    return 1;
}
