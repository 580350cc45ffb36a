#pragma once
// The annotation layer of an image window: a graphic-object manager whose new objects take their default
// styles from the program's annotation styles (CGVLConfig::AnnotationProperty). It removes its objects
// before the base goes.

#include <lqdisplay/CLQGraphicObjectManager.h>

class CGVLAnnotationObjectManager : public CLQGraphicObjectManager
{
public:
    CGVLAnnotationObjectManager() = default;
    ~CGVLAnnotationObjectManager() override;

    // The program's default style of the kind; null for a kind without one.
    CLQGraphicObjectBaseProperty* GetObjectDefaultProperty(const CLQGUID& kind) override;
    // Text boxes ask for their text in the program's dialog, the scale bar is the UI manager's; every
    // other kind is the display library's.
    CLQGraphicObjectBase* CreateObject(const CLQGUID& kind) override;
};
