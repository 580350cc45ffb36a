#pragma once
// The grid of image windows per child frame (cx columns by cy rows), stored as the child "MultiView".

#include <lqdata/CLQArchiveElement.h>

#include <mfc/CSize.h>

class CGVLMultiViewProperty
{
public:
    CGVLMultiViewProperty() = default;
    virtual ~CGVLMultiViewProperty() = default;

    int Write(CLQArchiveElement* parent) const;
    // 0 without the child. A size below 1 by 1 (a foreign file) is not taken.
    int Read(const CLQArchiveElement* parent);

    CSize m_size{1, 1};
};
