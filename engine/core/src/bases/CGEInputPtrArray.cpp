/*
 * An array of input pointers that treats its entries as its own: clearing, assigning and reading
 * destroy the inputs held before. Searches, cloning and archive work are passed to the shared
 * geowned helpers, with small lambdas supplying what is specific to inputs.
 */
#include <gaugeengine/CGEInputPtrArray.h>

#include "GEOwnedArrays.h"

#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputObjectManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqdata/CLQGUIDArray.h>

// Destroys the inputs and then drops the pointers; null entries are allowed. The array's own
// RemoveAll would only forget the pointers and leak the objects.
void CGEInputPtrArray::DeleteAll()
{
    for (CGEInputBase* input : *this) {
        if (!input)
            continue;
        input->RemoveAll();
        delete input;
    }
    RemoveAll();
}

int CGEInputPtrArray::Find(const CGEInputBase* input) const { return geowned::ContainsEntry(*this, input); }

int CGEInputPtrArray::Find(const CLQGraphicObjectBase* shape) const
{
    return geowned::ContainsShape(*this, shape);
}

CGEInputBase* CGEInputPtrArray::Find(const CLQGUID& id) const { return geowned::FindByShapeID(*this, id); }

int CGEInputPtrArray::GetObjectIDs(CLQGUIDArray& ids) const
{
    return geowned::AppendEach(*this, ids, [](const CGEInputBase* e) { return e->GetID(); });
}

int CGEInputPtrArray::GetGraphicObjectPtrArray(CLQGraphicObjectPtrArray& shapes) const
{
    return geowned::AppendEach(*this, shapes, [](const CGEInputBase* e) { return e->GetGraphicObject(); });
}

CGEInputPtrArray& CGEInputPtrArray::operator=(const CGEInputPtrArray& other)
{
    if (this == &other)
        return *this;
    DeleteAll();
    // A clone is an input of its source's class, whether or not the factory makes that kind.
    geowned::AppendPartClones(*this, other,
                              [](CLQGraphicObjectBase* shape) { return dynamic_cast<CGEInputBase*>(shape); });
    return *this;
}

// Existing inputs are destroyed first, even if the read then fails. The lambda lets the input
// manager create an input for each kind ID.
int CGEInputPtrArray::Read(CLQArchiveElement* element)
{
    DeleteAll();
    return geowned::ReadChildrenByShape(
        element, *this, [](const CLQGUID& kind) { return GetGEInputObjectManager().CreateInput(kind); });
}

int CGEInputPtrArray::Write(CLQArchiveElement* element) { return geowned::WriteChildren(element, *this); }
