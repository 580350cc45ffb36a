#pragma once
// The drop target of a thumbnail control: takes file lists ("text/uri-list" of local files) from other
// programs, asks copy or move after a right-button drag, expands dropped folders into a drop list and
// hands the list to the control's parent (LQUXM_THUMBNAIL_DROPFILES).

#include <lquiex/lquiex_export.h>

#include <mfc/CArray.h>
#include <mfc/CPoint.h>
#include <mfc/CString.h>

#include <win32/Types.h>

#include <QString>

#include <functional>
#include <set>
#include <vector>

class CLQThumbnailCtrl;
class QMenu;
class QMimeData;
class QPoint;

// One dropped file or folder, or one found inside a dropped folder.
struct LQTHUMBDROPITEM
{
    // 0 file, 1 folder.
    int nKind = 0;
    CString strPath;
    // -1 for an item that was dropped itself, else the list position of the folder it was found in.
    int nParent = -1;
    // Left to the host.
    int nUser = 0;
    int nReserved = 0;
};
using LQThumbDropList = std::vector<LQTHUMBDROPITEM>;

class LQUIEX_EXPORT CLQThumbnailDropTarget
{
public:
    // The format that thumbnail windows drag with among themselves; such drags never drop on a control.
    static constexpr const char* PRIVATE_FORMAT_NAME = "CUSTOMDATA_2179D333-EFEB-461d-A847-BEA089B1C696";
    // Folder expansion stops at this depth below a dropped folder and at this many records.
    static constexpr int MAX_FOLDER_DEPTH = 32;
    static constexpr int MAX_DROP_RECORDS = 100000;

    // Shows the copy/move menu at a screen point; the chosen command, 0 when dismissed.
    using MenuTracker = std::function<UINT(QMenu& menu, const QPoint& screenPoint)>;

    CLQThumbnailDropTarget();
    ~CLQThumbnailDropTarget();
    CLQThumbnailDropTarget(const CLQThumbnailDropTarget&) = delete;
    CLQThumbnailDropTarget& operator=(const CLQThumbnailDropTarget&) = delete;

    void SetThumbnailCtrl(CLQThumbnailCtrl* ctrl) { m_ctrl = ctrl; }
    // The effect a drag over the control gets; keyState holds MK_RBUTTON and MK_SHIFT.
    DWORD OnDragOver(const QMimeData* data, DWORD keyState);
    DWORD OnDragEnter(const QMimeData* data, DWORD keyState) { return OnDragOver(data, keyState); }
    void OnDragLeave() { m_rightDrag = 0; }
    // After a right-button drag the menu chooses the effect; FALSE when nothing was dropped.
    BOOL OnDrop(const QMimeData* data, DWORD effect, CPoint screenPoint);
    // Reads the local files of the list (each looked up first), fills the drop list and hands it over.
    // 0 when the data holds no file list.
    int ReadHdropData(const QMimeData* data, int move);
    void RemoveDropList() { m_dropList.clear(); }
    const LQThumbDropList& GetDropList() const { return m_dropList; }
    int IsRightDrag() const { return m_rightDrag; }
    void SetMenuTracker(MenuTracker tracker) { m_tracker = std::move(tracker); }
    // The registered clipboard format of the private name.
    UINT GetPrivateFormat() const { return m_privateFormat; }

    static QString PrivateMimeType() { return QString::fromLatin1(PRIVATE_FORMAT_NAME); }
    // A drag's data: the paths as local file URLs, and under the private type as well when the format is
    // the private one. The caller owns the result.
    static QMimeData* CreateDragData(const CStringArray& paths, UINT format);
    static bool HasPrivateFormat(const QMimeData* data);

protected:
    void AddFile(const CString& path, int parentIndex);
    void AddFolder(const CString& path, int parentIndex);

private:
    void AddFolderAt(const QString& path, int parentIndex, int depth);

    CLQThumbnailCtrl* m_ctrl = nullptr;
    int m_rightDrag = 0;
    LQThumbDropList m_dropList;
    UINT m_privateFormat = 0;
    MenuTracker m_tracker;
    std::set<QString> m_visited;
};
