#pragma once
// The camera front end: loads one camera plug-in at a time by the name of its server, runs the live
// thread that puts the newest frame into the client's bitmap and asks the client to repaint, grabs
// stills, applies in software the image settings the camera cannot do, and forwards the one-push camera
// functions. One process-wide object (LQF_GetAcquisitionManager); every operation is for the UI thread.
//
// Statuses are those of LQAcquisitionTypes.h. Requests that need a plug-in answer 0 (or the neutral
// value given) while none is loaded and never show a message: messages are the callers' business.

#include <lqacquisitionmanager/lqacquisitionmanager_export.h>
#include <lqacquisitionmanager/CLQAcquisitionManagerProperty.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>
#include <lqacquisitionmanager/LQAcquisitionTypes.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

#include <atomic>
#include <memory>

class CCriticalSection;
class CLQAcquisitionServerInfo;
class CLQGUID;
class CLQImage;
class CLQLiveGrabThread;
class CLQStringArray;
class CWnd;

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionManager
{
public:
    CLQAcquisitionManager();
    CLQAcquisitionManager(const CLQAcquisitionManager&) = delete;
    CLQAcquisitionManager& operator=(const CLQAcquisitionManager&) = delete;
    ~CLQAcquisitionManager();

    // Client registration: stored as given. A client sets its lock before its bitmap; the live thread
    // grabs only once both the bitmap and the repaint callback are set. Bitmap and lock stay the client's.
    void SetClientInfo(HINSTANCE instance, HWND window);
    void SetContinuousGrabImage(BITMAPINFOHEADER* dib) { m_pGrabImage = dib; }
    BITMAPINFOHEADER* GetGrabImage() const { return m_pGrabImage; }
    void SetContinuousGrabImageCS(CCriticalSection* lock) { m_pClientLock = lock; }
    // The lock the live thread writes the client's bitmap under (null when none was set).
    CCriticalSection* GetContinuousGrabImageCS() const { return m_pClientLock; }
    void SetRepaintFunction(LQAcqCallback repaint) { m_repaint = repaint; }
    // Kept for a plug-in that delivers stills of its own; the manager never calls it.
    void SetCaptureStillFunction(LQAcqCallback captureStill) { m_captureStill = captureStill; }
    LQAcqCallback GetCaptureStillFunction() const { return m_captureStill; }
    // Also handed to the loaded plug-in at once.
    void SetNotifyFunction(LQAcqCallback notify);
    void SetExtTrigger(LQAcqCallback trigger);
    void ExtTrigger();

    // Start-up: the plug-in folder (with "AcquisitionDevice.cfg") and the property folder (with
    // "ActiveServer" and the settings files), then the active server is activated. The list's status
    // when it is not 1; 0 when no entry has the active name; else ActivateServer's.
    LQStatus LoadServers(const CString& rootFolder, const CString& propertyFolder);
    // Makes a server active. The name and its plug-in file are checked before the current plug-in is
    // released: an unknown name, or a file that is missing or may not be loaded, answers
    // LQACQ_NO_SERVER_FILE and the working camera stays. Then the current sets are saved and the plug-in
    // released; LQACQ_NOT_LOADABLE, 0 (a mandatory export or ACQ_Initial missing) or LQACQ_INIT_FAILED
    // leave no plug-in loaded. On success the mode is LQACQ_MODE_READY and the live thread runs.
    // An empty name (no entry has it) chooses no camera: the sets are saved, the plug-in released, no
    // server is current or remembered, and the answer is LQACQ_NO_SERVER_FILE.
    LQStatus ActivateServer(const CString& name);
    int ExcludeServer(const CString& name);
    // Shutdown: saves the sets, releases the plug-in and forgets the client's instance, window and
    // repaint callback; mode LQACQ_MODE_NONE.
    int ReleaseAll();
    int IsSelected() const { return m_hModule != nullptr; }
    LQAcqMode GetCurrentMode() const { return m_nMode; }
    CLQAcquisitionServerInfo& GetAcquisitionServerInfo();
    CLQAcquisitionManagerProperty& GetProperty() { return m_property; }

    // Mode 2 or 8 to 4 (live started); 1 in mode 4 without action; 0 without plug-in or in mode 0.
    int PlayVideo();
    // Live stopped (the stop completes before it returns), mode 8; 1.
    int StopVideo();
    int Suspend(); // only in mode 4; else 0
    int Resume();

    // A still with live stopped around it (live runs again afterwards whatever the mode); the software
    // settings applied. 0 without plug-in, without ACQ_Acquire4StillImage or when the plug-in failed.
    LQStatus Acquire(CLQImage& image);
    // One live frame into `dib` on the caller's thread: 0 without plug-in, LQACQ_NO_ACTIVE_SERVER for a
    // null DIB, else 1.
    LQStatus AcquireFast(BITMAPINFOHEADER* dib);
    int AllocImage(CLQImage& image);
    int GetWidth() const;
    int GetHeight() const;
    int GetDepth() const;

    // 1 only when the plug-in's one-push function answered 1 (0 also without plug-in or export).
    int WhiteBalance(CRect rect);
    int AutoExposure();
    // The current device property's HWType; LQACQ_HW_NONE without plug-in or property.
    LQAcqHWType GetHWType() const;
    // The plug-in's settings dialog, with live stopped around it and started again when it ran.
    void ShowWDMUI();
    CWnd* GetSpecificPropertyWnd();

    // Display modes are never changed on this platform: 0, and the flag stays 0.
    int FullScreenMode();
    int RestoreScrRes();
    int IsFullScreenMode() const { return m_nFullScreen; }

    void SetShadingCorrector(int on) { m_nShading = on; }
    int IsSetShadingcorrector() const { return m_nShading; }
    void CaptureBlankImage();

    // The main program's idle and pre-translate hooks; this library has no thread object of its own to
    // serve there, so both answer 0.
    static int PretranslateMessage(void* message);
    static int OnIdle();

    // 1 when a present device of the setup class has a description equal (ignoring case) to one of the
    // names; 0 with no names.
    static int CheckServer(CLQGUID& setupClass, CLQStringArray& descriptions);

protected:
    int ReleaseServer();
    // The plug-in file of the server named exactly so (or the current entry when none is loaded and the
    // name is unknown), when it may be loaded; empty otherwise. `index` receives the entry.
    CString CheckServerFileValid(const CString& name, int& index);
    void ConnectionNofityFunction();
    void ConnectionExtTriggerFunction();
    void ApplyCurrentPropertyToImage(CLQImage& image);
    void ApplyCurrentPropertyToImage(BITMAPINFOHEADER* dib);

private:
    friend class CLQLiveGrabThread;
    friend CLQLiveGrabThread& LQF_LiveGrabThread();
    // One live cycle: grabs when bitmap and repaint callback are set; true when a frame was written.
    bool LiveCycle();

    void* m_hModule = nullptr;
    HINSTANCE m_hClientInstance = nullptr;
    HWND m_hClientWnd = nullptr;
    LQAcqMode m_nMode = LQACQ_MODE_NONE;
    CLQAcquisitionManagerProperty m_property;
    LQAcqCallback m_captureStill = nullptr;
    int m_nFullScreen = 0;
    std::atomic<BITMAPINFOHEADER*> m_pGrabImage{nullptr};
    std::atomic<CCriticalSection*> m_pClientLock{nullptr};
    LQAcqCallback m_notify = nullptr;
    std::atomic<LQAcqCallback> m_repaint{nullptr};
    LQAcqCallback m_extTrigger = nullptr;
    LQAcqAcquireFastFn m_acquireFast = nullptr;
    int m_nShading = 0;
    std::unique_ptr<CLQLiveGrabThread> m_live;
};

LQACQUISITIONMANAGER_EXPORT CLQAcquisitionManager& LQF_GetAcquisitionManager();
