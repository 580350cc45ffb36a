/*
 * Creates option objects from a kind GUID and hands them out through the CGEOptionBase interface.
 * CreateObject finds the kind's row in GEID_OPTION_KINDS and calls the creator at the same index
 * in kCreators, so the two tables must keep the same order. CreateOption adds the new object to
 * the manager and then converts it with GetOptionObject. Kinds that aren't in the table give a
 * null pointer.
 */
#include <gaugeengine/CGEOptionObjectManager.h>

#include <gaugeengine/CGEOptionObjectAngle2Lines.h>
#include <gaugeengine/CGEOptionObjectArc3Points.h>
#include <gaugeengine/CGEOptionObjectAttachLine.h>
#include <gaugeengine/CGEOptionObjectBisectorLine.h>
#include <gaugeengine/CGEOptionObjectCircle3Lines.h>
#include <gaugeengine/CGEOptionObjectCircleMultiPoints.h>
#include <gaugeengine/CGEOptionObjectDistance2Arcs.h>
#include <gaugeengine/CGEOptionObjectDistance2Circles.h>
#include <gaugeengine/CGEOptionObjectDistance2Lines.h>
#include <gaugeengine/CGEOptionObjectDistanceCircleArc.h>
#include <gaugeengine/CGEOptionObjectDistanceLineArc.h>
#include <gaugeengine/CGEOptionObjectDistanceLineCircle.h>
#include <gaugeengine/CGEOptionObjectDistancePointArc.h>
#include <gaugeengine/CGEOptionObjectDistancePointCircle.h>
#include <gaugeengine/CGEOptionObjectGageCircle.h>
#include <gaugeengine/CGEOptionObjectGageLine.h>
#include <gaugeengine/CGEOptionObjectLineArc.h>
#include <gaugeengine/CGEOptionObjectLineCircle.h>
#include <gaugeengine/CGEOptionObjectLineMultiPoints.h>
#include <gaugeengine/CGEOptionObjectLinePointLine.h>
#include <gaugeengine/CGEOptionObjectOptimumArc.h>
#include <gaugeengine/CGEOptionObjectOptimumCircle.h>
#include <gaugeengine/CGEOptionObjectOptimumLine.h>
#include <gaugeengine/CGEOptionObjectRectangle5Points.h>
#include <gaugeengine/CGEOptionObjectRectangleLine3Points.h>
#include <gaugeengine/CGEOptionObjectRectangleLineMultiPoints.h>
#include <gaugeengine/CGEOptionObjectRectangleMultiPoints.h>
#include <gaugeengine/CGEOptionObjectSegmentPointArc.h>
#include <gaugeengine/CGEOptionObjectSegmentPointCircle.h>
#include <gaugeengine/CGEOptionObjectSegmentPointLine.h>
#include <gaugeengine/CGEOptionObjectSlot5Points.h>
#include <gaugeengine/CGEOptionObjectSlotLine3Points.h>
#include <gaugeengine/CGEOptionObjectSlotLineMultiPoints.h>
#include <gaugeengine/CGEOptionObjectSlotMultiPoints.h>
#include <gaugeengine/CGEOptionObjectTangentLine2Arcs.h>
#include <gaugeengine/CGEOptionObjectTangentLine2Circles.h>
#include <gaugeengine/CGEOptionObjectTangentLineCircleArc.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <iterator>

namespace {

using Creator = CGEOptionObjectShape* (*)(CLQGraphicObjectManager*);

// Gives each class a plain function with the same signature, so that one table can hold creators
// for unrelated constructors. The new object is returned as a pointer to the common base, and this
// function keeps no hold on it.
template <class T> CGEOptionObjectShape* Make(CLQGraphicObjectManager* manager) { return new T(manager); }

// One creator per row of the kind table, in its order; the rows without a class yet stay null.
constexpr Creator kCreators[] = {
    Make<CGEOptionObjectSegmentPointLine>,         //
    Make<CGEOptionObjectSegmentPointArc>,          //
    Make<CGEOptionObjectSegmentPointCircle>,       //
    Make<CGEOptionObjectCircle3Lines>,             //
    Make<CGEOptionObjectCircleMultiPoints>,        //
    Make<CGEOptionObjectRectangle5Points>,         //
    Make<CGEOptionObjectRectangleLine3Points>,     //
    Make<CGEOptionObjectRectangleMultiPoints>,     //
    Make<CGEOptionObjectRectangleLineMultiPoints>, //
    Make<CGEOptionObjectSlot5Points>,              //
    Make<CGEOptionObjectSlotLine3Points>,          //
    Make<CGEOptionObjectSlotMultiPoints>,          //
    Make<CGEOptionObjectSlotLineMultiPoints>,      //
    Make<CGEOptionObjectArc3Points>,               //
    Make<CGEOptionObjectBisectorLine>,             //
    Make<CGEOptionObjectDistancePointCircle>,      //
    Make<CGEOptionObjectDistanceLineCircle>,       //
    Make<CGEOptionObjectDistancePointArc>,         //
    Make<CGEOptionObjectDistanceLineArc>,          //
    Make<CGEOptionObjectDistance2Lines>,           //
    Make<CGEOptionObjectDistance2Circles>,         //
    Make<CGEOptionObjectDistance2Arcs>,            //
    Make<CGEOptionObjectDistanceCircleArc>,        //
    Make<CGEOptionObjectAngle2Lines>,              //
    Make<CGEOptionObjectGageCircle>,               //
    Make<CGEOptionObjectGageLine>,                 //
    Make<CGEOptionObjectLineCircle>,               //
    Make<CGEOptionObjectLineArc>,                  //
    Make<CGEOptionObjectLinePointLine>,            //
    Make<CGEOptionObjectTangentLine2Circles>,      //
    Make<CGEOptionObjectTangentLine2Arcs>,         //
    Make<CGEOptionObjectTangentLineCircleArc>,     //
    Make<CGEOptionObjectLineMultiPoints>,          //
    Make<CGEOptionObjectOptimumLine>,              //
    Make<CGEOptionObjectOptimumCircle>,            //
    Make<CGEOptionObjectOptimumArc>,               //
    Make<CGEOptionObjectAttachLine>,               //
};
// Stops the build when a kind is added to one table and not to the other. It compares lengths
// alone: two swapped rows still compile and would create the wrong class for both kinds, so a new
// entry has to go in at the same position in each table.
static_assert(std::size(kCreators) == std::size(GEID_OPTION_KINDS));

} // namespace

// Tells whether the kind is listed, which is not a promise that it can be created: a row with a
// null creator still returns 1 here, while CreateObject returns null for it.
int CGEOptionObjectManager::IsOptionKind(const CLQGUID& kind)
{
    for (const GUID& id : GEID_OPTION_KINDS)
        if (kind == CLQGUID(id))
            return 1;
    return 0;
}

CLQGraphicObjectBase* CGEOptionObjectManager::CreateObject(const CLQGUID& kind)
{
    // The row index links the two tables. A match at row 2, for example, calls the third creator,
    // which makes a CGEOptionObjectSegmentPointCircle. The search ends at the first match, so a
    // GUID listed twice would use the earlier row.
    for (std::size_t i = 0; i < std::size(GEID_OPTION_KINDS); ++i)
        if (kind == CLQGUID(GEID_OPTION_KINDS[i]))
            return kCreators[i] ? kCreators[i](this) : nullptr;
    return nullptr;
}

CGEOptionBase* CGEOptionObjectManager::CreateOption(const CLQGUID& kind)
{
    CLQGraphicObjectBase* object = CreateObject(kind);
    // Covers both an unknown kind and a row without a creator, and keeps a null pointer away from
    // AddObject.
    if (!object)
        return nullptr;
    AddObject(object);
    // Converts through the same check as for existing objects, so callers get the interface
    // pointer or null.
    return GetOptionObject(object);
}

CGEOptionBase* CGEOptionObjectManager::GetOptionObject(CLQGraphicObjectBase* object)
{
    // The null test must come first because GetShape is called on the object. Graphic objects of
    // other kinds are turned away before the cast.
    if (!object || !IsOptionKind(object->GetShape()))
        return nullptr;
    // The object has a listed kind, but its class still decides: if it does not implement
    // CGEOptionBase, the cast gives null.
    return dynamic_cast<CGEOptionBase*>(object);
}
