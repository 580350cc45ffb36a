#pragma once
// The grid of image windows (views) of one child frame: cx columns by cy rows in the frame's client area,
// a caption band over each cell naming its file when there is more than one, the active cell, and whether
// it holds the live window. The program keeps the list of all grids (in the order the child frames were
// made), the active one and the one before it. CGVLImageWndGrid is the same class.

#include <mfc/CRect.h>
#include <mfc/CSize.h>
#include <mfc/CString.h>

#include <win32/Types.h>

#include <vector>

class CDC;
class CFrameWnd;
class CGVLImageWnd;
class CWnd;

class CGVLImageWndContainer
{
public:
    // Height of the caption band over each cell of a grid of more than one view.
    static constexpr int kCaptionHeight = 15;
    // AskSaveModified and QueryClose: the user chose Cancel, or a save failed.
    static constexpr int kCancelled = 2;
    // AskSaveModified: the user answered "N&o to All".
    static constexpr int kNoToAll = 20;
    // Multi-view mode: every cell shown; any other mode shows only the active view.
    static constexpr int kShowAllCells = 1;

    explicit CGVLImageWndContainer(CFrameWnd* owner = nullptr);
    // Destroys its views; the grid leaves the program's list.
    ~CGVLImageWndContainer();
    CGVLImageWndContainer(const CGVLImageWndContainer&) = delete;
    CGVLImageWndContainer& operator=(const CGVLImageWndContainer&) = delete;

    void SetOwner(CFrameWnd* owner) { m_pOwner = owner; }
    CFrameWnd* GetOwner() const { return m_pOwner; }

    // ---- the grid --------------------------------------------------------------------------------------
    // The size is not 0 by 0.
    BOOL HasGrid() const { return m_size.cx != 0 || m_size.cy != 0; }
    CSize GetGridSize() const { return m_size; }
    // cx columns by cy rows (0 by 0: the program's multi-view size; each side at most 8). With recreate
    // every view is made anew; without, views are added or the ones past the new count destroyed, and
    // cell (0, 0) becomes active. The size becomes the program's multi-view size. 1, or 0 when a view's
    // window cannot be made (the views made so far stay, the size stays the old one).
    int SetGrid(int cx, int cy, BOOL recreate);
    // Every view is destroyed; the size becomes 0 by 0.
    void DestroyAll();
    // The views, row by row; every lookup gives null while the views are being destroyed.
    int GetCount() const { return static_cast<int>(m_windows.size()); }
    CGVLImageWnd* GetAt(int index) const;
    CGVLImageWnd* GetViewByIndex(int index) const { return GetAt(index); }
    // Null without a grid or when the cell has no view.
    CGVLImageWnd* GetViewAt(int column, int row) const;
    CGVLImageWnd* GetActiveImageWnd() const { return GetViewAt(m_nColumn, m_nRow); }
    CGVLImageWnd* GetActiveView() const { return GetActiveImageWnd(); }
    int GetActiveIndex() const { return m_size.cx * m_nRow + m_nColumn; }
    // When the view is one of the grid's, its cell becomes the active one.
    void SetActiveView(CGVLImageWnd* view);
    // One cell on, row by row, and its view; null, nothing changed, at the last cell.
    CGVLImageWnd* NextView();
    BOOL IsAtLastCell() const;
    // The first view without an image; null when every view holds one.
    CGVLImageWnd* FindEmptyView() const;
    int CountLoadedViews() const;
    // A view shows exactly this path (case-sensitive).
    BOOL ContainsPath(const CString& path) const;
    void SetModifiedAll(BOOL modified);

    // ---- layout ----------------------------------------------------------------------------------------
    // Places the views in the owner's client area: cells of W div cx by H div cy, each view below its
    // band; one view, or a mode other than kShowAllCells, gives the active view the whole client area.
    void RecalcLayout();
    void SetMultiViewMode(int mode);
    int GetMultiViewMode() const { return m_nMultiViewMode; }
    // The cell of a view (client coordinates of the owner) including its caption band.
    CRect GetCellRect(int index) const;
    // The caption bands in the kit's colours and font, the active one highlighted; nothing for one view.
    void PaintCaptions(CDC* dc);

    // ---- save questions --------------------------------------------------------------------------------
    // Asks for each modified view (Yes, No, Cancel, with "N&o to All" when a close-all runs over more
    // than two grids or this grid holds more than one image) and saves on Yes; with closeViews the
    // images are released once every question was answered. kCancelled on Cancel or a failed save
    // (nothing is released then), kNoToAll on "N&o to All" (also when an earlier grid's answer was),
    // else 1.
    int AskSaveModified(BOOL closeViews);
    // The save questions without releasing: 1 without askSave.
    int QueryClose(BOOL askSave) { return askSave ? AskSaveModified(FALSE) : 1; }

    // Whether this grid holds the live-video window.
    BOOL HasLiveWindow() const { return m_bLiveWindow; }
    void SetLiveWindow(BOOL live) { m_bLiveWindow = live; }
    // Child-frame titles show the live window's title (when one exists).
    BOOL m_bShowLiveTitle = FALSE;

    // ---- program-wide ------------------------------------------------------------------------------
    // Takes the grid out of the list and destroys its views; the grids left.
    static int RemoveContainer(CGVLImageWndContainer* container);
    // Remembers the grid as the current one and the current one as the previous; null clears both.
    static void SetCurrentContainer(CGVLImageWndContainer* container);
    static CGVLImageWndContainer* GetCurrentContainer();
    static CGVLImageWndContainer* GetPreviousContainer();
    // The grids (child frames) open.
    static int GetContainerCount();
    static CGVLImageWndContainer* GetContainer(int index);
    // Views over all grids, and one of them counted grid by grid (null outside 0 .. count - 1).
    static int GetImageWindowCount();
    static CGVLImageWnd* GetImageWindow(int index);
    // Set while all image windows are being closed.
    static BOOL IsClosingAll();
    static void SetClosingAll(BOOL closing);
    // Set once "N&o to All" was answered during the close-all that runs.
    static BOOL IsNoToAll();
    // The window that takes a newly opened or captured image, by the document method: 0 the first
    // empty still window or a new child frame's; 1 the active still window, once question 535 allowed
    // replacing its image (without one: as 0); 2 the next cell of the current grid or a new child
    // frame's. Null when the user declined or no child frame could be made.
    static CGVLImageWnd* GetImageWindowForNewImage();
    // A new child frame with a grid of one view, the live window (video mode on); the grid joins the
    // list without becoming the active one and the multi-view size stays. Null when no frame is made.
    static CGVLImageWnd* CreateLiveWindow();
    // Closes the child frames from the last to the first, each after its save questions. Without
    // closing it stops at the live window's frame and plays the live video again; with closing that
    // frame goes too, its zoom stored as the default. "N&o to All" closes the rest unsaved. 0 when the
    // user cancelled (what is still open stays, the live window keeps the video), else 1.
    static int CloseAllImageWindows(BOOL closing);
    // Some image window shows exactly this path.
    static BOOL IsImageFileOpen(const CString& path);

private:
    // The live window is in this grid.
    BOOL HoldsLiveWindow() const;
    // Deletes the views from index `from` on, busy meanwhile.
    void DestroyFrom(int from);
    // A new view in the owner appended to the grid; FALSE when its window cannot be made.
    BOOL AppendView();

    CFrameWnd* m_pOwner;
    CSize m_size{0, 0};
    int m_nColumn = 0;
    int m_nRow = 0;
    std::vector<CGVLImageWnd*> m_windows;
    BOOL m_bBusy = FALSE;
    int m_nMultiViewMode = kShowAllCells;
    BOOL m_bLiveWindow = FALSE;
};

using CGVLImageWndGrid = CGVLImageWndContainer;

// The active view of the current grid; null when there is none (or while its views are destroyed).
CGVLImageWnd* GetGVLActiveImageWnd();
inline CGVLImageWnd* GetActiveImageWnd() { return GetGVLActiveImageWnd(); }
// The view that shows the live camera image; null when none does.
CGVLImageWnd* GetGVLLiveImageWnd();
// The main frame the program registered with the image windows; null before it exists.
CWnd* GetGVLMainFrame();
