/*
 * Holds the default properties for the kinds of graphic objects, one object per table entry, and
 * owns them. A setter walks the table with forEach and changes the entries whose type bits match
 * its mask, while a getter asks the first matching entry and falls back to a fixed value when
 * there is none. Setters for line colour, weight, dash and arrow also switch the line on, and
 * those for fill colour switch the fill on. Read replaces the whole table from an archive and
 * Write stores it under running numbers, with CreateProperty choosing the class for a kind.
 */
#include <lqdisplay/CLQGraphicObjectPropertyManager.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqdata/CLQArchiveElement.h>

#include <new>
#include <string>

CLQGraphicObjectPropertyManager::~CLQGraphicObjectPropertyManager() { RemoveAll(); }

// Pointers handed out earlier by GetDefaultProperty are dead after this call. Read uses it to
// empty the table before loading.
void CLQGraphicObjectPropertyManager::RemoveAll()
{
    for (INT_PTR i = 0; i < m_properties.GetSize(); ++i)
        delete m_properties[i];
    m_properties.RemoveAll();
    m_loaded = 0;
}

// Table order decides which entry speaks for the group. One shared bit is enough, and since
// derived classes keep the bits of their bases, LQPT_LINE also finds fill and text box properties.
// The manager keeps ownership of the result.
CLQGraphicObjectBaseProperty* CLQGraphicObjectPropertyManager::GetDefaultProperty(LQPropertyType mask)
{
    for (INT_PTR i = 0; i < m_properties.GetSize(); ++i)
        if (CLQGraphicObjectBaseProperty* p = m_properties[i]; p && (p->GetPropertyType() & mask))
            return p;
    return nullptr;
}

// The mask selects the group and the cast confirms the class, so an entry whose bits promise more
// than its class can do is skipped, as is a null entry.
template <class P, class F> void CLQGraphicObjectPropertyManager::forEach(LQPropertyType mask, F f)
{
    for (INT_PTR i = 0; i < m_properties.GetSize(); ++i)
        if (CLQGraphicObjectBaseProperty* p = m_properties[i]; p && (p->GetPropertyType() & mask))
            if (auto* typed = dynamic_cast<P*>(p))
                f(*typed);
}

// Makes a new property for a kind without putting it in the table; the caller owns it until it is
// added. Null means that memory ran out.
CLQGraphicObjectBaseProperty* CLQGraphicObjectPropertyManager::CreateProperty(const CLQGUID& kind)
{
    static const GUID kLineKinds[] = {LQGUID_GRAPHIC_POINT, LQGUID_GRAPHIC_LINE, LQGUID_GRAPHIC_POLYLINE,
                                      LQGUID_GRAPHIC_ARC};
    static const GUID kDimKinds[] = {LQGUID_DIM_LINE,     LQGUID_DIM_LENGTH, LQGUID_DIM_RADIUS,
                                     LQGUID_DIM_DIAMETER, LQGUID_DIM_ANGLE,  LQGUID_DIM_TEXT};
    auto among = [&kind](const auto& kinds) {
        for (const GUID& k : kinds)
            if (kind == k)
                return true;
        return false;
    };
    CLQGraphicObjectBaseProperty* p = nullptr;
    try {
        if (among(kLineKinds)) {
            p = new CLQGraphicObjectLineProperty;
        } else if (kind == LQGUID_GRAPHIC_TEXTBOX) {
            p = new CLQGraphicObjectTextBoxProperty;
        } else if (among(kDimKinds)) {
            // Dimensions are text boxes with grey defaults, the line lighter (169) than the text
            // (105). As this text colour is not black, SetFontColor also leaves the XOR flag off.
            auto* t = new CLQGraphicObjectTextBoxProperty;
            t->SetLineColor(static_cast<DWORD>(RGB(169, 169, 169)));
            t->SetFontColor(static_cast<DWORD>(RGB(105, 105, 105)));
            p = t;
        } else {
            // Kinds not named above, unknown identifiers included, get a fill property, so a file
            // with a foreign kind can still be loaded.
            p = new CLQGraphicObjectFillProperty;
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // The identifier is what ties the entry to its kind; Read takes it from the archive to choose
    // the class again.
    p->SetID(kind);
    return p;
}

CLQGraphicObjectBaseProperty* CLQGraphicObjectPropertyManager::GetDefaultProperty(const CLQGUID& kind)
{
    return m_properties.Find(kind);
}

void CLQGraphicObjectPropertyManager::SetUseSelectionPen(int use)
{
    forEach<CLQGraphicObjectBaseProperty>(LQPT_BASE,
                                          [use](auto& p) { p.GetSelectionPenStyle().SetUse(use); });
}

int CLQGraphicObjectPropertyManager::IsUseSelectionPen()
{
    // The first entry answers for the whole table, and an empty table counts as not using the
    // selection pen.
    CLQGraphicObjectBaseProperty* p = GetDefaultProperty(LQPT_BASE);
    return p ? p->GetSelectionPenStyle().IsUse() : 0;
}

namespace {

// The three casts accept null and give null back, so the result of a search can be passed in
// unchecked and one test afterwards covers both an empty table and a wrong class.
CLQGraphicObjectTextBoxProperty* asText(CLQGraphicObjectBaseProperty* p)
{
    return dynamic_cast<CLQGraphicObjectTextBoxProperty*>(p);
}

CLQGraphicObjectFillProperty* asFill(CLQGraphicObjectBaseProperty* p)
{
    return dynamic_cast<CLQGraphicObjectFillProperty*>(p);
}

CLQGraphicObjectLineProperty* asLine(CLQGraphicObjectBaseProperty* p)
{
    return dynamic_cast<CLQGraphicObjectLineProperty*>(p);
}

} // namespace

void CLQGraphicObjectPropertyManager::SetDefaultFont(const CHARFORMAT2A& f)
{
    forEach<CLQGraphicObjectTextBoxProperty>(LQPT_TEXT, [&f](auto& p) { p.SetFont(f); });
}

// When the table has no text property, f is left untouched, so the caller should fill it
// beforehand.
void CLQGraphicObjectPropertyManager::GetDefaultFont(CHARFORMAT2A& f)
{
    if (auto* p = asText(GetDefaultProperty(LQPT_TEXT)))
        p->GetFont(f);
}

// Changes the size alone; the face and the character set go through SetDefaultFont.
void CLQGraphicObjectPropertyManager::SetDefaultFontSize(const CHARFORMAT2A& f)
{
    forEach<CLQGraphicObjectTextBoxProperty>(LQPT_TEXT, [&f](auto& p) { p.SetFontSize(f); });
}

void CLQGraphicObjectPropertyManager::GetDefaultFontSize(CHARFORMAT2A& f)
{
    if (auto* p = asText(GetDefaultProperty(LQPT_TEXT)))
        p->GetFontSize(f);
}

void CLQGraphicObjectPropertyManager::SetDefaultFontBold(int v)
{
    forEach<CLQGraphicObjectTextBoxProperty>(LQPT_TEXT, [v](auto& p) { p.SetFontBold(v); });
}

int CLQGraphicObjectPropertyManager::IsDefaultFontBold()
{
    auto* p = asText(GetDefaultProperty(LQPT_TEXT));
    return p ? p->IsFontBold() : 0;
}

void CLQGraphicObjectPropertyManager::SetDefaultFontItalic(int v)
{
    forEach<CLQGraphicObjectTextBoxProperty>(LQPT_TEXT, [v](auto& p) { p.SetFontItalic(v); });
}

int CLQGraphicObjectPropertyManager::IsDefaultFontItalic()
{
    auto* p = asText(GetDefaultProperty(LQPT_TEXT));
    return p ? p->IsFontItalic() : 0;
}

void CLQGraphicObjectPropertyManager::SetDefaultFontUnderline(int v)
{
    forEach<CLQGraphicObjectTextBoxProperty>(LQPT_TEXT, [v](auto& p) { p.SetFontUnderline(v); });
}

int CLQGraphicObjectPropertyManager::IsDefaultFontUnderline()
{
    auto* p = asText(GetDefaultProperty(LQPT_TEXT));
    return p ? p->IsFontUnderline() : 0;
}

// SetFontColor also decides the XOR flag: black turns it on, other colours turn it off. Call
// SetDefaultTextAuto after setting the colour, because an earlier call is overwritten: auto 0
// followed by black ends as auto 1.
void CLQGraphicObjectPropertyManager::SetDefaultTextColor(DWORD c)
{
    forEach<CLQGraphicObjectTextBoxProperty>(LQPT_TEXT, [c](auto& p) { p.SetFontColor(c); });
}

void CLQGraphicObjectPropertyManager::SetDefaultTextColor(Gdiplus::Color c)
{
    forEach<CLQGraphicObjectTextBoxProperty>(LQPT_TEXT, [c](auto& p) { p.SetFontColor(c); });
}

Gdiplus::Color CLQGraphicObjectPropertyManager::GetDefaultTextColor()
{
    auto* p = asText(GetDefaultProperty(LQPT_TEXT));
    return p ? p->GetFontColor() : Gdiplus::Color(Gdiplus::Color::Black);
}

void CLQGraphicObjectPropertyManager::SetDefaultTextAuto(int v)
{
    forEach<CLQGraphicObjectTextBoxProperty>(LQPT_TEXT, [v](auto& p) { p.SetFontXOR(v); });
}

int CLQGraphicObjectPropertyManager::IsDefaultTextAuto()
{
    auto* p = asText(GetDefaultProperty(LQPT_TEXT));
    return p ? p->IsFontXOR() : 0;
}

void CLQGraphicObjectPropertyManager::SetDefaultTextAlign(LQAlignStyle a)
{
    forEach<CLQGraphicObjectTextBoxProperty>(LQPT_TEXT, [a](auto& p) { p.SetAlignStyle(a); });
}

LQAlignStyle CLQGraphicObjectPropertyManager::GetDefaultTextAlign()
{
    auto* p = asText(GetDefaultProperty(LQPT_TEXT));
    // The value 0 has no alignment bits, which stands for left and top.
    return p ? p->GetAlignStyle() : static_cast<LQAlignStyle>(0);
}

void CLQGraphicObjectPropertyManager::SetDefaultLineColor(DWORD c)
{
    forEach<CLQGraphicObjectBaseProperty>(LQPT_BASE, [c](auto& p) { p.SetLineColor(c); });
    // Choosing a colour also makes the line visible, so a line that was switched off comes back.
    // The weight, dash and arrow setters do the same.
    SetDefaultLineShow(1);
}

void CLQGraphicObjectPropertyManager::SetDefaultLineColor(Gdiplus::Color c)
{
    forEach<CLQGraphicObjectBaseProperty>(LQPT_BASE, [c](auto& p) { p.SetLineColor(c); });
    SetDefaultLineShow(1);
}

Gdiplus::Color CLQGraphicObjectPropertyManager::GetDefaultLineColor()
{
    CLQGraphicObjectBaseProperty* p = GetDefaultProperty(LQPT_BASE);
    return p ? p->GetLineColor() : Gdiplus::Color(Gdiplus::Color::Black);
}

void CLQGraphicObjectPropertyManager::SetDefaultLineShow(int show)
{
    forEach<CLQGraphicObjectBaseProperty>(LQPT_BASE, [show](CLQGraphicObjectBaseProperty& p) {
        // For properties with a fill, text boxes included, this hides just the outline and the
        // area can still be drawn. A plain line has nothing else to show, so there the whole
        // object is switched.
        if (auto* f = asFill(&p); f && (p.GetPropertyType() & LQPT_FILL))
            f->SetShowLine(show);
        else
            p.SetShow(show);
    });
}

int CLQGraphicObjectPropertyManager::IsDefaultLineShow()
{
    CLQGraphicObjectBaseProperty* p = GetDefaultProperty(LQPT_BASE);
    return p ? p->IsShow() : 0;
}

void CLQGraphicObjectPropertyManager::SetDefaultFillColor(DWORD c)
{
    forEach<CLQGraphicObjectFillProperty>(LQPT_FILL, [c](auto& p) { p.SetFillColor(c); });
    // Choosing a fill colour turns filling on. Callers that want to keep the fill off have to call
    // SetDefaultFillShow(0) afterwards.
    SetDefaultFillShow(1);
}

void CLQGraphicObjectPropertyManager::SetDefaultFillColor(Gdiplus::Color c)
{
    // The colour also sets the default flag of the property: the entry counts as using its default
    // when c equals the default fill colour, and not otherwise.
    forEach<CLQGraphicObjectFillProperty>(LQPT_FILL, [c](auto& p) { p.SetFillColor(c); });
    SetDefaultFillShow(1);
}

Gdiplus::Color CLQGraphicObjectPropertyManager::GetDefaultFillColor()
{
    auto* p = asFill(GetDefaultProperty(LQPT_FILL));
    return p ? p->GetFillColor() : Gdiplus::Color(Gdiplus::Color::Black);
}

void CLQGraphicObjectPropertyManager::SetDefaultFillShow(int show)
{
    forEach<CLQGraphicObjectFillProperty>(LQPT_FILL, [show](auto& p) { p.SetFill(show); });
}

int CLQGraphicObjectPropertyManager::IsDefaultFillShow()
{
    auto* p = asFill(GetDefaultProperty(LQPT_FILL));
    return p ? p->IsFill() : 0;
}

void CLQGraphicObjectPropertyManager::SetDefaultLineWeight(float w)
{
    forEach<CLQGraphicObjectBaseProperty>(LQPT_BASE, [w](auto& p) { p.SetLineWeight(w); });
    SetDefaultLineShow(1);
}

float CLQGraphicObjectPropertyManager::GetDefaultLineWeight()
{
    CLQGraphicObjectBaseProperty* p = GetDefaultProperty(LQPT_BASE);
    return p ? p->GetLineWeight() : 1.0f;
}

void CLQGraphicObjectPropertyManager::SetDefaultDashStyle(LQDashStyle s)
{
    // Entries with the line bit include fill and text box properties, so their outlines take the
    // dash style as well.
    forEach<CLQGraphicObjectLineProperty>(LQPT_LINE, [s](auto& p) { p.SetDashStyle(s); });
    SetDefaultLineShow(1);
}

LQDashStyle CLQGraphicObjectPropertyManager::GetDefaultDashStyle()
{
    auto* p = asLine(GetDefaultProperty(LQPT_LINE));
    return p ? p->GetDashStyle() : LQDS_SOLID;
}

void CLQGraphicObjectPropertyManager::SetDefaultArrowStyle(LQArrowStyle s)
{
    forEach<CLQGraphicObjectLineProperty>(LQPT_LINE, [s](auto& p) { p.SetArrowStyle(s); });
    SetDefaultLineShow(1);
}

LQArrowStyle CLQGraphicObjectPropertyManager::GetDefaultArrowStyle()
{
    auto* p = asLine(GetDefaultProperty(LQPT_LINE));
    return p ? p->GetArrowStyle() : LQAS_DEFAULT;
}

int CLQGraphicObjectPropertyManager::Read(CLQArchiveElement* element)
{
    CLQArchiveElement* table = element ? element->GetChild("Graphic Properties") : nullptr;
    // The check stands before RemoveAll, so an archive without this table leaves the present
    // properties in place and the result is 0.
    if (!table)
        return 0;
    RemoveAll();
    for (int i = 0; i < table->GetChildCount(); ++i) {
        CLQArchiveElement* child = table->GetChild(i);
        // The class of an entry is not known before its identifier is read. The probe therefore
        // reads the base part first, CreateProperty makes the fitting class from the identifier,
        // and the entry is then read a second time in full.
        CLQGraphicObjectBaseProperty probe;
        probe.Read(child);
        CLQGraphicObjectBaseProperty* p = CreateProperty(probe.GetID());
        // An entry that could not be created is left out, and loading goes on with the next one.
        if (!p)
            continue;
        p->Read(table->GetChild(std::to_string(i).c_str()));
        m_properties.Add(p);
    }
    // RemoveAll has set the flag to 0, so it is raised again after the entries are in.
    m_loaded = 1;
    return 1;
}

int CLQGraphicObjectPropertyManager::Write(CLQArchiveElement* element)
{
    CLQArchiveElement* table = element ? element->AddChild("Graphic Properties") : nullptr;
    if (!table)
        return 0;
    // The table index becomes the name of the child, "0", "1" and so on, and Read finds the
    // entries by these names.
    for (INT_PTR i = 0; i < m_properties.GetSize(); ++i)
        if (CLQGraphicObjectBaseProperty* p = m_properties[i])
            if (CLQArchiveElement* child = table->AddChild(std::to_string(i).c_str()))
                p->Write(child);
    return 1;
}
