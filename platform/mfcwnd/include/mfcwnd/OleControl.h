#pragma once
// Control containment: a hosted control is created by its class id from a registry of factories (never
// loaded from a path), is called through its dispatch members by id (CWnd::InvokeHelper) and fires events
// by dispatch id into the event sink map of its parent window.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfc/CString.h>
#include <mfc/Exceptions.h>

#include <win32/Types.h>
#include <win32/Uuid.h>

#include <functional>
#include <memory>
#include <vector>

using DISPID = LONG;
using VARTYPE = unsigned short;
using SCODE = LONG;

constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;

constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I2 = 2;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARTYPE VT_VARIANT = 12;
// Pointer-wide integers (addresses handed out by a control).
constexpr VARTYPE VT_I8 = 20;
constexpr VARTYPE VT_ARRAY = 0x2000;

// Parameter lists of InvokeHelper: one VARTYPE byte per argument.
#define VTS_NONE ""
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_BOOL "\x0B"

// A dispatch value of the kinds the hosted controls use; VT_ARRAY | VT_BSTR holds `strings`.
struct MFCWNDLAYER_EXPORT COleVariant
{
    VARTYPE vt = VT_EMPTY;
    long long value = 0;
    std::vector<CString> strings;

    static COleVariant Int(VARTYPE type, long long v)
    {
        COleVariant r;
        r.vt = type;
        r.value = v;
        return r;
    }
};

// What InvokeHelper throws when the control rejects a call (or there is no control).
class MFCWNDLAYER_EXPORT COleDispatchException : public CException
{
public:
    COleDispatchException(SCODE code, DISPID member) : m_scError(code), m_dispid(member) {}
    const char* what() const noexcept override { return "dispatch call rejected"; }

    SCODE m_scError;
    DISPID m_dispid;
};

// A control's side of the containment. Invoke runs on the thread that calls InvokeHelper.
class MFCWNDLAYER_EXPORT CLQHostedControl
{
public:
    virtual ~CLQHostedControl();
    // False: the control rejects the call. `args` have the types of the parameter list.
    virtual bool Invoke(DISPID member, WORD flags, const std::vector<COleVariant>& args,
                        COleVariant* result) = 0;
};

// Fires an event of the control into its container (on the container's thread).
using LQControlEventSink = std::function<void(DISPID event)>;
using LQControlFactory = std::function<std::unique_ptr<CLQHostedControl>(const LQControlEventSink& fire)>;

// Registers (or, with an empty factory, removes) the control class of a class id.
MFCWNDLAYER_EXPORT void AfxRegisterControlClass(const CLSID& clsid, LQControlFactory factory);
MFCWNDLAYER_EXPORT bool AfxIsControlClassRegistered(const CLSID& clsid);

// The event sink map of a container window: DECLARE_EVENTSINK_MAP() in the class, then
//   BEGIN_EVENTSINK_MAP(Class, Base) ON_EVENT(Class, controlId, dispid, Handler, VTS_NONE)
//   END_EVENTSINK_MAP()
// with handlers BOOL Handler() and no parameters.
#define DECLARE_EVENTSINK_MAP() BOOL OnControlEvent(UINT controlId, DISPID eventId) override;
#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                                                             \
    BOOL theClass::OnControlEvent(UINT controlId, DISPID eventId)                                            \
    {                                                                                                        \
        using LqSinkBase = baseClass;
#define ON_EVENT(theClass, id, dispid, handler, params)                                                      \
    if (controlId == static_cast<UINT>(id) && eventId == static_cast<DISPID>(dispid))                        \
        return this->handler();
#define END_EVENTSINK_MAP()                                                                                  \
    return LqSinkBase::OnControlEvent(controlId, eventId);                                                   \
    }
