/*
 * Turns the property's ordinary pen into an end-arrow pen, passing a null pen through.
 */
#include <gaugeengine/CGEInputObjectLineProfileProperty.h>

#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

Gdiplus::Pen* CGEInputObjectLineProfileProperty::GetArrowPen()
{
    Gdiplus::Pen* pen = GetPen();
    if (pen)
        CLQGraphicObjectDrawUtil::SetArrowStyle(*pen, LQAS_END_ARROW_NF);
    return pen;
}
