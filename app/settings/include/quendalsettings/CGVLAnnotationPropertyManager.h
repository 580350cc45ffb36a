#pragma once
// The program's default annotation styles: one per shape and dimension kind, then the scale bar. The
// styles are stored in the element handed to Write, followed by the empty marker child
// "Annotation Properties".

#include <lqdisplay/CLQGraphicObjectPropertyManager.h>

class CLQArchiveElement;

class CGVLAnnotationPropertyManager : public CLQGraphicObjectPropertyManager
{
public:
    // Fills the 21 default styles; nothing when styles are already held.
    void Initialize() override;
    // The scale bar is styled as text; every property carries its kind as its ID.
    CLQGraphicObjectBaseProperty* CreateProperty(const CLQGUID& kind) override;
    // The styles are read either way; 1 when the element carries the marker child.
    int Read(CLQArchiveElement* element) override;
    // 1 when the marker child was added after the styles.
    int Write(CLQArchiveElement* element) override;
};
