#pragma once
// One image offered to a report: its name, the image, its kind and whether the user picked it.

#include <lqdata/CLQImage.h>

#include <mfc/CString.h>

using LQImageItemType = int;
constexpr LQImageItemType LQIMAGEITEM_MEASURE = 0;
constexpr LQImageItemType LQIMAGEITEM_DIAGRAM = 100;

class CLQImageItem
{
public:
    CString m_strName;
    CLQImage m_Image;
    LQImageItemType m_nType = LQIMAGEITEM_MEASURE;
    int m_bSelected = 0;
};
