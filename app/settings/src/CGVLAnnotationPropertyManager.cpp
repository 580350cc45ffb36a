#include <quendalsettings/CGVLAnnotationPropertyManager.h>

#include <lqdata/CLQArchiveElement.h>

void CGVLAnnotationPropertyManager::Initialize()
{
    CLQGraphicObjectPropertyManager::Initialize();
    SetUseSelectionPen(0);
    SetLoaded(1);
}

int CGVLAnnotationPropertyManager::Read(CLQArchiveElement* parent)
{
    CLQArchiveElement* e = parent ? parent->GetChild("Annotation Properties") : nullptr;
    return e ? CLQGraphicObjectPropertyManager::Read(e) : 0;
}

int CGVLAnnotationPropertyManager::Write(CLQArchiveElement* parent)
{
    CLQArchiveElement* e = parent ? parent->AddChild("Annotation Properties") : nullptr;
    return e ? CLQGraphicObjectPropertyManager::Write(e) : 0;
}
