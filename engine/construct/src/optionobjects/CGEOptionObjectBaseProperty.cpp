/*
 * Supplies the GDI+ pens and brushes for drawing option objects. A getter builds its pen or brush
 * from a fixed style table on first use and keeps it in a slot that the property owns.
 * Initialising, clearing, assigning or destroying the property empties the slots, so a pointer
 * obtained earlier must not be used afterwards; the next getter call builds a new one.
 */
#include <gaugeengine/CGEOptionObjectBaseProperty.h>

#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

namespace {

// One row of the pen table. The dash and arrow are applied only when they differ from solid and 0.
struct PenStyle
{
    // Alpha is the top byte: 0x800000FF is blue at 128 of 255, about half opaque.
    Gdiplus::ARGB color;
    float width;
    LQDashStyle dash;
    unsigned arrow; // 0: the pen's own caps
};

// The position of a row is its pen index, as CreatePen looks it up directly, so rows and the pen
// index constants must be reordered together.
constexpr PenStyle kPens[] = {
    {0x800000FFu, 2.0f, LQDS_DOT, 0},   {0xFF404040u, 2.0f, LQDS_SOLID, 0},
    {0x4D404040u, 2.0f, LQDS_SOLID, 0}, {0xFF404040u, 1.0f, LQDS_SOLID, 0},
    {0xFFFF0000u, 2.0f, LQDS_SOLID, 0}, {0xFFFF0000u, 2.0f, LQDS_SOLID, LQAS_START_ARROW | LQAS_END_ARROW},
    {0xFF000000u, 2.0f, LQDS_SOLID, 0},
};

// Indexed by the brush constants in the same way. An alpha of 0x4D is 77 of 255, about 30 percent
// opaque.
constexpr Gdiplus::ARGB kBrushes[] = {0x4D0000FFu, 0xFF404040u, 0xFFFF0000u, 0xFF00FF00u};

} // namespace

// The base's construction initialises the text-box style; the pens and brushes start absent.
CGEOptionObjectBaseProperty::CGEOptionObjectBaseProperty() = default;

// Copies the text-box part only. The slots of the new object start empty, so two properties do not
// share a pen or brush.
CGEOptionObjectBaseProperty::CGEOptionObjectBaseProperty(CGEOptionObjectBaseProperty& other)
    : CLQGraphicObjectTextBoxProperty(other)
{
}

CGEOptionObjectBaseProperty::~CGEOptionObjectBaseProperty() { ReleaseAll(); }

void CGEOptionObjectBaseProperty::Initialize()
{
    CLQGraphicObjectTextBoxProperty::Initialize();
    ReleaseAll();
}

void CGEOptionObjectBaseProperty::ReleaseAll()
{
    for (auto& pen : m_pens)
        pen.reset();
    for (auto& brush : m_brushes)
        brush.reset();
}

void CGEOptionObjectBaseProperty::RemoveAll()
{
    ReleaseAll();
    CLQGraphicObjectTextBoxProperty::RemoveAll();
}

CLQGraphicObjectBaseProperty& CGEOptionObjectBaseProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    // Self-assignment would otherwise throw away the cached pens and brushes for nothing.
    if (&other == this)
        return *this;
    // The source's pens and brushes are not taken over. They come from the same fixed tables, so
    // this object can build equal ones on demand.
    ReleaseAll();
    return CLQGraphicObjectTextBoxProperty::operator=(other);
}

CGEOptionObjectBaseProperty& CGEOptionObjectBaseProperty::operator=(CGEOptionObjectBaseProperty& other)
{
    // The cast selects the overload above that takes the base reference; without it, this operator
    // would call itself without end.
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
    return *this;
}

CLQGraphicObjectBaseProperty* CGEOptionObjectBaseProperty::GetClone()
{
    return new CGEOptionObjectBaseProperty(*this);
}

void CGEOptionObjectBaseProperty::CreatePen(int index)
{
    // The index is used unchecked, so it must be one of the pen constants.
    const PenStyle& s = kPens[index];
    auto pen = std::make_unique<Gdiplus::Pen>(Gdiplus::Color(s.color), s.width);
    if (s.dash != LQDS_SOLID)
        CLQGraphicObjectDrawUtil::SetDashStyle(*pen, s.dash);
    if (s.arrow)
        CLQGraphicObjectDrawUtil::SetArrowStyle(*pen, static_cast<LQArrowStyle>(s.arrow));
    // Replacing the slot destroys any pen already there, so pointers to that older pen end here.
    m_pens[index] = std::move(pen);
}

void CGEOptionObjectBaseProperty::CreateBrush(int index)
{
    m_brushes[index] = std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(kBrushes[index]));
}

Gdiplus::Pen* CGEOptionObjectBaseProperty::PenAt(int index)
{
    // An empty slot means not built yet or deleted since; either way the pen is made now, and
    // later calls return the same one.
    if (!m_pens[index])
        CreatePen(index);
    return m_pens[index].get();
}

Gdiplus::Brush* CGEOptionObjectBaseProperty::BrushAt(int index)
{
    if (!m_brushes[index])
        CreateBrush(index);
    return m_brushes[index].get();
}

// The returned pointers stay owned by the property, so callers must not delete them.
Gdiplus::Pen* CGEOptionObjectBaseProperty::GetGuidePen() { return PenAt(kGuidePen); }
Gdiplus::Pen* CGEOptionObjectBaseProperty::GetInputPen() { return PenAt(kInputPen); }
Gdiplus::Pen* CGEOptionObjectBaseProperty::GetInputPen2() { return PenAt(kInputPen2); }
Gdiplus::Pen* CGEOptionObjectBaseProperty::GetInputPen3() { return PenAt(kInputPen3); }
Gdiplus::Pen* CGEOptionObjectBaseProperty::GetResultPen() { return PenAt(kResultPen); }
Gdiplus::Pen* CGEOptionObjectBaseProperty::GetResultPen2() { return PenAt(kResultPen2); }
Gdiplus::Pen* CGEOptionObjectBaseProperty::GetSelectedPen() { return PenAt(kSelectedPen); }
Gdiplus::Brush* CGEOptionObjectBaseProperty::GetGuideBrush() { return BrushAt(kGuideBrush); }
Gdiplus::Brush* CGEOptionObjectBaseProperty::GetInputBrush() { return BrushAt(kInputBrush); }
Gdiplus::Brush* CGEOptionObjectBaseProperty::GetResultBrush() { return BrushAt(kResultBrush); }
Gdiplus::Brush* CGEOptionObjectBaseProperty::GetSelectedBrush() { return BrushAt(kSelectedBrush); }

// Unlike the getters, which keep an existing pen or brush, the Create methods build a new one at
// once and replace it.
void CGEOptionObjectBaseProperty::CreateGuidePen() { CreatePen(kGuidePen); }
void CGEOptionObjectBaseProperty::CreateInputPen() { CreatePen(kInputPen); }
void CGEOptionObjectBaseProperty::CreateInputPen2() { CreatePen(kInputPen2); }
void CGEOptionObjectBaseProperty::CreateInputPen3() { CreatePen(kInputPen3); }
void CGEOptionObjectBaseProperty::CreateResultPen() { CreatePen(kResultPen); }
void CGEOptionObjectBaseProperty::CreateResultPen2() { CreatePen(kResultPen2); }
void CGEOptionObjectBaseProperty::CreateSelectedPen() { CreatePen(kSelectedPen); }
void CGEOptionObjectBaseProperty::CreateGuideBrush() { CreateBrush(kGuideBrush); }
void CGEOptionObjectBaseProperty::CreateInputBrush() { CreateBrush(kInputBrush); }
void CGEOptionObjectBaseProperty::CreateResultBrush() { CreateBrush(kResultBrush); }
void CGEOptionObjectBaseProperty::CreateSelectedBrush() { CreateBrush(kSelectedBrush); }
// The Delete methods just empty the slot, and doing so twice is harmless. The matching getter
// builds the pen or brush again when it is next called.
void CGEOptionObjectBaseProperty::DeleteGuidePen() { m_pens[kGuidePen].reset(); }
void CGEOptionObjectBaseProperty::DeleteInputPen() { m_pens[kInputPen].reset(); }
void CGEOptionObjectBaseProperty::DeleteInputPen2() { m_pens[kInputPen2].reset(); }
void CGEOptionObjectBaseProperty::DeleteInputPen3() { m_pens[kInputPen3].reset(); }
void CGEOptionObjectBaseProperty::DeleteResultPen() { m_pens[kResultPen].reset(); }
void CGEOptionObjectBaseProperty::DeleteResultPen2() { m_pens[kResultPen2].reset(); }
void CGEOptionObjectBaseProperty::DeleteSelectedPen() { m_pens[kSelectedPen].reset(); }
void CGEOptionObjectBaseProperty::DeleteGuideBrush() { m_brushes[kGuideBrush].reset(); }
void CGEOptionObjectBaseProperty::DeleteInputBrush() { m_brushes[kInputBrush].reset(); }
void CGEOptionObjectBaseProperty::DeleteResultBrush() { m_brushes[kResultBrush].reset(); }
void CGEOptionObjectBaseProperty::DeleteSelectedBrush() { m_brushes[kSelectedBrush].reset(); }
