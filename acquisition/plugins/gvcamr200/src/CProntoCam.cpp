/*
 * Turns typed calls into InvokeHelper calls on the control's dispatch ids. The type given with
 * each call must match the C++ variable behind it, since the arguments pass through a variadic
 * list that the compiler does not check.
 */
#include "CProntoCam.h"

#include <lqcontrol1394/LqControl1394Sim.h>

BOOL CProntoCam::Create(LPCSTR windowName, CWnd* parent)
{
    // The id must equal the one in the event sink map of the parent, or the frame event finds no
    // handler. The empty rectangle gives the control no visible area.
    return CreateControl(CLSID_LqControl1394, windowName, 0, RECT{0, 0, 0, 0}, parent, kControlId);
}

LONG CProntoCam::GetLong(DISPID id)
{
    LONG value = 0;
    InvokeHelper(id, DISPATCH_PROPERTYGET, VT_I4, &value, nullptr);
    return value;
}

void CProntoCam::PutLong(DISPID id, LONG value)
{
    InvokeHelper(id, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_I4), value);
}

void CProntoCam::PutShort(DISPID id, short value)
{
    InvokeHelper(id, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_I2), value);
}

void CProntoCam::PutBool(DISPID id, bool value)
{
    // VTS_BOOL takes an int-sized BOOL from the argument list, hence TRUE or FALSE.
    InvokeHelper(id, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_BOOL),
                 value ? TRUE : FALSE);
}

LONG CProntoCam::CallLong(DISPID id)
{
    LONG value = 0;
    InvokeHelper(id, DISPATCH_METHOD, VT_I4, &value, nullptr);
    return value;
}

std::vector<CString> CProntoCam::ModeNames()
{
    COleVariant names;
    InvokeHelper(kModeNames, DISPATCH_METHOD, VT_VARIANT, &names, nullptr);
    std::vector<CString> result;
    // Any answer other than an array of strings counts as no modes.
    if (names.vt != (VT_ARRAY | VT_BSTR))
        return result;
    for (const CString& name : names.strings) {
        if (static_cast<int>(result.size()) == kMaxModeNames)
            break;
        result.push_back(name.GetLength() > kMaxModeNameLength ? name.Left(kMaxModeNameLength) : name);
    }
    return result;
}

const BITMAPINFOHEADER* CProntoCam::FrameDib()
{
    long long address = 0;
    InvokeHelper(kFrameDib, DISPATCH_METHOD, VT_I8, &address, nullptr);
    // The address arrives as a 64-bit integer. The memory stays the control's, so the caller must
    // not free it.
    return reinterpret_cast<const BITMAPINFOHEADER*>(static_cast<std::intptr_t>(address));
}
