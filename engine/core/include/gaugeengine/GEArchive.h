#pragma once
// The functions through which every engine object stores named values and named child objects in an
// archive element. All answer 1 or 0 and take the element first (null allowed: 0, nothing done).
// Writers append, even when an attribute or child of that name exists. Readers take the first attribute
// or child of that name (exact, case-sensitive) and answer 0, leaving the variable untouched, when there is
// none or when the stored value cannot give the asked type (too few bytes, another kind of array).

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDMS.h>
#include <lqdata/CLQDoubleArray.h>
#include <lqdata/CLQGUID.h>
#include <lqdata/CLQIntArray.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPointD.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, int value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             unsigned long value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             unsigned int value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, float value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, double value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             const CLQGUID& value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             const CString& value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             const LQPoint3D& value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             const LQPoint3DArray& value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             const LQPointD& value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             const LQPointF& value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             const LQPointFArray& value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             const CLQIntArray& value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             const CLQDMS& value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             const CUIntArray& value);
GAUGEENGINE_EXPORT int WriteArchiveAttribute(CLQArchiveElement* element, const char* name,
                                             const CLQDoubleArray& value);

GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, int& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name,
                                            unsigned long& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, float& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, double& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, CLQGUID& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, CString& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, LQPoint3D& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name,
                                            LQPoint3DArray& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, LQPointD& value);
// A float point; a double point stored under the name reads too, narrowed to float (0 when float cannot
// hold it). Any other kind: 0.
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, LQPointF& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name,
                                            LQPointFArray& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, CLQIntArray& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, CLQDMS& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, CUIntArray& value);
GAUGEENGINE_EXPORT int ReadArchiveAttribute(CLQArchiveElement* element, const char* name,
                                            CLQDoubleArray& value);

// WriteArchiveAttribute under the index in decimal ("0", "1", ...).
GAUGEENGINE_EXPORT int WriteArchiveIndexedAttribute(CLQArchiveElement* element, int index, int value);
GAUGEENGINE_EXPORT int WriteArchiveIndexedAttribute(CLQArchiveElement* element, int index,
                                                    const CLQIntArray& value);

// Appends a child `name` and lets the object write itself into it: the object's answer.
template <class T> int WriteArchiveChild(CLQArchiveElement* element, const char* name, T& object)
{
    if (!element)
        return 0;
    CLQArchiveElement* child = element->AddChild(name);
    return child ? object.Write(child) : 0;
}

// Lets the object read itself from the first child `name`: the object's answer, 0 without that child.
template <class T> int ReadArchiveChild(CLQArchiveElement* element, const char* name, T& object)
{
    if (!element)
        return 0;
    CLQArchiveElement* child = element->GetChild(name);
    return child ? object.Read(child) : 0;
}
