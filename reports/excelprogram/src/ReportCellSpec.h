#pragma once
// A parsed cell text of the report XML: "[sheet!]B3", "[sheet!]B3:D8" or "[sheet!]B3:50%", and the fitting
// of an image into a cell rectangle.

#include <lqexcel/WorkbookEngine.h>

#include <string>

struct ReportCellSpec
{
    enum
    {
        kSingle = 1,
        kRange = 2
    };
    int kind = kSingle;
    std::string cell;  // the cell or range text
    std::string sheet; // empty without a sheet prefix
    float scale = 1.0f;

    // Splits the text as the report writer forms it; the parts are not checked.
    static ReportCellSpec Parse(const std::string& text);
    // The cells `cell` names; false when it names none (an empty, malformed or out-of-sheet text).
    bool Cells(lqexcel::CellRange& range) const;
    // Whether every part can be used: cells that exist and, when given, a sheet name the application
    // takes. `why` names what is wrong.
    bool Usable(std::string* why = nullptr) const;
};

// An image of width x height pixels fitted into the rectangle, proportions kept and centred; all zero for
// an empty rectangle or image. Single precision, as the application computes it.
lqexcel::PointRect FitImage(int width, int height, const lqexcel::PointRect& cell);
