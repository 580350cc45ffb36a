/*
 * Records an input step as a cloned input tool and a cloned graphic object with the shape that was
 * placed. When a stored shape has no class to create it, its archive content is kept instead and
 * written back by Write. A step therefore holds either a live object or the unread content, and
 * the code that sets one clears the other.
 */
#include <gaugeengine/CGEActionInput.h>

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEActionKinds.h>

#include "GEProgramSupport.h"

#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/GEResources.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

namespace {
constexpr UINT kTitle = 18836;
constexpr const char* kTool = "Input Tool";
constexpr const char* kObject = "Input Object";
} // namespace

CGEActionInput::CGEActionInput()
{
    SetActionID(CLQGUID(GEACTION_INPUT));
    SetActionTitle(GELoadString(kTitle));
}

CGEActionInput::~CGEActionInput() { CGEActionInput::RemoveAll(); }

void CGEActionInput::RemoveAll()
{
    CLQAction::RemoveAll();
    geprogram::FreeTool(m_tool);
    delete m_object;
    m_object = nullptr;
    m_unreadObject.RemoveAll();
}

CLQAction& CGEActionInput::operator=(CLQAction& other)
{
    if (this == &other)
        return *this;
    CLQAction::operator=(other);
    auto* input = dynamic_cast<CGEActionInput*>(&other);
    if (!input)
        return *this;
    geprogram::FreeTool(m_tool);
    m_tool = geprogram::CloneTool(input->m_tool);
    delete m_object;
    m_object = input->m_object ? input->m_object->GetClone() : nullptr;
    // Emptied before the copy, so content kept from an earlier read does not mix with the
    // source's.
    m_unreadObject.RemoveAll();
    LQF_CopyArchiveContent(input->m_unreadObject, m_unreadObject);
    return *this;
}

CLQAction* CGEActionInput::GetClone()
{
    auto* clone = new CGEActionInput;
    static_cast<CLQAction&>(*clone) = *this; // the virtual assignment, not a member copy
    return clone;
}

void CGEActionInput::SetInputID(const CLQGUID& id)
{
    geprogram::FreeTool(m_tool);
    m_tool = geprogram::CloneTool(GetGEInputToolManager().FindTool(id));
}

// The clone is made first, for two reasons: the shape may be the held object, and a null shape or
// a failed clone then leaves the step as it was. Kept unread content is dropped once a live object
// takes its place.
void CGEActionInput::SetInputObject(CLQGraphicObjectBase* shape)
{
    if (!shape)
        return;
    CLQGraphicObjectBase* clone = shape->GetClone();
    if (!clone)
        return;
    delete m_object;
    m_object = clone;
    m_unreadObject.RemoveAll();
}

CLQGUID CGEActionInput::GetInputID() const { return m_tool ? m_tool->GetToolID() : CLQGUID(); }

CString CGEActionInput::GetInputName() const { return geprogram::NameOr(m_tool, GetActionTitle()); }

HBITMAP CGEActionInput::GetInputBitmap(int large) const { return geprogram::BitmapOf(m_tool, large); }

int CGEActionInput::Read(CLQArchiveElement* element)
{
    if (!CLQAction::Read(element))
        return 0;
    SetActionTitle(GELoadString(kTitle));
    geprogram::ReadToolChild(element, kTool, m_tool);
    if (CLQArchiveElement* child = element->GetChild(kObject)) {
        // The element is read twice: first into a plain base object, just to learn the shape kind,
        // then into the object that the manager makes for that kind. Without the object child this
        // block is skipped and a shape held before stays.
        CLQGraphicObjectBase plain;
        plain.Read(child);
        CLQGraphicObjectBase* shape = GetGEInputObjectManager().MakeObject(plain.GetShape());
        delete m_object;
        m_object = nullptr;
        m_unreadObject.RemoveAll();
        if (shape) {
            shape->Read(child);
            m_object = shape;
        } else {
            LQF_CopyArchiveContent(*child, m_unreadObject);
        }
    }
    return 1;
}

int CGEActionInput::Write(CLQArchiveElement* element)
{
    if (!CLQAction::Write(element))
        return 0;
    geprogram::WriteToolChild(element, kTool, m_tool);
    if (m_object) {
        if (CLQArchiveElement* child = element->AddChild(kObject))
            m_object->Write(child);
    } else if (m_unreadObject.GetAttributeCount() > 0 || m_unreadObject.GetChildCount() > 0) {
        if (CLQArchiveElement* child = element->AddChild(kObject))
            LQF_CopyArchiveContent(m_unreadObject, *child);
    }
    return 1;
}
