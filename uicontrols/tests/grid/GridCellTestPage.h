#pragma once
// A white page a grid cell draws on, to look at what the special kinds add to the text.

#include <mfc/CDC.h>

#include <testsupport/MemoryDc.h>

#include <QImage>

class GridCellTestPage : public CDC
{
public:
    GridCellTestPage(int w, int h) : m_image(w, h)
    {
        Attach(m_image.dc);
        const RECT all{0, 0, w, h};
        ::FillSolidRect(m_image.dc, &all, RGB(255, 255, 255));
    }
    ~GridCellTestPage() override { Detach(); }
    // Pixels that are not the colour inside the rectangle.
    int CountNot(DWORD colour, const RECT& r) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += m_image.At(x, y) != colour;
        return n;
    }

private:
    MemoryDc m_image;
};
