/*
 * Holds a colour for each order index and hands out the GDI+ pen and brush made from it. The
 * colours are plain values, while the pens and brushes are caches owned by the object and built on
 * first request by the getters. A cached pen or brush keeps the colour it was built with, so a new
 * colour shows up after a rebuild or a release. Index arguments pass through IsOrder before an
 * array is touched.
 */
#include <gaugeengine/CGEOptionObjectMultiPointsProperty.h>

namespace {

// Red sits in the lowest byte: 0x583985 is red 0x85, green 0x39, blue 0x58, as ArgbOf unpacks it.
constexpr unsigned long kDefaultColors[CGEOptionObjectMultiPointsProperty::kOrderCount] = {
    0x583985, 0x854439, 0x397185, 0x398541};

} // namespace

CGEOptionObjectMultiPointsProperty::CGEOptionObjectMultiPointsProperty()
{
    CGEOptionObjectMultiPointsProperty::Initialize();
}

CGEOptionObjectMultiPointsProperty::CGEOptionObjectMultiPointsProperty(
    CGEOptionObjectMultiPointsProperty& other)
    : CGEOptionObjectBaseProperty(other)
{
    for (int i = 0; i < kOrderCount; ++i)
        m_colors[i] = kDefaultColors[i];
}

CGEOptionObjectMultiPointsProperty::~CGEOptionObjectMultiPointsProperty() { ReleaseOrders(); }

void CGEOptionObjectMultiPointsProperty::Initialize()
{
    CGEOptionObjectBaseProperty::Initialize();
    for (int i = 0; i < kOrderCount; ++i)
        m_colors[i] = kDefaultColors[i];
    ReleaseOrders();
}

void CGEOptionObjectMultiPointsProperty::ReleaseOrders()
{
    for (int i = 0; i < kOrderCount; ++i) {
        m_pens[i].reset();
        m_brushes[i].reset();
    }
}

unsigned long CGEOptionObjectMultiPointsProperty::GetOrderColor(int index) const
{
    return IsOrder(index) ? m_colors[index] : 0;
}

// With flag zero just the number is stored, and a pen or brush that already exists keeps its old
// colour. A nonzero flag rebuilds both at once, which destroys the previous objects and leaves
// pointers fetched earlier dangling.
void CGEOptionObjectMultiPointsProperty::SetOrderColor(unsigned long color, int index, int flag)
{
    if (!IsOrder(index))
        return;
    m_colors[index] = color;
    if (flag) {
        CreateOrderPen(index);
        CreateOrderBrush(index);
    }
}

// Does no range check of its own; both callers test IsOrder first. Alpha is fixed at 255, so the
// colours are opaque.
Gdiplus::Color CGEOptionObjectMultiPointsProperty::ArgbOf(int index) const
{
    const unsigned long c = m_colors[index];
    return Gdiplus::Color(255, static_cast<BYTE>(c & 0xFF), static_cast<BYTE>((c >> 8) & 0xFF),
                          static_cast<BYTE>((c >> 16) & 0xFF));
}

void CGEOptionObjectMultiPointsProperty::CreateOrderPen(int index)
{
    if (IsOrder(index))
        m_pens[index] = std::make_unique<Gdiplus::Pen>(ArgbOf(index), 1.0f);
}

void CGEOptionObjectMultiPointsProperty::CreateOrderBrush(int index)
{
    if (IsOrder(index))
        m_brushes[index] = std::make_unique<Gdiplus::SolidBrush>(ArgbOf(index));
}

void CGEOptionObjectMultiPointsProperty::DeleteOrderPen(int index)
{
    if (IsOrder(index))
        m_pens[index].reset();
}

void CGEOptionObjectMultiPointsProperty::DeleteOrderBrush(int index)
{
    if (IsOrder(index))
        m_brushes[index].reset();
}

// The object keeps ownership. The pointer holds until the pen is rebuilt, deleted or released, so
// callers must not delete it.
Gdiplus::Pen* CGEOptionObjectMultiPointsProperty::GetOrderPen(int index)
{
    if (!IsOrder(index))
        return nullptr;
    if (!m_pens[index])
        CreateOrderPen(index);
    return m_pens[index].get();
}

Gdiplus::Brush* CGEOptionObjectMultiPointsProperty::GetOrderBrush(int index)
{
    if (!IsOrder(index))
        return nullptr;
    if (!m_brushes[index])
        CreateOrderBrush(index);
    return m_brushes[index].get();
}

void CGEOptionObjectMultiPointsProperty::RemoveAll()
{
    ReleaseOrders();
    CGEOptionObjectBaseProperty::RemoveAll();
}

CLQGraphicObjectBaseProperty&
CGEOptionObjectMultiPointsProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    // Self-assignment leaves before the release, so the cached pens and brushes survive it.
    if (&other == this)
        return *this;
    ReleaseOrders();
    return CGEOptionObjectBaseProperty::operator=(other);
}

CLQGraphicObjectBaseProperty* CGEOptionObjectMultiPointsProperty::GetClone()
{
    return new CGEOptionObjectMultiPointsProperty(*this);
}
