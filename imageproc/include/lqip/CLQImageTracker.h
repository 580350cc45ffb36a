#pragma once
// The live-image tracker: the one place where the measuring tools find the image they measure on. The main
// program hands it every live frame (a packed DIB) or the image it shows; the edge and profile tools refresh
// an area of interest with UpdateTracker and then search the tracker's 8-bit gray copy with its edge or
// profile manager. One tracker per process, reached through LQF_GetImageTracker().
//
// Row order: the tracker's images are in display order (row 0 is the top row of the picture). A DIB with a
// positive biHeight is bottom-up (its first stored row is the bottom row of the picture); one with a
// negative biHeight is top-down. Both are copied so that the gray copy shows the picture upright.
//
// Frames are copied under the lock of LQF_GetImageTrackerLock(); whoever writes into a frame that was
// handed to SetImage(BITMAPINFOHEADER*) must hold that lock while it writes.

#include <lqip/lqip_export.h>

#include <lqip/CLQEdgeManager.h>
#include <lqip/CLQFocusManager.h>
#include <lqdata/CLQGImage.h>
#include <lqip/CLQProfileManager.h>

#include <lqbase/CLQWorkerThread.h>
#include <gdi/Bitmap.h>
#include <mfc/CCriticalSection.h>
#include <mfc/CRect.h>
#include <win32/Types.h>

class CLQImage;

enum LQITrackerSrcMode : int
{
    LQITSM_DIB = 0,
    LQITSM_IMAGE = 1,
};

enum LQITrackerAction : int
{
    LQITA_EDGE = 0,
    LQITA_PROFILE = 1,
    LQITA_FOCUS = 2,
    LQITA_NONE = 3,
};

// Row order of a DIB source: by the sign of biHeight as DIBs have it, or top row first whatever the sign
// (the display window's canvas keeps a positive biHeight over top-first rows).
enum LQITrackerDibRows : int
{
    LQITDR_BY_HEIGHT = 0,
    LQITDR_TOP_FIRST = 1,
};

// Passed along with an area of interest; nothing interprets it (callers pass 0).
enum LQITrackerAOIType : int
{
    LQITAT_DEFAULT = 0,
};

// Sent to the owner callback at the start of every UpdateTracker, with wParam 0 and lParam 0.
constexpr UINT LQIT_MSG_UPDATE = 7026;

class CLQImageTracker;

// Background refresh of a tracker: UpdateTracker(null, 0) every update interval while initialised.
// Nothing starts it unless an owner wants a periodic refresh.
class LQIP_EXPORT CLQImageTrackerThread : public CLQWorkerThread
{
public:
    ~CLQImageTrackerThread() override;
    DWORD DoWork(void* context) override;
};

class LQIP_EXPORT CLQImageTracker
{
public:
    using Callback = LRESULT(CALLBACK*)(void* user, UINT code, UINT wParam, LPARAM lParam);

    CLQImageTracker();
    CLQImageTracker(const CLQImageTracker&) = delete;
    CLQImageTracker& operator=(const CLQImageTracker&) = delete;
    // Stops the worker (waiting for a running body) and deletes an owned image.
    ~CLQImageTracker();

    // Stores the mode and the interval and sets the initialised flag; does not start the worker. 1.
    int Initialize(LQITrackerSrcMode mode, DWORD intervalMs);
    // Clears the initialised flag; images and pointers stay. 1.
    int Release();
    int CheckInitialized() const { return m_initialized; }
    void SetSrcMode(LQITrackerSrcMode mode) { m_srcMode = mode; }
    LQITrackerSrcMode GetSrcMode() const { return m_srcMode; }
    DWORD GetUpdateInterval() const { return m_interval; }
    // 0 when not initialised, else the worker's Suspend or Resume and 1.
    int Suspend();
    int Resume();
    CLQImageTrackerThread& GetThread() { return m_thread; }

    void SetCallback(void* user, Callback callback);
    // The callback's result, or 0 without a callback.
    LRESULT SendMessageA(UINT code, UINT wParam, LPARAM lParam);

    // Returns the previous action.
    LQITrackerAction SetAction(LQITrackerAction action);
    LQITrackerAction GetAction() const { return m_action; }

    // Store the source (the mode is not changed), then UpdateAOI and UpdateAction. The DIB stays the
    // caller's and must stay valid while the tracker may copy from it. The image form deletes an image the
    // tracker made, never a borrowed one.
    int SetImage(BITMAPINFOHEADER* dib);
    int SetImage(BITMAPINFOHEADER* dib, LQITrackerDibRows rows);
    int SetImage(CLQImage* image);

    // Callback 7026, area of interest (the whole mask without a rectangle), frame copy and gray conversion,
    // then hands the gray image to the finder of the action: 1 for actions 0 and 1, 0 otherwise or when no
    // frame could be copied. A failed update leaves the previous gray image and bindings in place.
    int UpdateTracker(CRect* rect, LQITrackerAOIType type);
    // Marks the rectangle, clipped to the mask, with 255 in the mask (other mask pixels keep their values).
    // 0 when there is no source to size the mask from.
    int SetAOI(const CRect& rect, LQITrackerAOIType type);

    // (Re-)creates the mask, zero-filled, and resets the rectangle to the whole frame when the source's size
    // changed. 0 when the mode's source is not set or has no size.
    int UpdateAOI();
    // Copies the rows of the area of interest out of the DIB (mode 0); 0 for a DIB this tracker cannot read
    // (bit counts other than 8, 24 and 32).
    int UpdateImage();
    int UpdateGrayImage();
    int UpdateAction();

    CLQImage* GetImage() const { return m_image; }
    CLQGImage& GetGrayImage() { return m_gray; }
    CRect& GetAOIRect() { return m_rect; }
    CLQGImage& GetAOIImage() { return m_mask; }
    CLQProfileManager& GetProfileManager() { return m_profileManager; }
    CLQEdgeManager& GetEdgeManager() { return m_edgeManager; }
    CLQFocusManager& GetFocusManager() { return m_focusManager; }

protected:
    int CheckSrc() const;
    int CreateImage(int bitCount, int width, int height);
    void Clean();
    void CleanImage();

private:
    int m_initialized = 0;
    LQITrackerSrcMode m_srcMode = LQITSM_DIB;
    CLQImageTrackerThread m_thread;
    DWORD m_interval = 0;
    LQITrackerAction m_action = LQITA_NONE;
    BITMAPINFOHEADER* m_dib = nullptr;
    LQITrackerDibRows m_dibRows = LQITDR_BY_HEIGHT;
    CLQImage* m_image = nullptr;
    int m_ownsImage = 0;
    CLQGImage m_gray;
    CRect m_rect;
    CLQGImage m_mask;
    CLQProfileManager m_profileManager;
    CLQEdgeManager m_edgeManager;
    CLQFocusManager m_focusManager;
    void* m_user = nullptr;
    Callback m_callback = nullptr;
};

// The process-wide tracker, made on first use; callers never free it.
LQIP_EXPORT CLQImageTracker& LQF_GetImageTracker();
// The process-wide lock that guards the frame copy; a frame's writer holds it while it changes the pixels
// of a DIB handed to the tracker.
LQIP_EXPORT CCriticalSection& LQF_GetImageTrackerLock();
