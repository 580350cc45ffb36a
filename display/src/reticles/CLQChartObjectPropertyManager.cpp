/*
 * Keeps one default style per chart kind and offers setters and getters for settings common to all
 * of them. A table pairs each kind with the function that gives its style the right chart data
 * records; Initialize copies the kinds into m_chartIds, and CheckValid creates whatever styles are
 * missing. Most later work goes through that id list, so it must be filled before styles can be
 * compared, copied or changed. Setters write to all listed styles, while getters read the
 * cross-hair style as their representative. The manager owns its styles and frees them in
 * RemoveAll.
 */
#include <lqdisplay/CLQChartObjectPropertyManager.h>

#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQTypedAttribute.h>

#include <mfc/CString.h>

namespace {

using Defaults = void (*)(CLQGraphicObjectBaseProperty*);

// One row of the table below, which feeds both the id list and CreateProperty, so a new styled
// kind needs only a new row and its defaults function.
struct StyledKind
{
    GUID kind;
    Defaults defaults;
};

// The styled kinds in their listed order; the extended radius-angle kind has no style.
const StyledKind kKinds[] = {
    {LQGUID_CHART_CROSSHAIR, CLQChartObjectPropertyManager::SetCrossHairProperty},
    {LQGUID_CHART_ANGLE, CLQChartObjectPropertyManager::SetAngleProperty},
    {LQGUID_CHART_CIRCLE, CLQChartObjectPropertyManager::SetCircleProperty},
    {LQGUID_CHART_RECT, CLQChartObjectPropertyManager::SetRectProperty},
    {LQGUID_CHART_RADIUS, CLQChartObjectPropertyManager::SetRadiusProperty},
    {LQGUID_CHART_GRID, CLQChartObjectPropertyManager::SetGridProperty},
    {LQGUID_CHART_RADIUSANGLE, CLQChartObjectPropertyManager::SetRadiusAngleProperty},
    {LQGUID_CHART_RADIUSGRID, CLQChartObjectPropertyManager::SetRadiusGridProperty},
};

constexpr int kLabelFontSize = 16;

CLQChartObjectBaseProperty* chartStyle(CLQGraphicObjectBaseProperty* property)
{
    return dynamic_cast<CLQChartObjectBaseProperty*>(property);
}

// Gives a style one empty record per listed type. SetChartData takes ownership and replaces a
// record of the same type, so running this on a style that is already filled resets those records
// without duplicating them. A null property or one of another class is left alone.
void withRecords(CLQGraphicObjectBaseProperty* property, bool fontSize,
                 std::initializer_list<LQChartType> types)
{
    CLQChartObjectBaseProperty* style = chartStyle(property);
    if (!style)
        return;
    if (fontSize)
        style->SetFontSize(kLabelFontSize);
    for (LQChartType type : types)
        style->SetChartData(style->CreateChartData(type));
}

} // namespace

CLQChartObjectPropertyManager::CLQChartObjectPropertyManager() = default;

CLQChartObjectPropertyManager::~CLQChartObjectPropertyManager() { RemoveAll(); }

// Has no effect until RemoveAll or Read has cleared m_initialized again. After Read the styles are
// kept and only the gaps are filled; after RemoveAll the list is empty, so the show flag returns
// to 1.
void CLQChartObjectPropertyManager::Initialize()
{
    if (m_initialized)
        return;
    // The kind list survives RemoveAll and Read, so it is filled only once.
    if (m_chartIds.GetCount() == 0)
        for (const StyledKind& k : kKinds)
            m_chartIds.Add(CLQGUID(k.kind));
    // Styles read from the configuration stay; only missing kinds get defaults, and the stored show
    // flag is kept.
    if (m_properties.GetSize() == 0)
        m_show = 1;
    CheckValid();
    m_initialized = 1;
}

void CLQChartObjectPropertyManager::RemoveAll()
{
    // The list holds owned pointers, so the styles are deleted before it is emptied. Pointers
    // obtained earlier from GetDefaultProperty are stale afterwards.
    for (INT_PTR i = 0; i < m_properties.GetSize(); ++i)
        delete m_properties[i];
    m_properties.RemoveAll();
    m_initialized = 0;
    m_show = 0;
}

// Takes ownership, since RemoveAll deletes the style. There is no check for an existing style of
// the same kind.
void CLQChartObjectPropertyManager::AddProperty(CLQChartObjectBaseProperty* property)
{
    if (property)
        m_properties.Add(property);
}

// The manager keeps ownership of the result, which is null when the kind has no chart style.
CLQChartObjectBaseProperty* CLQChartObjectPropertyManager::GetDefaultProperty(const CLQGUID& kind)
{
    return chartStyle(m_properties.Find(kind));
}

// The caller owns the result. A kind outside the table still gets a style, with the id set but no
// records.
CLQChartObjectBaseProperty* CLQChartObjectPropertyManager::CreateProperty(const CLQGUID& kind)
{
    auto* style = new CLQChartObjectBaseProperty;
    style->SetID(kind);
    for (const StyledKind& k : kKinds)
        if (kind == CLQGUID(k.kind)) {
            k.defaults(style);
            break;
        }
    return style;
}

// Works from m_chartIds, so it adds nothing before the first Initialize. New styles go to the end,
// so the list order can differ from the table after a Read.
void CLQChartObjectPropertyManager::CheckValid()
{
    for (int i = 0; i < m_chartIds.GetCount(); ++i)
        if (!GetDefaultProperty(m_chartIds[i]))
            m_properties.Add(CreateProperty(m_chartIds[i]));
}

int CLQChartObjectPropertyManager::Write(CLQArchiveElement* element)
{
    CLQArchiveElement* e = element ? element->AddChild("Chart Object Property Manager") : nullptr;
    if (!e)
        return 0;
    e->AddAttribute(CLQDataCell(m_show), "Show");
    // The child name is only the slot number; Read goes by child position, so a skipped null slot
    // does no harm.
    for (INT_PTR i = 0; i < m_properties.GetSize(); ++i)
        if (CLQGraphicObjectBaseProperty* style = m_properties[i]) {
            CString name;
            name.Format("%d", static_cast<int>(i));
            if (CLQArchiveElement* child = e->AddChild(name.GetString()))
                style->Write(child);
        }
    return 1;
}

int CLQChartObjectPropertyManager::Read(CLQArchiveElement* element)
{
    const CLQArchiveElement* e = element ? element->GetChild("Chart Object Property Manager") : nullptr;
    if (!e)
        return 0;
    // Only now are the old styles dropped, so an archive without this element leaves the manager
    // as it was. This also clears m_initialized, which lets a later Initialize run CheckValid once
    // the id list is filled.
    RemoveAll();
    LQF_ReadTypedAttribute(e, "Show", LQDT_INT, m_show);
    // The styles are the children present; one that reads nothing keeps its defaults.
    for (int i = 0; i < e->GetChildCount(); ++i) {
        auto* style = new CLQChartObjectBaseProperty;
        style->Read(e->GetChild(i));
        m_properties.Add(style);
    }
    CheckValid();
    return 1;
}

int CLQChartObjectPropertyManager::operator==(CLQChartObjectPropertyManager& other)
{
    if (m_show != other.m_show)
        return 0;
    // Styles are matched by kind, not by slot, so two managers with differently ordered lists can
    // be equal. A kind missing on either side makes them unequal.
    for (int i = 0; i < m_chartIds.GetCount(); ++i) {
        CLQChartObjectBaseProperty *a = GetDefaultProperty(m_chartIds[i]),
                                   *b = other.GetDefaultProperty(m_chartIds[i]);
        if (!a || !b || a->operator!=(*b))
            return 0;
    }
    return 1;
}

CLQChartObjectPropertyManager& CLQChartObjectPropertyManager::operator=(CLQChartObjectPropertyManager& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    // Has to follow RemoveAll, which sets the flag to 0.
    m_show = other.m_show;
    // The loop follows this manager's own id list: a kind the source lacks gets fresh defaults,
    // and a source style of an unlisted kind is not copied.
    for (int i = 0; i < m_chartIds.GetCount(); ++i) {
        CLQChartObjectBaseProperty* theirs = other.GetDefaultProperty(m_chartIds[i]);
        m_properties.Add(theirs ? theirs->GetClone() : CreateProperty(m_chartIds[i]));
    }
    m_initialized = 1;
    return *this;
}

CLQChartObjectPropertyManager* CLQChartObjectPropertyManager::GetClone()
{
    auto* clone = new CLQChartObjectPropertyManager;
    // The assignment below loops over the clone's ids and does not copy them. Without this line
    // the list would be empty and the clone would end up with no styles.
    clone->m_chartIds.Copy(m_chartIds);
    *clone = *this;
    return clone;
}

// ---- kind defaults ---------------------------------------------------------------------------------

void CLQChartObjectPropertyManager::SetDefaultProperty(CLQGraphicObjectBaseProperty*) {}

void CLQChartObjectPropertyManager::SetCrossHairProperty(CLQGraphicObjectBaseProperty* p)
{
    // False leaves the font size untouched; the other kinds with records get kLabelFontSize.
    withRecords(p, false, {LQCT_INTERVAL});
}

void CLQChartObjectPropertyManager::SetAngleProperty(CLQGraphicObjectBaseProperty* p)
{
    withRecords(p, true, {LQCT_ANGLE});
}

void CLQChartObjectPropertyManager::SetCircleProperty(CLQGraphicObjectBaseProperty* p)
{
    withRecords(p, true, {LQCT_INTERVAL});
}

void CLQChartObjectPropertyManager::SetRectProperty(CLQGraphicObjectBaseProperty* p) { SetGridProperty(p); }
void CLQChartObjectPropertyManager::SetRadiusProperty(CLQGraphicObjectBaseProperty* p)
{
    SetCircleProperty(p);
}

void CLQChartObjectPropertyManager::SetGridProperty(CLQGraphicObjectBaseProperty* p)
{
    withRecords(p, true, {LQCT_INTERVALS});
}

void CLQChartObjectPropertyManager::SetRadiusAngleProperty(CLQGraphicObjectBaseProperty* p)
{
    // This kind needs two records, one for the radius interval and one for the angle; as their
    // types differ, each gets its own slot.
    withRecords(p, true, {LQCT_INTERVAL, LQCT_ANGLE});
}

void CLQChartObjectPropertyManager::SetRadiusGridProperty(CLQGraphicObjectBaseProperty* p)
{
    SetGridProperty(p);
}

// ---- settings shared by all kinds ------------------------------------------------------------------

template <class F> void CLQChartObjectPropertyManager::ForEachStyle(F f)
{
    // Goes by listed kinds, so a style added under any other kind is not touched, and a kind
    // without a style is skipped.
    for (int i = 0; i < m_chartIds.GetCount(); ++i)
        if (CLQChartObjectBaseProperty* style = GetDefaultProperty(m_chartIds[i]))
            f(*style);
}

// The getters below use this style to speak for all kinds. That holds as long as styles are
// changed through the shared setters; a change made to one other style does not show up in them.
CLQChartObjectBaseProperty* CLQChartObjectPropertyManager::CrossHair()
{
    return GetDefaultProperty(CLQGUID(LQGUID_CHART_CROSSHAIR));
}

namespace {

// The cross-hair style, or a fresh style when there is none, for the shared getters.
template <class R, class F> R readShared(CLQChartObjectBaseProperty* crossHair, F f)
{
    if (crossHair)
        return f(*crossHair);
    // Lives only until the return, so f must hand back a value and not a reference into the style.
    CLQChartObjectBaseProperty fresh;
    return f(fresh);
}

} // namespace

void CLQChartObjectPropertyManager::SetDefaultFont(const CHARFORMAT2A& f)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetFont(f); });
}

void CLQChartObjectPropertyManager::GetDefaultFont(CHARFORMAT2A& f)
{
    // The font comes back through f; the comma expression supplies a dummy 0 because readShared
    // has to return something.
    readShared<int>(CrossHair(), [&](CLQChartObjectBaseProperty& s) { return s.GetFont(f), 0; });
}

void CLQChartObjectPropertyManager::SetDefaultFontSize(const CHARFORMAT2A& f)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetFontSize(f); });
}

void CLQChartObjectPropertyManager::GetDefaultFontSize(CHARFORMAT2A& f)
{
    readShared<int>(CrossHair(), [&](CLQChartObjectBaseProperty& s) { return s.GetFontSize(f), 0; });
}

void CLQChartObjectPropertyManager::SetDefaultFontBold(int v)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetFontBold(v); });
}

int CLQChartObjectPropertyManager::IsDefaultFontBold()
{
    return readShared<int>(CrossHair(), [](CLQChartObjectBaseProperty& s) { return s.IsFontBold(); });
}

void CLQChartObjectPropertyManager::SetDefaultFontItalic(int v)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetFontItalic(v); });
}

int CLQChartObjectPropertyManager::IsDefaultFontItalic()
{
    return readShared<int>(CrossHair(), [](CLQChartObjectBaseProperty& s) { return s.IsFontItalic(); });
}

void CLQChartObjectPropertyManager::SetDefaultFontUnderline(int v)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetFontUnderline(v); });
}

int CLQChartObjectPropertyManager::IsDefaultFontUnderline()
{
    return readShared<int>(CrossHair(), [](CLQChartObjectBaseProperty& s) { return s.IsFontUnderline(); });
}

void CLQChartObjectPropertyManager::SetDefaultTextColor(Gdiplus::Color c)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetFontColor(c); });
}

void CLQChartObjectPropertyManager::SetDefaultTextColor(DWORD c)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetFontColor(c); });
}

Gdiplus::Color CLQChartObjectPropertyManager::GetDefaultTextColor()
{
    return readShared<Gdiplus::Color>(CrossHair(),
                                      [](CLQChartObjectBaseProperty& s) { return s.GetFontColor(); });
}

void CLQChartObjectPropertyManager::SetDefaultTextAuto(int v)
{
    // The automatic text colour is stored as the XOR flag of the font.
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetFontXOR(v); });
}

int CLQChartObjectPropertyManager::IsDefaultTextAuto()
{
    return readShared<int>(CrossHair(), [](CLQChartObjectBaseProperty& s) { return s.IsFontXOR(); });
}

void CLQChartObjectPropertyManager::SetDefaultTextAlign(LQAlignStyle a)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetAlignStyle(a); });
}

LQAlignStyle CLQChartObjectPropertyManager::GetDefaultTextAlign()
{
    return readShared<LQAlignStyle>(CrossHair(),
                                    [](CLQChartObjectBaseProperty& s) { return s.GetAlignStyle(); });
}

void CLQChartObjectPropertyManager::SetDefaultLineColor(Gdiplus::Color c)
{
    // The text takes the line colour as well, so a separate text colour has to be set after this
    // call, not before it.
    ForEachStyle([&](CLQChartObjectBaseProperty& s) {
        s.SetLineColor(c);
        s.SetFontColor(c);
    });
}

void CLQChartObjectPropertyManager::SetDefaultLineColor(DWORD c)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) {
        s.SetLineColor(c);
        s.SetFontColor(c);
    });
}

Gdiplus::Color CLQChartObjectPropertyManager::GetDefaultLineColor()
{
    // Reports the line colour only; the text colour may have been changed since. Without a
    // cross-hair style the result is the opaque red set by Initialize.
    return readShared<Gdiplus::Color>(CrossHair(),
                                      [](CLQChartObjectBaseProperty& s) { return s.GetLineColor(); });
}

void CLQChartObjectPropertyManager::SetDefaultLineWeight(float w)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetLineWeight(w); });
}

float CLQChartObjectPropertyManager::GetDefaultLineWeight()
{
    return readShared<float>(CrossHair(), [](CLQChartObjectBaseProperty& s) { return s.GetLineWeight(); });
}

void CLQChartObjectPropertyManager::SetDefaultDashStyle(LQDashStyle d)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetDashStyle(d); });
}

LQDashStyle CLQChartObjectPropertyManager::GetDefaultDashStyle()
{
    return readShared<LQDashStyle>(CrossHair(),
                                   [](CLQChartObjectBaseProperty& s) { return s.GetDashStyle(); });
}

void CLQChartObjectPropertyManager::SetDefaultOffset(LQPointF o)
{
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetOffset(o); });
}

LQPointF CLQChartObjectPropertyManager::GetDefaultOffset()
{
    return readShared<LQPointF>(CrossHair(), [](CLQChartObjectBaseProperty& s) { return s.GetOffset(); });
}

void CLQChartObjectPropertyManager::SetDefaultDIMInterval(float v)
{
    // Reaches only the styles that exist now. One created later by CheckValid starts again from 0.
    ForEachStyle([&](CLQChartObjectBaseProperty& s) { s.SetDIMInterval(v); });
}

float CLQChartObjectPropertyManager::GetDefaultDIMInterval()
{
    // Gives 0 when there is no cross-hair style, as that is the value in a fresh style.
    return readShared<float>(CrossHair(), [](CLQChartObjectBaseProperty& s) { return s.GetDIMInterval(); });
}
