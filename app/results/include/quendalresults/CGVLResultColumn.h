#pragma once
// One column of the result windows: its kind (a fixed column or a result kind), its order key, caption,
// width, whether it is shown and its text alignment (draw-text flags).

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class CGVLResultColumn
{
public:
    CGVLResultColumn() = default;
    CGVLResultColumn(const CGVLResultColumn&) = default;
    CGVLResultColumn& operator=(const CGVLResultColumn&) = default;
    virtual ~CGVLResultColumn() = default;
    bool operator==(const CGVLResultColumn& other) const
    {
        return ID == other.ID && Index == other.Index && Name == other.Name && Width == other.Width &&
               Show == other.Show && Alignment == other.Alignment;
    }

    CLQGUID ID{0};
    int Index = -1;
    CString Name;
    int Width = 50;
    int Show = 1;
    // 0 left, 1 centre, 2 right, or-ed with 4 (vertically centred).
    int Alignment = 4;
};
