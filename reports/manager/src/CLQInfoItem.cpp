#include <lqreportmanager/CLQInfoItem.h>

CString CLQInfoItem::GetInfoItemTypeString(LQInfoItemType type)
{
    switch (type) {
    case LQINFOITEM_DATE:
        return "DATE";
    case LQINFOITEM_USER_DEFINE:
        return "USER_DEFINE";
    default:
        return "TEXT";
    }
}
