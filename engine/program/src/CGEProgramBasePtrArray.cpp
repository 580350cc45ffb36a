/*
 * Holds pointers to programs, frees them on DeleteAll, and saves and restores the list through
 * numbered child elements.
 */
#include <gaugeengine/CGEProgramBasePtrArray.h>

#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>

#include <string>

void CGEProgramBasePtrArray::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (CGEProgramBase* program = GetAt(i)) {
            program->RemoveAll();
            delete program;
        }
    RemoveAll();
}

CGEProgramBasePtrArray& CGEProgramBasePtrArray::operator=(const CGEProgramBasePtrArray& other)
{
    // Without this check the loop would append to the array it walks, whose size would grow with
    // every pass, and never end.
    if (this == &other)
        return *this;
    for (INT_PTR i = 0; i < other.GetSize(); ++i)
        if (CGEProgramBase* program = other.GetAt(i))
            Add(program->GetClone());
    return *this;
}

int CGEProgramBasePtrArray::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        // This temporary program only supplies the program id; the one added comes from
        // CreateProgram, which falls back to an empty program for an unknown id.
        CGEProgramBase read;
        read.Read(element->GetChild(i));
        if (CGEProgramBase* program = GetGEProgramLogicManager().CreateProgram(read.GetProgramID()))
            Add(program);
    }
    return 1;
}

int CGEProgramBasePtrArray::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (CLQArchiveElement* child = element->AddChild(std::to_string(i).c_str()))
            GetAt(i)->Write(child);
    return 1;
}
