#pragma once
// The tiling add-on's live window: a modeless dialog whose display window is the acquisition manager's
// client, so the camera's frames show in it with a cross-hair. One per process, created on first use and
// only hidden afterwards until the tiling dialog ends.

#include <mosaicbuilder/mosaicbuilder_export.h>

#include <lquiex/CLQDialog.h>

#include <lqdisplay/CLQDisplayWnd.h>

#include <atomic>
#include <functional>
#include <memory>

class CLQImage;

// The display window of the live dialog. The grab thread writes its canvas under the paint lock and posts
// kNewFrame; the window repaints on the UI thread.
class MOSAICBUILDER_EXPORT CUILiveDisplayWnd : public CLQDisplayWnd
{
public:
    static constexpr UINT kNewFrame = 1124;
    static constexpr UINT kExtTrigger = 1125;
    static constexpr UINT kDeviceChanged = 1126;
    static constexpr float kZoomMin = 0.1f;
    static constexpr float kZoomMax = 10.0f;
    static constexpr const char* kZoomValue = "Zoom Value";

    CUILiveDisplayWnd() = default;
    ~CUILiveDisplayWnd() override;

    // The key below HKEY_CURRENT_USER that holds "Zoom Value".
    static CString RegistryKey();
    // In this order: live stopped, the client's window, trigger, frame layer, notify and repaint functions,
    // paint lock, canvas of the frame size, video-window mode, grab target; live started.
    void BecomeClient();
    // Frames shown since the window became a client.
    int GetFrameCount() const { return m_frames; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnDestroy() override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void DrawRemainder(CDC* dc, const LQRect& source) override;

private:
    void fitFrame();
    void saveZoom();

    int m_frames = 0;
    bool m_client = false;
};

class MOSAICBUILDER_EXPORT CUILiveImageDlg : public CLQDialog
{
public:
    static constexpr UINT IDD = 40041;
    static constexpr const char* kPositionName = "LiveImagePos";

    // The process's live window, created (hidden) on first use; null when it cannot be created.
    static CUILiveImageDlg* Get();
    // Null until Get made one.
    static CUILiveImageDlg* Existing();
    // Finish and Cancel: stops live video and destroys the display window and the dialog.
    static void Destroy();

    // Shown minimised (Stage On) or restored (Live Image).
    void ShowLive(bool minimised);
    // Called when the window is closed by the user: the tiling dialog clears its live flag.
    void SetClosed(std::function<void()> closed) { m_closed = std::move(closed); }
    CUILiveDisplayWnd& Display() { return m_display; }
    // The whole canvas (the last frame) as an image; 0 without a frame.
    int GetCanvasImage(CLQImage& image);

    BOOL OnInitDialog() override;
    // Enter and Esc are swallowed.
    void OnOK() override {}
    void OnCancel() override {}
    // The close box: live video stops, the position is saved and the window hidden.
    void Close();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CUILiveImageDlg();
    CUILiveDisplayWnd m_display;
    std::function<void()> m_closed;
};
