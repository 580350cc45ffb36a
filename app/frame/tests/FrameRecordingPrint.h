#pragma once
// A print library for the frame tests: its "Print" export records what it was handed, read back through
// "FrameRecordedPrint" while the test holds the library loaded. Built once more without "Print".

#include <gdi/GdiObject.h>

#include <string>
#include <vector>

struct FrameRecordedPrint
{
    struct Item
    {
        std::string name;
        HBITMAP image = nullptr;
        HBITMAP imageWithOverlay = nullptr;
        // The size of each bitmap while the library had it; 0 by 0 for none.
        int width[2] = {0, 0};
        int height[2] = {0, 0};
    };
    int calls = 0;
    std::vector<Item> items;
};

using FrameRecordedPrintFunction = FrameRecordedPrint* (*)();
