#pragma once
// The annotation styles of the main program, stored as the child "Annotation Properties" of the parent
// it is given.

#include <lqdisplay/CLQGraphicObjectPropertyManager.h>

class CLQArchiveElement;

class CGVLAnnotationPropertyManager : public CLQGraphicObjectPropertyManager
{
public:
    // Its own defaults, with the selection pen off.
    void Initialize() override;
    int Read(CLQArchiveElement* parent) override;
    int Write(CLQArchiveElement* parent) override;
};
