#pragma once
// The show and hide rule of a measure's dimension annotations. A group is the list of result elements
// that one dimension shows, one text line per element whose diagram flag is on; a single-element group is
// a dimension of its own. Showing an element builds the group's dimension when no element of the group
// has one yet, else refreshes the dimension of the first element (in group order) that has one. Hiding
// deletes the dimension when no other element of the group still has one, else refreshes it.
//
// Use: a class lists its groups once, {elements, builder}, in a static table of
// GEMeasureDIMGroup<Class>, and its ShowDIMObject / HideDIMObject call
//     GEShowDIMGroup(*this, table, element, &Class::ResetDIMObject)   and
//     GEHideDIMGroup(*this, table, element, dim, &Class::ResetDIMObject)
// (the base's refresh is protected, so the class hands it over), and AddDIMObjects
//     GEBuildDIMGroups(*this, table, target).
// GE_DEFINE_DIM_GROUP_HOOKS(Class) writes these three over the class's static DIMGroups(), and
// GE_DEFINE_DIM_ROW a builder that draws its row with the row's own data.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQDIMBaseData.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/LQPoint3DArray.h>

#include <win32/Types.h>

#include <functional>
#include <vector>

class CGEMeasureBase;
class CLQDIMObjectBase;
class CLQGraphicObjectBase;
class CLQGraphicObjectManager;
class CString;

// The base's builder of a dimension, which a class names as &Class::AddDIMObject.
using GEDIMAdd = void (CGEMeasureBase::*)(CLQGUIDArray& elements, const CLQGUID& kind, CLQDIMBaseData& data,
                                          CLQGraphicObjectBase* target, CString name);

class GAUGEENGINE_EXPORT CGEMeasureDIMGroups
{
public:
    CGEMeasureDIMGroups() = delete;

    using Build = std::function<void()>;
    using Refresh = std::function<void(CLQGUIDArray& elements, CLQDIMObjectBase* dim)>;

    // The rule for one group. Nothing (0) when an element of the group is missing from the measure;
    // otherwise 1. A build is followed by a repaint of the canvas.
    static int Show(CGEMeasureBase& measure, CLQGUIDArray& group, const Build& build, const Refresh& refresh);
    // `element` is the one switched off, `dim` the id of its dimension. A deleted dimension clears the
    // element's dimension id, and the shape's path is prepared again when `preparePath` is nonzero.
    static int Hide(CGEMeasureBase& measure, CLQGUIDArray& group, const CLQGUID& element, const CLQGUID& dim,
                    const Refresh& refresh, int preparePath);
    // The data a builder hands to AddDIMObject: style (LQDIMStyle), length, angle (degrees), pivot shown.
    static CLQDIMBaseData MakeData(int style, float length, float angle, int pivotShown);
    // The data of the shape's nested dimension with the id copied into `data` (nothing for the null id or
    // an id that names none): a dimension asking for its anchor keeps its own settings.
    static void CopyNestedData(CLQGraphicObjectBase& shape, CLQDIMBaseData& data, const CLQGUID& dim);
    static void RepaintCanvas(CGEMeasureBase& measure);
    // A plain display shape made for an image annotation: the points (device units, single precision)
    // become its defining points, it is marked finished, added to the target and given clones of the
    // measure's dimensions. Answers the clone.
    static CLQGraphicObjectBase* FinishGraphicClone(CGEMeasureBase& measure, CLQGraphicObjectBase* clone,
                                                    const LQPoint3DArray& points,
                                                    CLQGraphicObjectManager* target);
    // The dimension object of the id in the measure's graphic manager, or null.
    static CLQDIMObjectBase* FindDIMObject(CGEMeasureBase& measure, const CLQGUID& dim);
    // Builds one dimension of the group through the base's builder, captioned with the string id.
    static void AddRow(CGEMeasureBase& measure, GEDIMAdd add, CLQGUIDArray& group, const GUID& kind,
                       CLQDIMBaseData& data, CLQGraphicObjectBase* target, UINT caption);
};

// One row of a class's table: the elements a dimension shows, the builder that makes it (null target:
// the measure's own dimension), whether the shape's path is prepared again when it is deleted, and how
// the builder draws it: dimension kind, style (LQDIMStyle), length, angle, pivot shown, caption string id.
template <class Measure> struct GEMeasureDIMGroup
{
    std::vector<CLQGUID> elements;
    void (Measure::*build)(CLQGraphicObjectBase* target);
    int preparePath;
    GUID kind;
    int style;
    float length;
    float angle;
    int pivotShown;
    UINT caption;

    CLQDIMBaseData Data() const { return CGEMeasureDIMGroups::MakeData(style, length, angle, pivotShown); }
    int Contains(const CLQGUID& element) const
    {
        for (const CLQGUID& id : elements)
            if (id == element)
                return 1;
        return 0;
    }
    CLQGUIDArray Group() const
    {
        CLQGUIDArray group;
        for (const CLQGUID& id : elements)
            group.Add(id);
        return group;
    }
};

// A row's builder: the row's dimension with the given data (its own Data() unless the builder fills in
// values), for the target or, when null, the measure itself.
template <class Measure>
void GEAddDIMRow(Measure& measure, const GEMeasureDIMGroup<Measure>& row, CLQGraphicObjectBase* target,
                 CLQDIMBaseData data, GEDIMAdd add)
{
    CLQGUIDArray group = row.Group();
    CGEMeasureDIMGroups::AddRow(measure, add, group, row.kind, data, target, row.caption);
}

// The builder Class::AddDIM<Name> of table row `row` with the row's own data; the class's table is its
// static DIMGroups().
#define GE_DEFINE_DIM_ROW(Class, Name, row)                                                                  \
    void Class::AddDIM##Name(CLQGraphicObjectBase* target)                                                   \
    {                                                                                                        \
        GEAddDIMRow(*this, DIMGroups()[row], target, DIMGroups()[row].Data(), &Class::AddDIMObject);         \
    }

// A class's AddDIMObjects, ShowDIMObject and HideDIMObject over its static DIMGroups() table.
#define GE_DEFINE_DIM_GROUP_HOOKS(Class)                                                                     \
    void Class::AddDIMObjects(CLQGraphicObjectBase* target)                                                  \
    {                                                                                                        \
        GEBuildDIMGroups(*this, DIMGroups(), target);                                                        \
    }                                                                                                        \
    void Class::ShowDIMObject(const CLQGUID& element)                                                        \
    {                                                                                                        \
        GEShowDIMGroup(*this, DIMGroups(), element, &Class::ResetDIMObject);                                 \
    }                                                                                                        \
    void Class::HideDIMObject(const CLQGUID& element, const CLQGUID& dim)                                    \
    {                                                                                                        \
        GEHideDIMGroup(*this, DIMGroups(), element, dim, &Class::ResetDIMObject);                            \
    }

// The first row holding the element runs the rule; 0 when no row holds it.
template <class Measure>
int GEShowDIMGroup(Measure& measure, const std::vector<GEMeasureDIMGroup<Measure>>& table,
                   const CLQGUID& element, const CGEMeasureDIMGroups::Refresh& refresh)
{
    for (const GEMeasureDIMGroup<Measure>& row : table)
        if (row.Contains(element)) {
            CLQGUIDArray group = row.Group();
            return CGEMeasureDIMGroups::Show(
                measure, group, [&] { (measure.*row.build)(nullptr); }, refresh);
        }
    return 0;
}

template <class Measure>
int GEHideDIMGroup(Measure& measure, const std::vector<GEMeasureDIMGroup<Measure>>& table,
                   const CLQGUID& element, const CLQGUID& dim, const CGEMeasureDIMGroups::Refresh& refresh)
{
    for (const GEMeasureDIMGroup<Measure>& row : table)
        if (row.Contains(element)) {
            CLQGUIDArray group = row.Group();
            return CGEMeasureDIMGroups::Hide(measure, group, element, dim, refresh, row.preparePath);
        }
    return 0;
}

// Every row's builder in table order with the target, then, for the measure's own dimensions (null
// target), a repaint of its canvas: the class's AddDIMObjects.
template <class Measure>
void GEBuildDIMGroups(Measure& measure, const std::vector<GEMeasureDIMGroup<Measure>>& table,
                      CLQGraphicObjectBase* target)
{
    for (const GEMeasureDIMGroup<Measure>& row : table)
        (measure.*row.build)(target);
    if (!target)
        CGEMeasureDIMGroups::RepaintCanvas(measure);
}

// The base's refresh of a dimension, which a class names as &Class::ResetDIMObject.
using GEDIMRefresh = void (CGEMeasureBase::*)(CLQGUIDArray& elements, CLQDIMObjectBase* dim);

template <class Measure>
int GEShowDIMGroup(Measure& measure, const std::vector<GEMeasureDIMGroup<Measure>>& table,
                   const CLQGUID& element, GEDIMRefresh refresh)
{
    return GEShowDIMGroup(measure, table, element,
                          [&measure, refresh](CLQGUIDArray& ids, CLQDIMObjectBase* dim) {
                              (static_cast<CGEMeasureBase&>(measure).*refresh)(ids, dim);
                          });
}

template <class Measure>
int GEHideDIMGroup(Measure& measure, const std::vector<GEMeasureDIMGroup<Measure>>& table,
                   const CLQGUID& element, const CLQGUID& dim, GEDIMRefresh refresh)
{
    return GEHideDIMGroup(measure, table, element, dim,
                          [&measure, refresh](CLQGUIDArray& ids, CLQDIMObjectBase* d) {
                              (static_cast<CGEMeasureBase&>(measure).*refresh)(ids, d);
                          });
}
