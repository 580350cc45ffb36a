#pragma once
// Focus measure of the live-image tracker: a 16-bit work image of the gray image's size and the tracker's
// area of interest. The measure itself is not evaluated yet and reads 0.

#include <lqip/lqip_export.h>

#include <lqdata/CLQWImage.h>

class CLQGImage;
class CRect;

class LQIP_EXPORT CLQFocusManager
{
public:
    CLQFocusManager() = default;

    // Creates the work image at the gray image's size, zero-filled, and keeps the two pointers (not owned).
    // 0 when the gray image has no pixels.
    int Prepare(const CLQGImage& gray, CLQGImage* mask, CRect* rect);
    double GetFocusValue() const { return 0.0; }

    CLQWImage& GetWorkImage() { return m_work; }
    CLQGImage* GetAOIImage() const { return m_mask; }
    CRect* GetAOIRect() const { return m_rect; }

private:
    int m_flag = 0;
    CLQWImage m_work;
    CLQGImage* m_mask = nullptr;
    CRect* m_rect = nullptr;
};
