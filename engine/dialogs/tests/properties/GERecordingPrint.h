#pragma once
// A print library for the tests: its "Print" export records what it was handed, read back through
// "GERecordedPrint" while the test holds the library loaded.

#include <mfc/CString.h>
#include <gdi/GdiObject.h>
#include <win32/Types.h>

#include <string>
#include <vector>

// The print library's item as the library declares it.
struct GERecordedItemType
{
    CString name;
    HBITMAP image = nullptr;
    HBITMAP imageWithOverlay = nullptr;
};

struct GERecordedPrint
{
    int calls = 0;
    struct Item
    {
        std::string name;
        HBITMAP image = nullptr;
        int width = 0;
        int height = 0;
        bool secondEmpty = false;
    };
    std::vector<Item> items;
};

using GERecordedPrintFunction = GERecordedPrint* (*)();
