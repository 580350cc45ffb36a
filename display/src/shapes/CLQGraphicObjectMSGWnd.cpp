/*
 * Passes each timer tick of a message-only window on to its object, if any.
 */
#include <lqdisplay/CLQGraphicObjectMSGWnd.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

IMPLEMENT_DYNAMIC(CLQGraphicObjectMSGWnd, CLQMessageOnlyWnd)

void CLQGraphicObjectMSGWnd::OnTimer(UINT_PTR id)
{
    Default();
    if (m_object)
        m_object->OnTimer(static_cast<UINT>(id));
}
