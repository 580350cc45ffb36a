#pragma once
// The hidden window that delivers an overlay object's timers: WM_TIMER runs the default processing and
// then the object's OnTimer with the timer id.

#include <lqdisplay/lqdisplay_export.h>

#include <lqbase/CLQMessageOnlyWnd.h>

class CLQGraphicObjectBase;

class LQDISPLAY_EXPORT CLQGraphicObjectMSGWnd : public CLQMessageOnlyWnd
{
    DECLARE_DYNAMIC(CLQGraphicObjectMSGWnd)

public:
    explicit CLQGraphicObjectMSGWnd(CLQGraphicObjectBase* object = nullptr) : m_object(object) {}

    void SetGraphicObject(CLQGraphicObjectBase* object) { m_object = object; }
    CLQGraphicObjectBase* GetGraphicObject() const { return m_object; }

protected:
    void OnTimer(UINT_PTR id) override;

private:
    CLQGraphicObjectBase* m_object = nullptr;
};
