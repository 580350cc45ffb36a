#pragma once
// From the kind GUID of a tool, a shape kind or a result to the ids of its texts and bitmaps in the engine's
// resources, and to the texts in the current display language. Each table is searched from the top; a
// GUID found nowhere gives 0 or empty text. A tool's description is the string at its name id + 1.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GEToolType.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class GAUGEENGINE_EXPORT CGEMapper
{
public:
    CGEMapper() = delete;

    static UINT GetInputNameID(const CLQGUID& kind);
    static UINT GetAlignNameID(const CLQGUID& kind);
    static UINT GetMeasureNameID(const CLQGUID& kind);
    static UINT GetConstructNameID(const CLQGUID& kind);
    static UINT GetRelationNameID(const CLQGUID& kind);
    static UINT GetTemplateNameID(const CLQGUID& kind);
    static UINT GetInputBitmapID(const CLQGUID& kind);
    static UINT GetAlignBitmapID(const CLQGUID& kind);
    static UINT GetMeasureBitmapID(const CLQGUID& kind);
    static UINT GetConstructBitmapID(const CLQGUID& kind);
    static UINT GetRelationBitmapID(const CLQGUID& kind);
    static UINT GetTemplateBitmapID(const CLQGUID& kind);

    // From the table of the tool type (input, align, construct, relation, measure, template); 0 for another.
    static UINT GetStringID(const CLQGUID& kind, GEToolType type);
    static UINT GetBitmapID(const CLQGUID& kind, GEToolType type);

    // Shape name of a measure, construct, relation or template kind.
    static UINT GetPrimitiveNameID(const CLQGUID& kind);
    static UINT GetResultNameID(const CLQGUID& kind);
    static int IsMeasureResult(const CLQGUID& kind) { return GetResultNameID(kind) != 0; }

    static CString GetInputName(const CLQGUID& kind);
    static CString GetAlignName(const CLQGUID& kind);
    static CString GetMeasureName(const CLQGUID& kind);
    static CString GetConstructName(const CLQGUID& kind);
    static CString GetRelationName(const CLQGUID& kind);
    static CString GetTemplateName(const CLQGUID& kind);
    static CString GetPrimitiveName(const CLQGUID& kind);
    static CString GetResultName(const CLQGUID& kind);

    // Fixed prefix of a value label with its trailing blank ("X ", "CMIL " ...); empty for other ids.
    static CString GetResultSymbol(const CLQGUID& kind);
};
