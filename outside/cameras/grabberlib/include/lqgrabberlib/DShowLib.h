#pragma once
// The camera class library the class-library plug-in is written against: library start and end, a
// grabber with its device, format and frame-rate lists, a listener that gets each 24-bit frame on the
// library's thread through a frame handler sink, the overlay, flips and the VCD property items by GUID.
// Simulated over LqSimFrame; LqGrabberSim.h scripts the camera behind it.

#include <lqgrabberlib/lqgrabberlib_export.h>

#include <win32/Types.h>
#include <win32/Uuid.h>

#include <memory>
#include <string>
#include <vector>

namespace DShowLib {

class Grabber;

LQGRABBERLIB_EXPORT bool InitLibrary(const char* licenseKey = nullptr);
LQGRABBERLIB_EXPORT void ExitLibrary();

enum tColorformatEnum
{
    eRGB32 = 1,
    eRGB24 = 2,
    eY800 = 5,
};
// The media subtype of a colour format (the frame type of a sink).
LQGRABBERLIB_EXPORT GUID getSubtypeFromColorformat(tColorformatEnum format);

struct FrameTypeInfo
{
    GUID subtype{};
    SIZE dim{0, 0}; // 0 x 0: any size
};

class LQGRABBERLIB_EXPORT VideoCaptureDeviceItem
{
public:
    explicit VideoCaptureDeviceItem(std::string name = {}) : m_name(std::move(name)) {}
    const char* c_str() const { return m_name.c_str(); }
    std::string toString() const { return m_name; }

private:
    std::string m_name;
};

class LQGRABBERLIB_EXPORT VideoFormatItem
{
public:
    VideoFormatItem() = default;
    VideoFormatItem(std::string name, SIZE size) : m_name(std::move(name)), m_size(size) {}
    const char* c_str() const { return m_name.c_str(); }
    std::string toString() const { return m_name; }
    SIZE getSize() const { return m_size; }

private:
    std::string m_name;
    SIZE m_size{0, 0};
};

using tVidCapDevListPtr = std::shared_ptr<std::vector<VideoCaptureDeviceItem>>;
using tVidFmtListPtr = std::shared_ptr<std::vector<VideoFormatItem>>;
using tFPSListPtr = std::shared_ptr<std::vector<double>>;

// One of the sink's frame buffers: rows of the 24-bit stride (width x 3 made up to 4), bottom row first.
class LQGRABBERLIB_EXPORT MemBuffer
{
public:
    BYTE* getPtr() { return m_bytes.data(); }
    std::size_t getBufferSize() const { return m_bytes.size(); }
    SIZE getSize() const { return m_size; }
    int getBitsPerPixel() const { return 24; }

    std::vector<BYTE> m_bytes;
    SIZE m_size{0, 0};
};
using tMemBufferPtr = std::shared_ptr<MemBuffer>;

class LQGRABBERLIB_EXPORT OverlayBitmap
{
public:
    bool setEnable(bool enable);
    bool getEnable() const { return m_enabled; }

private:
    bool m_enabled = true;
};
using tOverlayBitmapPtr = std::shared_ptr<OverlayBitmap>;

class LQGRABBERLIB_EXPORT GrabberListener
{
public:
    enum tListenerEvents
    {
        eDEVICELOST = 1,
        eFRAMEREADY = 2,
        eOVERLAYCALLBACK = 4,
        eALL = 7,
    };
    virtual ~GrabberListener();
    virtual void deviceLost(Grabber& caller);
    virtual void frameReady(Grabber& caller, tMemBufferPtr buffer, DWORD frameNumber);
    // The default only lets the bitmap go.
    virtual void overlayCallback(Grabber& caller, tOverlayBitmapPtr bitmap);
};

class LQGRABBERLIB_EXPORT FrameHandlerSink
{
public:
    static std::shared_ptr<FrameHandlerSink> create(const FrameTypeInfo& type, int bufferCount);
    // Snap mode delivers only frames asked for; off, every frame goes to the listener.
    void setSnapMode(bool snap) { m_snap = snap; }
    bool getSnapMode() const { return m_snap; }
    int getBufferCount() const { return m_bufferCount; }
    const FrameTypeInfo& getFrameType() const { return m_type; }

private:
    FrameTypeInfo m_type;
    int m_bufferCount = 1;
    bool m_snap = true;
};
using tFrameHandlerSinkPtr = std::shared_ptr<FrameHandlerSink>;

// ---- VCD property items ------------------------------------------------------------------------
LQGRABBERLIB_EXPORT extern const GUID VCDID_Brightness;
LQGRABBERLIB_EXPORT extern const GUID VCDID_Hue;
LQGRABBERLIB_EXPORT extern const GUID VCDID_Saturation;
LQGRABBERLIB_EXPORT extern const GUID VCDID_Sharpness;
LQGRABBERLIB_EXPORT extern const GUID VCDID_Gamma;
LQGRABBERLIB_EXPORT extern const GUID VCDID_WhiteBalance;
LQGRABBERLIB_EXPORT extern const GUID VCDID_Gain;
LQGRABBERLIB_EXPORT extern const GUID VCDID_Exposure;
LQGRABBERLIB_EXPORT extern const GUID VCDElement_Value;
LQGRABBERLIB_EXPORT extern const GUID VCDElement_Auto;
LQGRABBERLIB_EXPORT extern const GUID VCDElement_OnePush;
LQGRABBERLIB_EXPORT extern const GUID VCDElement_WhiteBalanceBlue;
LQGRABBERLIB_EXPORT extern const GUID VCDElement_WhiteBalanceRed;

class LQGRABBERLIB_EXPORT IVCDRangeProperty
{
public:
    virtual ~IVCDRangeProperty();
    virtual long getValue() const = 0;
    virtual void setValue(long value) = 0;
    virtual long getRangeMin() const = 0;
    virtual long getRangeMax() const = 0;
};

class LQGRABBERLIB_EXPORT IVCDSwitchProperty
{
public:
    virtual ~IVCDSwitchProperty();
    virtual bool getSwitch() const = 0;
    virtual void setSwitch(bool on) = 0;
};

class LQGRABBERLIB_EXPORT IVCDButtonProperty
{
public:
    virtual ~IVCDButtonProperty();
    virtual void push() = 0;
};

// An element of an item; each interface is null where the element has none.
class LQGRABBERLIB_EXPORT VCDPropertyElement
{
public:
    virtual ~VCDPropertyElement();
    virtual GUID getElementID() const = 0;
    virtual IVCDRangeProperty* getRange() = 0;
    virtual IVCDSwitchProperty* getSwitch() = 0;
    virtual IVCDButtonProperty* getButton() = 0;
};
using tIVCDPropertyElementPtr = std::shared_ptr<VCDPropertyElement>;

class LQGRABBERLIB_EXPORT VCDPropertyItem
{
public:
    virtual ~VCDPropertyItem();
    virtual GUID getItemID() const = 0;
    // Null when the item has no such element.
    virtual tIVCDPropertyElementPtr findElement(const GUID& elementId) = 0;
};
using tIVCDPropertyItemPtr = std::shared_ptr<VCDPropertyItem>;

class LQGRABBERLIB_EXPORT VCDPropertyItems
{
public:
    virtual ~VCDPropertyItems();
    // Null when the camera has no such item.
    virtual tIVCDPropertyItemPtr findItem(const GUID& itemId) = 0;
};
using tIVCDPropertyItemsPtr = std::shared_ptr<VCDPropertyItems>;

// ---- The grabber -------------------------------------------------------------------------------
class LQGRABBERLIB_EXPORT Grabber
{
public:
    Grabber();
    ~Grabber();
    Grabber(const Grabber&) = delete;
    Grabber& operator=(const Grabber&) = delete;

    // Null before InitLibrary.
    tVidCapDevListPtr getAvailableVideoCaptureDevices() const;
    bool openDev(const std::string& name);
    bool isDevOpen() const;
    bool closeDev();
    // Null without an open device.
    tVidFmtListPtr getAvailableVideoFormats() const;
    VideoFormatItem getVideoFormat() const;
    // False for a name the device does not list, while live, or when the camera refuses.
    bool setVideoFormat(const std::string& name);
    tFPSListPtr getAvailableFPS() const;
    bool setFPS(double fps);
    double getFPS() const;
    tOverlayBitmapPtr getOverlay() const { return m_overlay; }
    bool addListener(GrabberListener* listener, DWORD events);
    bool isListenerRegistered(GrabberListener* listener) const;
    // Waits for a frame the listener is being given.
    bool removeListener(GrabberListener* listener, DWORD events = GrabberListener::eALL);
    bool setSinkType(const tFrameHandlerSinkPtr& sink);
    bool setHWND(HWND window);
    bool prepareLive(bool showVideo);
    bool startLive(bool showVideo);
    bool isLive() const;
    bool stopLive();
    SIZE getVideoDataDimension() const;
    tIVCDPropertyItemsPtr getAvailableVCDProperties() const;
    bool isFlipVAvailable() const;
    bool getFlipV() const;
    bool isFlipHAvailable() const;
    bool getFlipH() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
    tOverlayBitmapPtr m_overlay = std::make_shared<OverlayBitmap>();
};

} // namespace DShowLib
