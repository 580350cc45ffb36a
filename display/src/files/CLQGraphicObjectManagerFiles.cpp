// Overlay files and elements of CLQGraphicObjectManager: the "Graphic Manager" tree and loading objects
// from archive elements, shared with the clipboard's paste.

#include <lqdisplay/CLQGraphicObjectManager.h>

#include "support/LQArchiveFields.h"
#include "LQOverlayObjects.h"

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/LQTypedAttribute.h>

#include <string>
#include <map>
#include <set>

namespace {

constexpr float kOverlayVersion = 1.0f;

std::string decimal(INT_PTR i) { return std::to_string(static_cast<long long>(i)); }

std::string key(const CLQGUID& id)
{
    return std::string(reinterpret_cast<const char*>(&id.GetGUID()), sizeof(GUID));
}

} // namespace

CLQGraphicObjectBase* CLQGraphicObjectManager::LoadObject(CLQArchiveElement* element)
{
    GUID kind{};
    LQF_ReadTypedAttribute(element, "Shape", LQDT_GUID, kind);
    CLQGraphicObjectBase* object = CreateObject(CLQGUID(kind));
    if (!object)
        return nullptr;
    object->Initialize();
    // A record that does not read (a damaged image, an annotation without its data) is left out.
    if (!object->Read(element)) {
        object->OnDestroy();
        delete object;
        return nullptr;
    }
    return object;
}

int LQF_KeepCreated(CLQGraphicObjectBase* object)
{
    if (object->OnCreate() || object->IsExternalDelete())
        return 1;
    object->OnDestroy();
    delete object;
    return 0;
}

void CLQGraphicObjectManager::CheckNesting(CLQGraphicObjectPtrArray& objects)
{
    std::map<std::string, CLQGraphicObjectBase*> byId;
    for (INT_PTR i = 0; i < objects.GetCount(); ++i)
        if (objects[i]) {
            byId.emplace(key(objects[i]->GetID()), objects[i]);
            // Parents are set again below by the objects that nest them, so that deleting a parent
            // deletes exactly its nested objects and a nested object leaves exactly its parent.
            objects[i]->SetParentID(CLQGUID());
        }
    std::set<std::string> nested;
    for (INT_PTR i = 0; i < objects.GetCount(); ++i) {
        CLQGraphicObjectBase* object = objects[i];
        if (!object)
            continue;
        // Nested objects are resolved one by one, so an ID that would close a cycle finds the
        // objects before it already nested and CanNest refuses it; an object nests in one parent only.
        const CLQGUIDArray ids(object->GetNestedIDs());
        object->ResetNestedIDs();
        for (int k = 0; k < ids.GetCount(); ++k) {
            auto found = byId.find(key(ids[k]));
            if (found == byId.end() || nested.count(found->first) || !object->CanNest(found->second))
                continue;
            nested.insert(found->first);
            CLQGraphicObjectBase* child = found->second;
            child->SetParentID(object->GetID());
            child->SetNestedIndex(static_cast<int>(object->GetNestedIDs().Add(ids[k])));
            object->GetNestedObjects().Add(child);
        }
    }
}

int CLQGraphicObjectManager::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQArchiveElement* manager = element->AddChild("Graphic Manager");
    manager->AddAttribute(CLQDataCell(m_version), "Version");
    manager->AddAttribute(CLQDataCell(m_ID.GetGUID()), "Manager ID");
    CLQArchiveElement* objects = manager->AddChild("Objects");
    for (INT_PTR i = 0; i < m_objects.GetCount(); ++i)
        if (CLQGraphicObjectBase* object = m_objects[i]; object && object->IsFinished())
            object->Write(objects->AddChild(decimal(i).c_str()));
    CLQArchiveElement* selected = manager->AddChild("Selected Objects");
    for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
        if (CLQGraphicObjectBase* object = m_selectedObjects[i]; object && object->IsFinished())
            selected->AddAttribute(CLQDataCell(object->GetID().GetGUID()), decimal(i).c_str());
    return 1;
}

int CLQGraphicObjectManager::Read(CLQArchiveElement* element)
{
    // The version is checked before anything is deleted, so a file this program cannot read leaves
    // the overlay as it was and tells nobody.
    CLQArchiveElement* manager = element ? element->GetChild("Graphic Manager") : nullptr;
    float version = 0.0f;
    if (!manager || !LQF_ReadTypedAttribute(manager, "Version", LQDT_FLOAT, version) ||
        version != kOverlayVersion)
        return 0;
    DeleteAllObjects();
    GUID id{};
    if (LQF_ReadTypedAttribute(manager, "Manager ID", LQDT_GUID, id))
        m_ID = id;
    if (CLQArchiveElement* objects = manager->GetChild("Objects"))
        for (int i = 0; i < objects->GetChildCount(); ++i)
            if (CLQGraphicObjectBase* object = LoadObject(objects->GetChild(i)))
                if (LQF_KeepCreated(object))
                    AddObject(object);
    CLQGUIDArray selection;
    if (CLQArchiveElement* selected = manager->GetChild("Selected Objects"))
        for (int i = 0; i < selected->GetAttributeCount(); ++i) {
            const CLQArchiveAttribute* attribute = selected->GetAttribute(i);
            GUID guid{};
            if (attribute && attribute->GetData().GetDataType() == LQDT_GUID &&
                attribute->GetData().GetData(guid))
                selection.Add(CLQGUID(guid));
        }
    SelectObjects(selection);
    m_version = kOverlayVersion;
    CheckNesting(m_objects);
    PrepareDrawPath();
    return 1;
}

int CLQGraphicObjectManager::Write(CString path)
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("LQ Graphic Manager");
    if (!root || !Write(root))
        return 0;
    return archive.Write(path.GetString());
}

int CLQGraphicObjectManager::Read(CString path)
{
    CLQArchiveManager archive;
    if (archive.ReadWhole(path.GetString()) <= 0)
        return 0;
    CLQArchiveElement* root = archive.GetRootElement("");
    return root ? Read(root) : 0;
}
