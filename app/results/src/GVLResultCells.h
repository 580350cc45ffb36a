#pragma once
// What the result cells share: the grey of cells that show nothing to edit, the engine conditions of
// the captions and the reading of typed values.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lqdata/CLQDMS.h>

#include <mfc/CString.h>

#include <functional>

class CGENominal;

namespace gvlresults {

inline constexpr COLORREF kGrey = RGB(217, 217, 217);
inline constexpr UINT kNotANumberString = 744;

CString LoadText(UINT id);
// The element's nominal, null without element or nominal.
CGENominal* NominalOf(const CGEResultElement* element);
// A nominal whose decision is on.
bool IsDecided(const CGEResultElement* element);
// ... and whose value is set.
bool IsDecidedAndSet(const CGEResultElement* element);

// A typed value for the element's nominal or tolerance: degrees, minutes and seconds ("[-]d[.m[.s]]")
// when the nominal is a DMS angle, else one finite number (narrowed to single precision). A text that is
// neither changes nothing and the user is told; true when a setter ran.
bool ApplyTypedValue(const CGEResultElement* element, const char* text,
                     const std::function<void(CLQDMS)>& setDMS, const std::function<void(float)>& setFloat);
// Strict forms of the two readers; false for anything else.
bool ParseDMS(const char* text, CLQDMS& value);
bool ParseFloat(const char* text, float& value);

// Checks the use cell of the item's row (CGVLResultRecord::CheckUseItem).
void CheckUseItemOf(LQUiReportRecordItem* item);

// An edited value cell: the kit's text handling, then ApplyTypedValue on the cell's element; a refused
// text leaves the cell's value text as it was.
void EditTypedValue(LQUiReportRecordItemText& cell, LQUI_REPORTRECORDITEM_ARGS* args, const char* text,
                    const std::function<void(CLQDMS)>& setDMS, const std::function<void(float)>& setFloat);
// The value becomes the nominal of the cell's element, then the row's use cell is checked; nothing
// without element or nominal.
void StoreNominal(LQUiReportRecordItem* cell, float value);
void StoreNominal(LQUiReportRecordItem* cell, CLQDMS value);
// The same for one tolerance of a size nominal (the other is left alone); nothing for another type.
void StoreTolerance(LQUiReportRecordItem* cell, bool upper, float value);
void StoreTolerance(LQUiReportRecordItem* cell, bool upper, CLQDMS value);

} // namespace gvlresults
