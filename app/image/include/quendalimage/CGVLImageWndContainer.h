#pragma once
// The image windows of one child frame: a grid of them in the frame's client area (with a title strip
// over each cell when there is more than one), the active one, and whether the live window is among
// them. The program keeps the list of all containers, the current one and the one before it.

#include <mfc/CRect.h>
#include <mfc/CString.h>

#include <win32/Types.h>

#include <vector>

class CDC;
class CFrameWnd;
class CGVLImageWnd;

class CGVLImageWndContainer
{
public:
    // Height of the title strip over each cell of a grid of more than one window.
    static constexpr int kTitleHeight = 18;
    // QueryClose: the user chose Cancel.
    static constexpr int kCancelled = 2;

    explicit CGVLImageWndContainer(CFrameWnd* owner = nullptr);
    // Destroys its windows; the container leaves the program's list.
    ~CGVLImageWndContainer();
    CGVLImageWndContainer(const CGVLImageWndContainer&) = delete;
    CGVLImageWndContainer& operator=(const CGVLImageWndContainer&) = delete;

    void SetOwner(CFrameWnd* owner) { m_pOwner = owner; }
    CFrameWnd* GetOwner() const { return m_pOwner; }

    // rows x cols windows in the owner's client area (0 and 0: the program's multi-view size); with
    // recreate the windows there go first, else an existing grid stays. The number of windows made;
    // the first becomes active.
    int CreateImageWindows(int rows, int cols, BOOL recreate);
    // This container's windows.
    int GetCount() const { return static_cast<int>(m_windows.size()); }
    CGVLImageWnd* GetAt(int index) const;
    // Null when none.
    CGVLImageWnd* GetActiveImageWnd() const;
    // When the container holds the window it becomes the active one.
    void SelectImageWindow(CGVLImageWnd* window);
    // Asks "Do you want to save changes to %s?" (Yes, No, Cancel) for each modified image when askSave
    // is set and saves on Yes; kCancelled when the user cancelled (nothing more is asked), else 1.
    int QueryClose(BOOL askSave);
    // The title strips of the windows, the active one highlighted, when there is more than one.
    void Paint(CDC* dc);
    // Lays the windows out again in the owner's client area.
    void RelayoutImageWindows();
    void SetContainerLayoutFlag(int flag);
    int GetContainerLayoutFlag() const { return m_nLayoutFlag; }
    // The cell rectangle of a window (client coordinates of the owner) including its title strip.
    CRect GetCellRect(int index) const;

    // Whether this container holds the live-video window.
    BOOL HasLiveWindow() const { return m_bLiveWindow; }
    void SetLiveWindow(BOOL live) { m_bLiveWindow = live; }
    // Child-frame titles show the live window's title (when one exists).
    BOOL m_bShowLiveTitle = FALSE;

    // ---- program-wide ------------------------------------------------------------------------------
    static void RemoveContainer(CGVLImageWndContainer* container);
    // Remembers the container as the current one and the current one as the previous; null clears both.
    static void SetCurrentContainer(CGVLImageWndContainer* container);
    static CGVLImageWndContainer* GetCurrentContainer();
    static CGVLImageWndContainer* GetPreviousContainer();
    // The containers (child frames) open.
    static int GetContainerCount();
    static CGVLImageWndContainer* GetContainer(int index);
    // Image windows over all containers, and one of them by index (null outside 0 .. count - 1).
    static int GetImageWindowCount();
    static CGVLImageWnd* GetImageWindow(int index);
    // Set while all image windows are being closed.
    static BOOL IsClosingAll();
    static void SetClosingAll(BOOL closing);
    // The window that takes a newly opened or captured image, by the document method: 0 the first
    // empty still window or a new child frame's; 1 the active still window, once question 535 allowed
    // replacing its image (without one: as 0); 2 the next cell of the current container or a new child
    // frame's. Null when the user declined or no child frame could be made.
    static CGVLImageWnd* GetImageWindowForNewImage();
    // Closes the child frames from the last to the first, each after its save question. Without
    // closing it stops at the live window's frame and plays the live video again; with closing that
    // frame goes too, its zoom stored as the default. 0 when the user cancelled (what is still open
    // stays, the live window keeps the video), else 1.
    static int CloseAllImageWindows(BOOL closing);
    // Some image window shows exactly this path.
    static BOOL IsImageFileOpen(const CString& path);

private:
    // The live window is in this container.
    BOOL HoldsLiveWindow() const;
    void DestroyWindows();
    void LayoutGrid(int rows, int cols);

    CFrameWnd* m_pOwner;
    std::vector<CGVLImageWnd*> m_windows;
    int m_nActive = -1;
    int m_nRows = 0;
    int m_nCols = 0;
    int m_nLayoutFlag = 0;
    BOOL m_bLiveWindow = FALSE;
};

// The image window of the current container's active cell; null when there is none.
CGVLImageWnd* GetActiveImageWnd();
