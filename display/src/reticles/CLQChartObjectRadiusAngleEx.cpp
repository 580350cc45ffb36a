/*
 * Keeps four GDI+ paths of its own, for radius, angle, cross and DIM, beside the figure and text
 * paths of the base class. Initialize creates them empty, assignment clones them, and RemoveAll
 * and the destructor free them. Each object owns its paths alone, so two objects must not share a
 * pointer.
 */
#include <lqdisplay/CLQChartObjectRadiusAngleEx.h>

#include <lqdisplay/LQGraphicObjectKinds.h>

namespace {

// Deletes the old path first, so the pointer must be null or own a path on entry, also at the
// first Initialize.
void replace(Gdiplus::GraphicsPath*& path)
{
    delete path;
    path = new Gdiplus::GraphicsPath(Gdiplus::FillModeAlternate);
}

void release(Gdiplus::GraphicsPath*& path)
{
    delete path;
    path = nullptr;
}

// A null source leaves the target path as it is; otherwise the target gets its own clone, which it
// must delete itself.
void copyFrom(Gdiplus::GraphicsPath*& path, const Gdiplus::GraphicsPath* source)
{
    if (!source)
        return;
    delete path;
    path = source->Clone();
}

} // namespace

CLQChartObjectRadiusAngleEx::CLQChartObjectRadiusAngleEx() { CLQChartObjectRadiusAngleEx::Initialize(); }

CLQChartObjectRadiusAngleEx::CLQChartObjectRadiusAngleEx(CLQGraphicObjectManager* manager)
    : CLQChartObjectBase(manager)
{
    CLQChartObjectRadiusAngleEx::Initialize();
}

CLQChartObjectRadiusAngleEx::CLQChartObjectRadiusAngleEx(CLQChartObjectRadiusAngleEx& other)
    : CLQChartObjectBase()
{
    CLQChartObjectRadiusAngleEx::Initialize();
    operator=(other);
}

CLQChartObjectRadiusAngleEx::~CLQChartObjectRadiusAngleEx() { DeletePaths(); }

CLQChartObjectRadiusAngleEx& CLQChartObjectRadiusAngleEx::operator=(CLQChartObjectRadiusAngleEx& other)
{
    // The cast selects the overload that takes the base class. Without it this operator would
    // choose itself again and recurse without end.
    operator=(static_cast<CLQGraphicObjectBase&>(other));
    return *this;
}

int CLQChartObjectRadiusAngleEx::Initialize()
{
    CLQChartObjectBase::Initialize();
    SetControlHandleCount(0);
    m_shape = LQGUID_CHART_RADIUSANGLEEX;
    DeleteTextPath();
    CreateRadiusPath();
    CreateAnglePath();
    CreateCrossPath();
    CreateDIMPath();
    return 1;
}

// Leaves the four pointers null; Initialize or the Create methods make the paths again.
void CLQChartObjectRadiusAngleEx::RemoveAll() { DeletePaths(); }

void CLQChartObjectRadiusAngleEx::DeletePaths()
{
    DeleteRadiusPath();
    DeleteAnglePath();
    DeleteCrossPath();
    DeleteDIMPath();
}

CLQGraphicObjectBase& CLQChartObjectRadiusAngleEx::operator=(CLQGraphicObjectBase& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    // The source can be an object of another class; then only the common state is copied, as it
    // has none of these four paths.
    if (auto* o = dynamic_cast<CLQChartObjectRadiusAngleEx*>(&other)) {
        copyFrom(m_radiusPath, o->m_radiusPath);
        copyFrom(m_anglePath, o->m_anglePath);
        copyFrom(m_crossPath, o->m_crossPath);
        copyFrom(m_dimPath, o->m_dimPath);
    }
    return *this;
}

CLQGraphicObjectBase* CLQChartObjectRadiusAngleEx::GetClone()
{
    return CloneAs<CLQChartObjectRadiusAngleEx>();
}

void CLQChartObjectRadiusAngleEx::CreateRadiusPath() { replace(m_radiusPath); }
void CLQChartObjectRadiusAngleEx::CreateAnglePath() { replace(m_anglePath); }
void CLQChartObjectRadiusAngleEx::CreateCrossPath() { replace(m_crossPath); }
void CLQChartObjectRadiusAngleEx::CreateDIMPath() { replace(m_dimPath); }
void CLQChartObjectRadiusAngleEx::DeleteRadiusPath() { release(m_radiusPath); }
void CLQChartObjectRadiusAngleEx::DeleteAnglePath() { release(m_anglePath); }
void CLQChartObjectRadiusAngleEx::DeleteCrossPath() { release(m_crossPath); }
void CLQChartObjectRadiusAngleEx::DeleteDIMPath() { release(m_dimPath); }
