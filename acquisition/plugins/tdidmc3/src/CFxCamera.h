#pragma once
// A FireWire camera on FxLib, known to the library by its label. Its live and still frames are read on
// the caller's thread after its image event.

#include "CCameraBase.h"

class CFxCamera : public CCameraBase
{
public:
    CFxCamera(CCameraLibrary& library, int systemIndex, const FxDeviceInfo& info);
    ~CFxCamera() override;

    int Open(int deviceIndex, CString& message, int systemIndex) override;
    int GetKind() const override { return LQCAMERA_FIREWIRE; }
    int IsColor() const override { return (m_info.capability & 1) != 0; }
    int SetExposure(int time) override;
    int SetGain(double gain) override;
    int SetOffset(int offset) override;
    int WhiteBalance(int left, int top, int right, int bottom) override;
    void SendColorCorrection() override;
    int RefreshCameraInfo() override;
    int LoadImageFormatList() override;
    int ApplyWhiteBalance() override;

    // FX_SetImageFormat, then the code list again; nonzero when the camera took the format.
    int SetImageFormat(DWORD format);
    // The first five values of the code entry; then the information again.
    int SetImageCode(const FxCodeEntry& code);
    int LoadImageCodeList(DWORD format);
    // The newest frame as 24-bit rows into `buffer`; the flip flags and `extraFlags` in the request.
    int ReadFrame(BYTE* buffer, DWORD size, DWORD extraFlags, DWORD& width, DWORD& height);

    LONG GetLabel() const { return m_number; }
    const FxCameraInfo& GetInfo() const { return m_info; }

protected:
    CString DefaultColorFile() const override;
    int SendGammaTables() override;

private:
    FxCameraInfo m_info{};
    FxCameraInfoExtra m_extra{};
};
