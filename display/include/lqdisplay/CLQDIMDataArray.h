#pragma once
// An ordered array of dimension records; on an archive element each record is a child named by its
// index ("0", "1", ...). Copies copy every record.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/CLQDIMBaseData.h>

#include <mfc/CArray.h>

class CLQArchiveElement;

class LQDISPLAY_EXPORT CLQDIMDataArray : public CArray<CLQDIMBaseData, const CLQDIMBaseData&>
{
public:
    // Empties the array, then appends one record per child element in order. 0 only for a null element.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element);
};
