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

void freeProgram(CGEProgramBase* program)
{
    if (!program)
        return;
    program->RemoveAll();
    delete program;
}
} // namespace

CGEActionProgram::CGEActionProgram()
{
    SetActionID(CLQGUID(GEACTION_PROGRAM));
    SetActionTitle(GELoadString(kTitle));
}

CGEActionProgram::~CGEActionProgram() { CGEActionProgram::RemoveAll(); }

void CGEActionProgram::Release()
{
    if (!m_attached)
        freeProgram(m_program);
    m_program = nullptr;
    m_attached = 0;
}

void CGEActionProgram::RemoveAll()
{
    CLQAction::RemoveAll();
    Release();
}

CLQAction& CGEActionProgram::operator=(CLQAction& other)
{
    if (this == &other)
        return *this;
    CLQAction::operator=(other);
    auto* call = dynamic_cast<CGEActionProgram*>(&other);
    if (!call)
        return *this;
    Release();
    m_program = call->m_program ? call->m_program->GetClone() : nullptr;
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
    CGEProgramBase* clone = program ? program->GetClone() : nullptr;
    Release();
    m_program = clone;
}

void CGEActionProgram::AttachProgram(CGEProgramBase* program)
{
    Release();
    m_program = program;
    m_attached = program ? 1 : 0;
}

CGEProgramBase* CGEActionProgram::DetachProgram()
{
    CGEProgramBase* program = m_program;
    m_program = nullptr;
    m_attached = 0;
    return program;
}

CLQGUID CGEActionProgram::GetProgramID() const { return m_program ? m_program->GetProgramID() : CLQGUID(); }

CGETool* CGEActionProgram::GetProgramTool() const
{
    return m_program ? &m_program->GetProgramTool() : nullptr;
}

CString CGEActionProgram::GetProgramName() const
{
    if (m_program) {
        CString name = m_program->GetProgramName();
        if (!name.IsEmpty())
            return name;
    }
    return GetActionTitle();
}

HBITMAP CGEActionProgram::GetProgramBitmap(int large) const
{
    return m_program ? m_program->GetProgramBitmap(large) : nullptr;
}

int CGEActionProgram::Read(CLQArchiveElement* element)
{
    if (!CLQAction::Read(element))
        return 0;
    SetActionTitle(GELoadString(kTitle));
    Release();
    CLQGUID id;
    ReadArchiveAttribute(element, kID, id);
    CLQArchiveElement* base = element->GetChild(kBase);
    if (!base)
        return 1;
    // An id no manager knows gives an empty program that the stored program fills.
    m_program = GetGEProgramLogicManager().CreateProgram(id);
    if (m_program)
        m_program->Read(base);
    return 1;
}

int CGEActionProgram::Write(CLQArchiveElement* element)
{
    if (!CLQAction::Write(element))
        return 0;
    if (m_program && !m_attached) {
        WriteArchiveAttribute(element, kID, m_program->GetProgramID());
        if (CLQArchiveElement* base = element->AddChild(kBase))
            m_program->Write(base);
    }
    return 1;
}
