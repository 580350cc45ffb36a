/*
 * Arc preview that hands its value ids, archive name and point count to the arc base class and
 * adds its own input drawing. PrepareInputPath fills the input paths that DrawInput later strokes.
 */
#include <gaugeengine/CGEOptionObjectSegmentPointArc.h>

#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectSegmentPointArc::CGEOptionObjectSegmentPointArc(CLQGraphicObjectManager* manager)
    : CGEOptionObjectArcAngles(manager, GEID_OPTION_SEGMENT_POINT_ARC, "Option Object Segment Point Arc",
                               0x10ul, 0x100ul, 2)
{
}

CGEOptionObjectSegmentPointArc::CGEOptionObjectSegmentPointArc(CGEOptionObjectSegmentPointArc& other)
    : CGEOptionObjectSegmentPointArc(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

void CGEOptionObjectSegmentPointArc::PrepareInputPath(float scale) { PrepareArcInput(scale, 1, 0); }

// Path 0 uses the second input pen and path 1 the first; DrawOne skips a missing pen or path.
void CGEOptionObjectSegmentPointArc::DrawInput(Gdiplus::Graphics& graphics,
                                               CGEOptionObjectBaseProperty* property)
{
    if (!property)
        return;
    DrawOne(graphics, property->GetInputPen2(), GetInputPaths(), 0);
    DrawOne(graphics, property->GetInputPen(), GetInputPaths(), 1);
}

CLQGraphicObjectBase* CGEOptionObjectSegmentPointArc::GetClone()
{
    return new CGEOptionObjectSegmentPointArc(*this);
}
