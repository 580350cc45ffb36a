#pragma once
// A camera of the 1394 camera system: what both kinds hold (identity, flips, white balance, gamma tables,
// colour correction, the format and code lists, the new-image event) and the operations the system calls,
// in the order of their virtual slots.

#include "TdiFiles.h"

#include <lqcam1394/FxLib.h>

#include <mfc/CObject.h>
#include <mfc/CString.h>
#include <win32/Types.h>

#include <array>
#include <vector>

class CCameraLibrary;
class CDib;

enum LQCameraKind : int
{
    LQCAMERA_INTERFACE_CARD = 1,
    LQCAMERA_FIREWIRE = 2,
};

class CCameraBase : public CObject
{
public:
    CCameraBase(CCameraLibrary& library, int systemIndex);
    ~CCameraBase() override;

    // Opens the camera; `message` receives the text to show on failure ("Init Ok" on success).
    virtual int Open(int deviceIndex, CString& message, int systemIndex) = 0;
    virtual int GetKind() const = 0;
    virtual int GrabFrame() { return 0; }
    virtual CDib* TakeFreeBuffer() { return nullptr; }
    virtual void GiveBackBuffer(CDib*) {}
    virtual void PostReadyBuffer(CDib*) {}
    virtual void FrameHeaderReceived(const BYTE*) {}
    virtual BYTE* TakeFrameHeader() { return nullptr; }
    virtual int IsOpen() const { return m_open; }
    virtual int IsColor() const = 0;
    virtual int SetExposure(int time) = 0;
    virtual int SetGain(double gain) = 0;
    virtual int SetOffset(int offset) = 0;
    // Clamped to 0.001 - 2.0; the three equal tables entry i = trunc(pow(i / 4096, gamma) x 4096) and the
    // flag (0 for 1.0) go to the library.
    virtual int SetGamma(double gamma);
    // One-push white balance in the rectangle; the gains measured into m_wb*. The white-balance flag.
    virtual int WhiteBalance(int left, int top, int right, int bottom) = 0;
    // The matrix from the loaded colours (when loaded), sent with the matrix disabled.
    virtual void SendColorCorrection() = 0;
    // Stores the path (empty: the camera's default file) and loads it.
    virtual void SetColorFile(const char* path);
    // Reads the colours; when the file could be opened the correction is computed and sent.
    virtual void LoadColorFile(const char* path);
    virtual int RefreshCameraInfo() = 0;
    virtual CString GetName() const { return CString(); }
    virtual int LoadImageFormatList() { return 0; }

    // The stored gains sent to the camera (FireWire cameras).
    virtual int ApplyWhiteBalance() { return 0; }

    // The gamma tables of a value (already clamped) and the flag.
    static void MakeGammaTables(double gamma, std::vector<WORD>& table);

    int m_kind;
    int m_systemIndex;
    LONG m_number = -1; // the library's number of the camera
    DWORD m_cameraNumber = 0;
    DWORD m_id1 = 0, m_id2 = 0;
    CString m_name;
    CString m_serial;
    int m_interfaceNumber = 0;
    int m_open = 0;
    int m_flipV = 0, m_flipH = 0;
    double m_wbRed = 1.0, m_wbGreen = 1.0, m_wbBlue = 1.0;
    int m_wbFlag = 0;
    double m_gamma = 1.0;
    int m_gammaEnabled = 0;
    std::vector<WORD> m_gammaTable; // the same for red, green and blue
    std::array<DWORD, kColorCount> m_colors{};
    bool m_colorsLoaded = false;
    std::array<double, 16> m_matrix{};
    int m_matrixEnabled = 0;
    CString m_colorFile = "mb_camerargb.txt";
    std::vector<FxFormatEntry> m_formats;
    std::vector<FxCodeEntry> m_codes;
    // Auto-reset; the library sets it for every new frame.
    HANDLE m_imageEvent;

protected:
    virtual CString DefaultColorFile() const = 0;
    virtual int SendGammaTables() = 0;

    CCameraLibrary& m_library;
};
