/*
 * Helpers that turn text typed into a result cell into a value and write it to the element's
 * nominal. EditTypedValue puts the text in the cell and has ApplyTypedValue parse it as a DMS
 * angle or a decimal number, whichever the element's angle output asks for. The parsed value goes
 * to a callback, and the StoreNominal and StoreTolerance overloads write such values to the
 * engine. Text that cannot be read brings up a message and restores the old cell text.
 */
#include "GVLResultCells.h"

#include <quendalresults/CGVLResultRecord.h>

#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEResultElement.h>

#include <lqbase/CLQString.h>

#include <mfcwnd/MessageBox.h>

#include <cctype>
#include <cmath>
#include <string>

namespace gvlresults {

CString LoadText(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

CGENominal* NominalOf(const CGEResultElement* element) { return element ? element->GetNominal() : nullptr; }

bool IsDecided(const CGEResultElement* element)
{
    const CGENominal* n = NominalOf(element);
    return n && n->IsUseDecision();
}

// Stricter than IsDecided: an element marked for decision whose nominal has not been set passes
// there and fails here.
bool IsDecidedAndSet(const CGEResultElement* element)
{
    const CGENominal* n = NominalOf(element);
    return n && n->IsUseDecision() && n->IsSetNominal();
}

bool ParseDMS(const char* text, CLQDMS& value)
{
    // The angle reader takes any text; only what it reads as written is accepted here.
    std::string t = text ? text : "";
    // The cast is needed because isspace is undefined for negative char values.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!t.empty() && blank(t.back()))
        t.pop_back();
    std::size_t i = 0;
    while (i < t.size() && blank(t[i]))
        ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    int parts = 0;
    while (true) {
        const std::size_t start = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i;
        // At most nine digits per group, so that 999999999, the largest, still fits a 32-bit
        // integer.
        if (i == start || i - start > 9)
            return false;
        ++parts;
        if (i == t.size())
            break;
        if (t[i] != '.' || parts == 3)
            return false;
        ++i;
    }
    CLQDMS parsed(0);
    parsed.SetDMS(t.c_str());
    value = parsed;
    return true;
}

bool ParseFloat(const char* text, float& value)
{
    double number = 0.0;
    if (!CLQString::IsOneNumber(text, &number) || !std::isfinite(number))
        return false;
    // Checked again after narrowing: 1e39 is finite as a double but becomes infinite as a float.
    const float narrowed = static_cast<float>(number);
    if (!std::isfinite(narrowed))
        return false;
    value = narrowed;
    return true;
}

// Calls exactly one of the two setters when the text can be read, and neither when it cannot. An
// element without a nominal or an angle property is read as a decimal number.
bool ApplyTypedValue(const CGEResultElement* element, const char* text,
                     const std::function<void(CLQDMS)>& setDMS, const std::function<void(float)>& setFloat)
{
    const CGENominal* nominal = NominalOf(element);
    const CGEAngleProperty* angle = nominal ? nominal->GetAngleProperty() : nullptr;
    bool read = false;
    if (angle && angle->GetAngleOutput() == GEANGLE_OUTPUT_DMS) {
        CLQDMS value;
        read = ParseDMS(text, value);
        if (read)
            setDMS(value);
    } else {
        float value = 0.0f;
        read = ParseFloat(text, value);
        if (read)
            setFloat(value);
    }
    if (!read) {
        CString message = LoadText(kNotANumberString);
        message.Replace("%s", text ? text : "");
        AfxMessageBox(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
    }
    return read;
}

void CheckUseItemOf(LQUiReportRecordItem* item)
{
    if (auto* row = dynamic_cast<CGVLResultRecord*>(item ? item->GetRecord() : nullptr))
        row->CheckUseItem();
}

void EditTypedValue(LQUiReportRecordItemText& cell, LQUI_REPORTRECORDITEM_ARGS* args, const char* text,
                    const std::function<void(CLQDMS)>& setDMS, const std::function<void(float)>& setFloat)
{
    const CString before = cell.GetValue();
    // The qualified call runs the plain text handling directly. A virtual call would enter the
    // cell's own override, which may be what led here.
    cell.LQUiReportRecordItemText::OnEditChanged(args, text);
    // Parses what the cell holds after the edit, not `text` itself.
    if (!ApplyTypedValue(GVLItemElement(&cell), cell.GetValue().GetString(), setDMS, setFloat))
        cell.SetValue(before);
}

void StoreNominal(LQUiReportRecordItem* cell, float value)
{
    CGENominal* nominal = NominalOf(GVLItemElement(cell));
    if (!nominal)
        return;
    nominal->SetNominal(static_cast<double>(value));
    // Comes after the store so that the row judges its use item by the new nominal.
    CheckUseItemOf(cell);
}

void StoreNominal(LQUiReportRecordItem* cell, CLQDMS value)
{
    CGENominal* nominal = NominalOf(GVLItemElement(cell));
    if (!nominal)
        return;
    nominal->SetDMSNominal(value);
    CheckUseItemOf(cell);
}

namespace {
// Only size nominals carry the tolerances stored below; for any other type this gives null and the
// typed tolerance is not stored.
CGENominalSize* sizeNominalOf(const LQUiReportRecordItem* cell)
{
    const CGEResultElement* e = GVLItemElement(cell);
    return e && e->GetNominalType() == GENOMINAL_SIZE ? dynamic_cast<CGENominalSize*>(e->GetNominal())
                                                      : nullptr;
}
} // namespace

void StoreTolerance(LQUiReportRecordItem* cell, bool upper, float value)
{
    CGENominalSize* size = sizeNominalOf(cell);
    if (!size)
        return;
    if (upper)
        size->SetUpperTolerance(static_cast<double>(value), 0);
    else
        size->SetLowerTolerance(static_cast<double>(value), 0);
    CheckUseItemOf(cell);
}

// Same path as the float overload, but the angle goes to the DMS setters without being converted
// to a decimal number here.
void StoreTolerance(LQUiReportRecordItem* cell, bool upper, CLQDMS value)
{
    CGENominalSize* size = sizeNominalOf(cell);
    if (!size)
        return;
    if (upper)
        size->SetDMSUpperTolerance(value, 0);
    else
        size->SetDMSLowerTolerance(value, 0);
    CheckUseItemOf(cell);
}

} // namespace gvlresults
