/*
 * Binds a mask and rectangle, then readies a work image of the gray image's size, zeroing the
 * present one when its size already fits.
 */
#include <lqip/CLQFocusManager.h>

#include <lqdata/CLQGImage.h>

int CLQFocusManager::Prepare(const CLQGImage& gray, CLQGImage* mask, CRect* rect)
{
    m_mask = mask;
    m_rect = rect;
    if (!gray.IsCreated())
        return 0;
    if (m_work.Width() != gray.Width() || m_work.Height() != gray.Height())
        m_work.Create(gray.Width(), gray.Height(), 1);
    else
        m_work.SetAll(static_cast<WORD>(0));
    m_flag = 1;
    return 1;
}
