/*
 * Provides the default styles of the annotation kinds and stores them through the base class,
 * together with a marker child. Initialize creates the styles in the order of the kind table,
 * using the CreateProperty below, which adds the scale bar to the kinds of the base class.
 */
#include <quendalsettings/CGVLAnnotationPropertyManager.h>

#include <lquimanager/CLQScaleBarObject.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqdata/CLQArchiveElement.h>

#include <new>

namespace {

constexpr const char* kMarkerName = "Annotation Properties";

// The order the styles are created and stored in.
constexpr GUID kKinds[] = {
    LQGUID_GRAPHIC_POINT,   LQGUID_GRAPHIC_LINE,        LQGUID_GRAPHIC_BOX,      LQGUID_GRAPHIC_RECTANGLE,
    LQGUID_GRAPHIC_SLOT,    LQGUID_GRAPHIC_RECTANGLEEX, LQGUID_GRAPHIC_CIRCLE,   LQGUID_GRAPHIC_CIRCLEEX,
    LQGUID_GRAPHIC_ELLIPSE, LQGUID_GRAPHIC_ARC,         LQGUID_GRAPHIC_POLYLINE, LQGUID_GRAPHIC_POLYGON,
    LQGUID_GRAPHIC_TEXTBOX, LQGUID_GRAPHIC_IMAGE,       LQGUID_DIM_LINE,         LQGUID_DIM_LENGTH,
    LQGUID_DIM_RADIUS,      LQGUID_DIM_DIAMETER,        LQGUID_DIM_ANGLE,        LQGUID_DIM_TEXT,
    LQGUID_SCALEBAR,
};
static_assert(std::size(kKinds) == 21);

} // namespace

void CGVLAnnotationPropertyManager::Initialize()
{
    // Existing styles are neither doubled nor reset by a second call.
    if (GetProperties().GetSize() > 0)
        return;
    for (const GUID& kind : kKinds)
        if (CLQGraphicObjectBaseProperty* property = CreateProperty(CLQGUID(kind)))
            GetProperties().Add(property);
    SetLoaded(1);
}

CLQGraphicObjectBaseProperty* CGVLAnnotationPropertyManager::CreateProperty(const CLQGUID& kind)
{
    if (!(kind == CLQGUID(LQGUID_SCALEBAR)))
        return CLQGraphicObjectPropertyManager::CreateProperty(kind);
    // The scale bar uses a text box style, told apart by the ID set here; null when memory runs
    // out.
    auto* property = new (std::nothrow) CLQGraphicObjectTextBoxProperty;
    if (property)
        property->SetID(kind);
    return property;
}

int CGVLAnnotationPropertyManager::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQGraphicObjectPropertyManager::Read(element);
    // The result reports just the marker: without it the answer is 0, although the base class has
    // already read the element.
    return element->GetChild(kMarkerName) ? 1 : 0;
}

int CGVLAnnotationPropertyManager::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQGraphicObjectPropertyManager::Write(element);
    return element->AddChild(kMarkerName) ? 1 : 0;
}
