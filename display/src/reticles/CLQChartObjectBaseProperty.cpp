/*
 * Holds the drawing style of a chart object: the text box settings of the base class plus an
 * offset, an interval, a decimal setting, a text flag and a list of chart data records. The style
 * owns its records; CreateChartData makes them and SetChartData takes them over, replacing a held
 * record of the same type. Copying clones the records, so two styles do not share one. Write and
 * Read carry the same data through an archive element, with the records in numbered children.
 */
#include <lqdisplay/CLQChartObjectBaseProperty.h>

#include "support/LQArchiveFields.h"

#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartIntervalsData.h>

#include <mfc/CString.h>

namespace {

CString decimal(INT_PTR i)
{
    CString s;
    // INT_PTR is 64 bits wide on 64-bit Windows while %d takes an int, hence the cast.
    s.Format("%d", static_cast<int>(i));
    return s;
}

} // namespace

CLQChartObjectBaseProperty::CLQChartObjectBaseProperty() { CLQChartObjectBaseProperty::Initialize(); }

CLQChartObjectBaseProperty::CLQChartObjectBaseProperty(CLQChartObjectBaseProperty& other)
    : CLQGraphicObjectTextBoxProperty()
{
    CLQChartObjectBaseProperty::Initialize();
    CLQChartObjectBaseProperty::operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

CLQChartObjectBaseProperty::~CLQChartObjectBaseProperty() { m_chartData.DeleteAll(); }

void CLQChartObjectBaseProperty::Initialize()
{
    // The base defaults come first so that the setters below have the last word.
    CLQGraphicObjectTextBoxProperty::Initialize();
    m_offset = LQPointF(0.0f, 0.0f);
    m_dimInterval = 0.0f;
    m_decimalSize = -1;
    m_chartData.DeleteAll();
    m_displayText = 1;
    SetShow(0);
    SetLineXOR(0);
    // Gdiplus colours are ARGB: lines start as opaque red, and the text set below as opaque green.
    SetLineColor(Gdiplus::Color(0xFFFF0000u));
    GetSelectionPenStyle().SetUse(0);
    SetDefaultFontColor(Gdiplus::Color(0xFF00FF00u));
    SetFontColor(Gdiplus::Color(0xFF00FF00u));
    SetDefaultFont(1);
}

// Drops the records but leaves this class's offset, interval, decimals and text flag as they are;
// Initialize resets those too.
void CLQChartObjectBaseProperty::RemoveAll()
{
    CLQGraphicObjectTextBoxProperty::RemoveAll();
    m_chartData.DeleteAll();
}

// Takes ownership of the record; null is ignored. A held record of the same type is deleted and
// its slot reused, so the order of the list stays the same, and passing the record already held
// does not delete it.
void CLQChartObjectBaseProperty::SetChartData(CLQChartBaseData* record)
{
    if (!record)
        return;
    for (INT_PTR i = 0; i < m_chartData.GetSize(); ++i) {
        CLQChartBaseData* held = m_chartData[i];
        if (held && held->GetChartType() == record->GetChartType()) {
            if (held != record)
                delete held;
            m_chartData[i] = record;
            return;
        }
    }
    m_chartData.Add(record);
}

CLQChartBaseData* CLQChartObjectBaseProperty::GetChartData(LQChartType type)
{
    return m_chartData.Find(type);
}

// The caller owns the result. A type without a class gives null, which SetChartData accepts, so
// the two calls can be chained.
CLQChartBaseData* CLQChartObjectBaseProperty::CreateChartData(LQChartType type)
{
    switch (type) {
    case LQCT_INTERVAL:
        return new CLQChartIntervalData;
    case LQCT_INTERVALS:
        return new CLQChartIntervalsData;
    case LQCT_ANGLE:
        return new CLQChartAngleData;
    default:
        return nullptr;
    }
}

int CLQChartObjectBaseProperty::operator==(CLQGraphicObjectBaseProperty& other) const
{
    auto* o = dynamic_cast<CLQChartObjectBaseProperty*>(&other);
    if (!o || !CLQGraphicObjectTextBoxProperty::operator==(*o))
        return 0;
    if (m_offset != o->m_offset || m_dimInterval != o->m_dimInterval || m_decimalSize != o->m_decimalSize ||
        m_displayText != o->m_displayText || m_chartData.GetSize() != o->m_chartData.GetSize())
        return 0;
    // Records are compared slot by slot, so two styles with the same records in a different order
    // are unequal, as are styles with a null slot.
    for (INT_PTR i = 0; i < m_chartData.GetSize(); ++i) {
        CLQChartBaseData *a = m_chartData[i], *b = o->m_chartData[i];
        if (!a || !b || a->operator!=(*b))
            return 0;
    }
    return 1;
}

CLQGraphicObjectBaseProperty& CLQChartObjectBaseProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    // The self-check above must come first, since this would destroy the records about to be
    // cloned. A source that is not a chart style supplies only its base settings and leaves the
    // record list empty.
    m_chartData.DeleteAll();
    CLQGraphicObjectTextBoxProperty::operator=(other);
    if (auto* o = dynamic_cast<CLQChartObjectBaseProperty*>(&other)) {
        m_offset = o->m_offset;
        m_dimInterval = o->m_dimInterval;
        m_decimalSize = o->m_decimalSize;
        for (INT_PTR i = 0; i < o->m_chartData.GetSize(); ++i)
            if (CLQChartBaseData* record = o->m_chartData[i])
                m_chartData.Add(record->GetClone());
        m_displayText = o->m_displayText;
    }
    return *this;
}

CLQGraphicObjectBaseProperty* CLQChartObjectBaseProperty::GetClone()
{
    // The cast below picks the operator= that clones records, not a memberwise copy that would
    // share the pointers.
    auto* clone = new CLQChartObjectBaseProperty;
    *clone = static_cast<CLQGraphicObjectBaseProperty&>(*this);
    return clone;
}

int CLQChartObjectBaseProperty::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQGraphicObjectTextBoxProperty::Write(element);
    CLQArchiveElement* version = element->AddChild("Chart Property Ver.1");
    if (version) {
        version->AddAttribute(CLQDataCell(m_offset), "Offset");
        version->AddAttribute(CLQDataCell(m_dimInterval), "DIM Interval");
        version->AddAttribute(CLQDataCell(m_decimalSize), "Decimal Size");
    }
    CLQArchiveElement* records = element->AddChild("Chart Properties");
    if (!records)
        return 0;
    // Children are named by slot, "0", "1" and so on. A null slot leaves a gap in the names, which
    // Read tolerates because it goes by child position.
    for (INT_PTR i = 0; i < m_chartData.GetSize(); ++i)
        if (CLQChartBaseData* record = m_chartData[i])
            if (CLQArchiveElement* child = records->AddChild(decimal(i).GetString()))
                record->Write(child);
    if (version)
        version->AddAttribute(CLQDataCell(m_displayText), "Display Text");
    return 1;
}

int CLQChartObjectBaseProperty::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    CLQGraphicObjectTextBoxProperty::Read(element);
    const CLQArchiveElement* version = element->GetChild("Chart Property Ver.1");
    LQF_ReadTypedAttribute(version, "Offset", LQDT_LQPOINTF, m_offset);
    LQF_ReadField(version, "DIM Interval", m_dimInterval);
    LQF_ReadField(version, "Decimal Size", m_decimalSize);
    const CLQArchiveElement* records = element->GetChild("Chart Properties");
    if (!records)
        return 0;
    // The records are the children present; each learns its class from its own header, and a type
    // without a class is skipped.
    for (int i = 0; i < records->GetChildCount(); ++i) {
        CLQArchiveElement* child = records->GetChild(i);
        CLQChartBaseData header;
        header.Read(child);
        // The child is read a second time, now by the class that fits its type. If two children
        // have the same type, SetChartData keeps the later one.
        if (CLQChartBaseData* record = CreateChartData(header.GetChartType())) {
            record->Read(child);
            SetChartData(record);
        }
    }
    LQF_ReadField(version, "Display Text", m_displayText);
    return 1;
}
