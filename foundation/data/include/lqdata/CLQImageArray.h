#pragma once
// List of image pointers. The list does not own its images unless DeleteAll is called.

#include <lqdata/lqdata_export.h>

#include <mfc/CArray.h>

class CLQImage;

class LQDATA_EXPORT CLQImageArray : public CArray<CLQImage*, CLQImage*>
{
public:
    CLQImageArray() = default;
    ~CLQImageArray() override = default;
    // Removes and deletes every non-null image, then empties the list.
    void DeleteAll();
};
