/*
 * Creates alignment objects by kind and finds the alignment interface of a given shape.
 * CreateObject looks the GUID up in kCreators and gives the new object a fresh id; CreateAlign
 * passes the result through GetAlign. GetAlign checks the kind against the archive names of
 * CGEAlignObject, so a new kind needs a row in both tables, or CreateAlign returns null for it.
 */
#include <gaugeengine/CGEAlignObjectManager.h>

#include <gaugeengine/CGEAlignObject.h>
#include <gaugeengine/CGEAlignObjectKey.h>
#include <gaugeengine/CGEAlignObjectXAxisParallel.h>
#include <gaugeengine/CGEAlignObjectXAxisRotate.h>
#include <gaugeengine/CGEAlignObjectXAxisXYOrigin.h>
#include <gaugeengine/CGEAlignObjectXAxisYAxis.h>
#include <gaugeengine/CGEAlignObjectXYOrigin.h>
#include <gaugeengine/CGEAlignObjectYAxisParallel.h>
#include <gaugeengine/CGEAlignObjectYAxisXYOrigin.h>
#include <gaugeengine/CGEAlignObjectZOrigin.h>

#include <gaugeengine/GEKindIDs.h>

namespace {

// Gives every constructor the same signature, so that the table can hold plain function pointers.
template <class T> CGEAlignObject* make(CLQGraphicObjectManager* manager) { return new T(manager); }

struct AlignCreator
{
    GUID kind;
    CGEAlignObject* (*create)(CLQGraphicObjectManager*);
};

constexpr AlignCreator kCreators[] = {
    {GEID_ALIGN_XY_ORIGIN, make<CGEAlignObjectXYOrigin>},
    {GEID_ALIGN_X_AXIS_XY_ORIGIN, make<CGEAlignObjectXAxisXYOrigin>},
    {GEID_ALIGN_Y_AXIS_XY_ORIGIN, make<CGEAlignObjectYAxisXYOrigin>},
    {GEID_ALIGN_X_AXIS_Y_AXIS, make<CGEAlignObjectXAxisYAxis>},
    {GEID_ALIGN_X_AXIS_PARALLEL, make<CGEAlignObjectXAxisParallel>},
    {GEID_ALIGN_Y_AXIS_PARALLEL, make<CGEAlignObjectYAxisParallel>},
    {GEID_ALIGN_X_AXIS_ROTATE, make<CGEAlignObjectXAxisRotate>},
    {GEID_ALIGN_Z_ORIGIN, make<CGEAlignObjectZOrigin>},
    {GEID_ALIGN_KEY, make<CGEAlignObjectKey>},
};

} // namespace

CLQGraphicObjectBase* CGEAlignObjectManager::CreateObject(const CLQGUID& kind)
{
    for (const AlignCreator& c : kCreators) {
        if (kind == CLQGUID(c.kind)) {
            CGEAlignObject* object = c.create(this);
            CLQGUID id;
            id.Create();
            // The qualified name calls the graphic base's SetID directly, without virtual
            // dispatch.
            object->CLQGraphicObjectBase::SetID(id);
            return object;
        }
    }
    return nullptr;
}

// An unknown kind gives a null object, which GetAlign accepts and returns as null.
CGEAlignBase* CGEAlignObjectManager::CreateAlign(const CLQGUID& kind) { return GetAlign(CreateObject(kind)); }

CGEAlignBase* CGEAlignObjectManager::GetAlign(CLQGraphicObjectBase* shape) const
{
    if (!shape || !CGEAlignObject::GetArchiveName(shape->GetShape()))
        return nullptr;
    return dynamic_cast<CGEAlignBase*>(shape);
}

// The one shared instance, built on the first call.
CGEAlignObjectManager& GetGEAlignObjectManager()
{
    static CGEAlignObjectManager manager;
    return manager;
}
