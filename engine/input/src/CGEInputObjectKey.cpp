/*
 * Takes a point typed into a key window instead of one picked on the image. OnPreCreate finishes
 * the object immediately and shows the window, and the typed values are fetched later, when
 * Process runs. The object owns its window, while the window holds a pointer back to the object,
 * so the two must be unlinked on destruction.
 */
#include <gaugeengine/CGEInputObjectKey.h>

#include "GEInputArchive.h"

#include <gaugeengine/CGEInputObjectBaseProperty.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEInputKeyWnd.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqmath/CLQGeometryDatum.h>

namespace {
constexpr const char* kElement = "Input Object Key";
}

CGEInputObjectKey::CGEInputObjectKey() : CGEInputObjectKey(nullptr) {}

CGEInputObjectKey::CGEInputObjectKey(CLQGraphicObjectManager* manager)
    : CGEInputBase(), CLQGraphicObjectPoint(manager)
{
    SetShape(CLQGUID(GEID_INPUT_KEY));
    SetGraphicObject(this);
    CGEInputObjectKey::Initialize();
}

CGEInputObjectKey::CGEInputObjectKey(CGEInputObjectKey& other) : CGEInputObjectKey(other.GetGraphicManager())
{
    *this = other;
}

CGEInputObjectKey::~CGEInputObjectKey()
{
    // The window must forget this object before the members, the window among them, are destroyed.
    if (m_keyWnd)
        m_keyWnd->SetInput(nullptr);
}

int CGEInputObjectKey::Initialize()
{
    SetControlHandleCount(1);
    CGEInputObjectBaseProperty style;
    SetObjectProperty(&style);
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
    return 1;
}

void CGEInputObjectKey::ShowInputKeyWnd()
{
    // Created on first use without a parent window, then reused by later calls.
    if (!m_keyWnd) {
        m_keyWnd = std::make_unique<CGEInputKeyWnd>();
        m_keyWnd->Create(static_cast<CWnd*>(nullptr));
    }
    m_keyWnd->show();
    m_keyWnd->SetInput(this);
}

int CGEInputObjectKey::Process()
{
    if (!CGEInputBase::Process())
        return 0;
    // If the window has not been shown yet, a default point is used.
    LQPoint3D point = m_keyWnd ? m_keyWnd->GetDevicePoint() : LQPoint3D();
    // Without a coordinate system the point is already a machine point.
    if (const CGEAlignBase* align = GetGEAlignManager().GetActiveAlign())
        align->GetGeometryDatum().InverseTransformPoint(point);
    AddResultPoint(point);
    return 1;
}

CGEDevicePointRefArray& CGEInputObjectKey::GetResultPointArray()
{
    // This getter has a side effect: it runs the scan first so that the array reflects what the
    // window holds now. The array is handed out even if Process returns 0.
    Process();
    return CGEInputBase::GetResultPointArray();
}

int CGEInputObjectKey::OnPreCreate()
{
    SetFinished(1);
    if (CLQGraphicObjectManager* manager = GetGraphicManager())
        manager->FinishCreatingObject(this);
    ShowInputKeyWnd();
    return 1;
}

int CGEInputObjectKey::Write(CLQArchiveElement* element)
{
    // The null argument stands where the cross hair point passes its edge flag; this class has
    // none to store.
    return GEWriteInputObject(*this, element, kElement, nullptr);
}

int CGEInputObjectKey::Read(CLQArchiveElement* element)
{
    return GEReadInputObject(*this, element, kElement, nullptr);
}

CGEInputObjectKey& CGEInputObjectKey::operator=(CGEInputObjectKey& other)
{
    // The empty callback adds no members of this class, so m_keyWnd stays with its owner and a
    // clone opens its own window when needed.
    return GEAssignInputObject(*this, other, [] {});
}

CGEInputBase& CGEInputObjectKey::operator=(CGEInputBase& other)
{
    if (auto* key = dynamic_cast<CGEInputObjectKey*>(&other))
        return *this = *key;
    return CGEInputBase::operator=(other);
}

CLQGraphicObjectBase& CGEInputObjectKey::operator=(CLQGraphicObjectBase& other)
{
    if (auto* key = dynamic_cast<CGEInputObjectKey*>(&other))
        return *this = *key;
    return CLQGraphicObjectBase::operator=(other);
}

CLQGraphicObjectBase* CGEInputObjectKey::GetClone()
{
    auto* clone = new CGEInputObjectKey(GetGraphicManager());
    *clone = *this;
    return clone;
}
