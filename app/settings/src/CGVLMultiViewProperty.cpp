#include <quendalsettings/CGVLMultiViewProperty.h>

#include <lqdata/CLQDataCell.h>
#include <lqdata/LQTypedAttribute.h>

namespace {
// More views than this in one frame is no layout anybody stores; a foreign file must not make thousands.
constexpr int kMaxSide = 8;
} // namespace

int CGVLMultiViewProperty::Write(CLQArchiveElement* parent) const
{
    CLQArchiveElement* e = parent ? parent->AddChild("MultiView") : nullptr;
    if (!e)
        return 0;
    e->AddAttribute(CLQDataCell(m_size), "Size");
    return 1;
}

int CGVLMultiViewProperty::Read(const CLQArchiveElement* parent)
{
    const CLQArchiveElement* e = parent ? parent->GetChild("MultiView") : nullptr;
    if (!e)
        return 0;
    CSize size = m_size;
    if (LQF_ReadTypedAttribute(e, "Size", LQDT_CSIZE, size) && size.cx >= 1 && size.cy >= 1 &&
        size.cx <= kMaxSide && size.cy <= kMaxSide)
        m_size = size;
    return 1;
}
