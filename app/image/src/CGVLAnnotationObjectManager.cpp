/*
 * Gives the annotation layer its own text box and scale bar and takes default properties from the
 * program's settings; other kinds are left to the base.
 */
#include <quendalimage/CGVLAnnotationObjectManager.h>

#include <quendalimage/CGVLAnnotationTextBox.h>

#include <quendalsettings/CGVLConfig.h>

#include <lquimanager/CLQScaleBarObject.h>

#include <lqdisplay/LQGraphicObjectKinds.h>

// Emptied here because virtual calls made from the base destructor no longer reach this class.
CGVLAnnotationObjectManager::~CGVLAnnotationObjectManager() { RemoveAll(); }

CLQGraphicObjectBaseProperty* CGVLAnnotationObjectManager::GetObjectDefaultProperty(const CLQGUID& kind)
{
    return CGVLConfig::AnnotationProperty.GetDefaultProperty(kind);
}

CLQGraphicObjectBase* CGVLAnnotationObjectManager::CreateObject(const CLQGUID& kind)
{
    if (kind == CLQGUID(LQGUID_GRAPHIC_TEXTBOX))
        return new CGVLAnnotationTextBox(this);
    if (kind == CLQGUID(LQGUID_SCALEBAR))
        return new CLQScaleBarObject(this);
    return CLQGraphicObjectManager::CreateObject(kind);
}
