#pragma once
// Snap-to-edge settings: half the side of the search square around a clicked point, and the shape searched
// inside it. Archive form: int attributes "Range" and "Range Type".

#include <lqip/lqip_export.h>

class CLQArchiveElement;

enum LQEdgeRangeType : int
{
    LQERT_RECTANGLE = 0,
    // The ellipse inscribed in the search square.
    LQERT_ELLIPSE = 1,
};

class LQIP_EXPORT CLQEdgeManagerInfo
{
public:
    CLQEdgeManagerInfo();
    CLQEdgeManagerInfo(const CLQEdgeManagerInfo& other);
    // Virtual so that a clone deleted through a base pointer is destroyed whole.
    virtual ~CLQEdgeManagerInfo();

    // A missing attribute, or a null element, leaves the field as it was. Both return 1.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    // A new record on the heap; the caller owns it.
    virtual CLQEdgeManagerInfo* GetClone();
    virtual CLQEdgeManagerInfo& operator=(const CLQEdgeManagerInfo& other);
    virtual int operator==(const CLQEdgeManagerInfo& other) const;
    virtual int operator!=(const CLQEdgeManagerInfo& other) const;

    // Range size 10, rectangle.
    void LoadDefault();
    int GetRangeSize() const { return m_rangeSize; }
    void SetRangeSize(int size) { m_rangeSize = size; }
    LQEdgeRangeType GetRangeType() const { return m_rangeType; }
    void SetRangeType(LQEdgeRangeType type) { m_rangeType = type; }

private:
    int m_rangeSize = 10;
    LQEdgeRangeType m_rangeType = LQERT_RECTANGLE;
};
