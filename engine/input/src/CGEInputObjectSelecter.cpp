/*
 * Implements an input object that is no drawn figure but opens the input selection window. It is
 * both an input and a graphic point, and the constructor ties the two halves together. Creation
 * ends as soon as it begins: OnPreCreate marks the object finished and then shows the window.
 * Reading, writing and assignment go through the shared input object helpers.
 */
#include <gaugeengine/CGEInputObjectSelecter.h>

#include "GEInputArchive.h"

#include <gaugeengine/CGEInputObjectBaseProperty.h>

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

namespace {
constexpr const char* kElement = "Input Object Selecter";
}

CGEInputObjectSelecter::CGEInputObjectSelecter() : CGEInputObjectSelecter(nullptr) {}

CGEInputObjectSelecter::CGEInputObjectSelecter(CLQGraphicObjectManager* manager)
    : CGEInputBase(), CLQGraphicObjectPoint(manager)
{
    // The shape must be set before Initialize, which uses it to find the input tool.
    SetShape(CLQGUID(GEID_INPUT_SELECTER));
    SetGraphicObject(this);
    CGEInputObjectSelecter::Initialize();
}

CGEInputObjectSelecter::CGEInputObjectSelecter(CGEInputObjectSelecter& other)
    : CGEInputObjectSelecter(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectSelecter::Initialize()
{
    SetControlHandleCount(1);
    // This default style is a local object that is gone when the method returns, so the call below
    // must not keep its address.
    CGEInputObjectBaseProperty style;
    SetObjectProperty(&style);
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
    return 1;
}

CGEDevicePointRefArray& CGEInputObjectSelecter::GetResultPointArray()
{
    // Each request processes the input again before the array is handed out.
    Process();
    return CGEInputBase::GetResultPointArray();
}

int CGEInputObjectSelecter::OnPreCreate()
{
    SetFinished(1);
    // Without a manager there is no creation to end, but the window is shown all the same.
    if (CLQGraphicObjectManager* manager = GetGraphicManager())
        manager->FinishCreatingObject(this);
    ShowInputSelecterWnd();
    return 1;
}

int CGEInputObjectSelecter::Write(CLQArchiveElement* element)
{
    return GEWriteInputObject(*this, element, kElement, nullptr);
}

int CGEInputObjectSelecter::Read(CLQArchiveElement* element)
{
    return GEReadInputObject(*this, element, kElement, nullptr);
}

CGEInputObjectSelecter& CGEInputObjectSelecter::operator=(CGEInputObjectSelecter& other)
{
    return GEAssignInputObject(*this, other, [] {});
}

CGEInputBase& CGEInputObjectSelecter::operator=(CGEInputBase& other)
{
    // Calls through a base reference reach the full assignment when the source is a selecter;
    // otherwise just the input half is copied.
    if (auto* selecter = dynamic_cast<CGEInputObjectSelecter*>(&other))
        return *this = *selecter;
    return CGEInputBase::operator=(other);
}

CLQGraphicObjectBase& CGEInputObjectSelecter::operator=(CLQGraphicObjectBase& other)
{
    if (auto* selecter = dynamic_cast<CGEInputObjectSelecter*>(&other))
        return *this = *selecter;
    return CLQGraphicObjectBase::operator=(other);
}

CLQGraphicObjectBase* CGEInputObjectSelecter::GetClone()
{
    auto* clone = new CGEInputObjectSelecter(GetGraphicManager());
    *clone = *this;
    return clone;
}
