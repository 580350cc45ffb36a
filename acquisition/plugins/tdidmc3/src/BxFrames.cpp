#include "BxFrames.h"

#include <lqcardgrabber/BxLib.h>

#include <cstring>

namespace {

constexpr const char* kErrorNames[] = {
    "CE_DUMMYOROTHER",
    "CE_NOINIT",
    "CE_UNKNOWNTYPE",
    "CE_INITFGRABBER",
    "CE_MEMORYBUFFER",
    "CE_LOADMACRO",
    "CE_FGTYPE",
    "CE_EXECMACRO",
    "CE_IO",
    "CE_TYPENOTSUPP",
    "CE_NOPCIDEV",
    "CE_READPCICFG",
    "CE_NOVGADEV",
    "CE_VGAADDR",
    "CE_NODISPLAYDEVICE",
    "CE_FGNOTVALID",
    "CE_IONOTVALID",
    "CE_MENOTVALID",
    "CE_VINOTVALID",
    "CE_NOMAPMEMSYS",
    "CE_NOSUPFUNCTION",
    "CE_PATHREGISTRYERROR",
    "CE_IFCREGISTRYERROR",
    "CE_FILECOPYERROR",
    "CE_CAMNORESPONSE",
    "CE_CAMERAIDENT",
    "CE_NOSUPFUNC4MODE",
    "CE_ZEROPOINTER",
    "CE_VIRTBUFOVER4MB",
    "CE_LOGCAMNOTDEF",
    "CE_LOGCAMNOTALO",
    "CE_FILECOPYNOFILE",
    "CE_NOATTACHEDCAMBYIFG",
    "CE_FILECOPYTOCDROM",
    "CE_PARAMNOTSUPORTED",
    "CE_FUNCUNDERCONSTRUCT",
    "CE_TIMEOUT",
};
static_assert(sizeof(kErrorNames) / sizeof(kErrorNames[0]) == 37);

DWORD ReadDword(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
           static_cast<DWORD>(p[3]) << 24;
}

} // namespace

const char* LQF_BxErrorText(int code)
{
    if (code <= 0 && code >= -36)
        return kErrorNames[-code];
    if (code == -37)
        return "";
    return "No valid ErrorCode";
}

bool LQF_BxHeaderValid(const BYTE* header, std::size_t size, int cameraCount, int& camera)
{
    if (!header || size < BX_HEADER_BYTES || ReadDword(header) != BX_HEADER_MAGIC_START ||
        ReadDword(header + BX_HEADER_MAGIC_END_AT) != BX_HEADER_MAGIC_END)
        return false;
    const int index = header[BX_HEADER_CAMERA_AT] | header[BX_HEADER_CAMERA_AT + 1] << 8;
    if (index >= cameraCount)
        return false;
    camera = index;
    return true;
}

CString LQF_BxCameraName(const char* systemName, int interfaceNumber, DWORD cameraNumber, DWORD id1,
                         DWORD id2, const char* serial)
{
    CString name;
    name.Format("%s_I%02d_%04x", systemName ? systemName : "", interfaceNumber, cameraNumber);
    if (id1 != 0xFFFF && id2 != 0xFFFF)
        name.AppendFormat("<%04x%04x>", id1, id2);
    if (serial && *serial)
        name.AppendFormat("<%s>", serial);
    std::string text = name.GetString();
    for (char& c : text)
        if (c == '/' || c == '\\')
            c = '_';
    return CString(text.c_str());
}
