#include <lquiex/CLQThumbnailDropTarget.h>

#include <lquiex/CLQThumbnailCtrl.h>
#include <lquiex/LQThumbnailMessages.h>

#include <win32/Clipboard.h>
#include <win32/WindowInput.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

CString toCString(const QString& s) { return CString(s.toUtf8().constData()); }

QString menuText(UINT id, const char* fallback)
{
    CString text;
    if (!text.LoadString(id) || text.IsEmpty())
        return QString::fromUtf8(fallback);
    return QString::fromUtf8(text.GetString());
}

UINT execMenu(QMenu& menu, const QPoint& screenPoint)
{
    QAction* chosen = menu.exec(screenPoint);
    return chosen ? chosen->data().toUInt() : 0;
}

} // namespace

CLQThumbnailDropTarget::CLQThumbnailDropTarget()
    : m_privateFormat(RegisterClipboardFormatA(PRIVATE_FORMAT_NAME)), m_tracker(execMenu)
{
}

CLQThumbnailDropTarget::~CLQThumbnailDropTarget() = default;

bool CLQThumbnailDropTarget::HasPrivateFormat(const QMimeData* data)
{
    if (!data)
        return false;
    const QString clipboardForm = QStringLiteral("application/x-lq-format;name=") + PrivateMimeType();
    return data->hasFormat(PrivateMimeType()) || data->hasFormat(clipboardForm);
}

QMimeData* CLQThumbnailDropTarget::CreateDragData(const CStringArray& paths, UINT format)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (int i = 0; i < paths.GetSize(); ++i)
        urls.push_back(QUrl::fromLocalFile(QString::fromUtf8(paths[i].GetString())));
    data->setUrls(urls);
    if (format != CF_HDROP && format == RegisterClipboardFormatA(PRIVATE_FORMAT_NAME))
        data->setData(PrivateMimeType(), data->data(QStringLiteral("text/uri-list")));
    return data;
}

DWORD CLQThumbnailDropTarget::OnDragOver(const QMimeData* data, DWORD keyState)
{
    if (!m_ctrl || !m_ctrl->GetDropStyle())
        return DROPEFFECT_NONE;
    if (!data || HasPrivateFormat(data) || !data->hasUrls())
        return DROPEFFECT_NONE;
    // Taken afresh on every move, so a right-button drag that left without a drop asks nothing later.
    m_rightDrag = (keyState & MK_RBUTTON) ? 1 : 0;
    if (m_rightDrag)
        return DROPEFFECT_COPY;
    return (keyState & MK_SHIFT) ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
}

BOOL CLQThumbnailDropTarget::OnDrop(const QMimeData* data, DWORD effect, CPoint screenPoint)
{
    if (m_rightDrag) {
        if (m_ctrl)
            m_ctrl->activateWindow();
        QMenu menu(m_ctrl);
        auto add = [&menu](UINT id, const char* fallback) {
            QAction* a = menu.addAction(menuText(id, fallback));
            a->setData(id);
            return a;
        };
        QAction* copy = add(ID_LQTHUMB_COPYHERE, "Copy Here");
        QAction* move = add(ID_LQTHUMB_MOVEHERE, "Move Here");
        menu.addSeparator();
        add(ID_LQTHUMB_CANCEL, "Cancel");
        menu.setDefaultAction(effect == DROPEFFECT_COPY ? copy : move);
        const UINT command = m_tracker ? m_tracker(menu, QPoint(screenPoint.x, screenPoint.y)) : 0;
        effect = command == ID_LQTHUMB_COPYHERE   ? DROPEFFECT_COPY
                 : command == ID_LQTHUMB_MOVEHERE ? DROPEFFECT_MOVE
                                                  : DROPEFFECT_NONE;
        m_rightDrag = 0;
    }
    if (effect == DROPEFFECT_NONE || !data || !data->hasUrls())
        return FALSE;
    return ReadHdropData(data, effect == DROPEFFECT_MOVE ? 1 : 0);
}

int CLQThumbnailDropTarget::ReadHdropData(const QMimeData* data, int move)
{
    if (!data || !data->hasUrls())
        return 0;
    if (m_ctrl)
        m_ctrl->activateWindow();
    RemoveDropList();
    m_visited.clear();
    for (const QUrl& url : data->urls()) {
        // Lists come from other programs: only local files, each looked up before it is taken.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        if (info.isDir())
            AddFolder(toCString(path), -1);
        else
            AddFile(toCString(path), -1);
    }
    if (m_ctrl)
        m_ctrl->OLEAddFile(&m_dropList, move);
    return 1;
}

void CLQThumbnailDropTarget::AddFile(const CString& path, int parentIndex)
{
    if (static_cast<int>(m_dropList.size()) >= MAX_DROP_RECORDS)
        return;
    LQTHUMBDROPITEM item;
    item.nKind = 0;
    item.strPath = path;
    item.nParent = parentIndex;
    m_dropList.push_back(item);
}

void CLQThumbnailDropTarget::AddFolder(const CString& path, int parentIndex)
{
    AddFolderAt(QString::fromUtf8(path.GetString()), parentIndex, 0);
}

void CLQThumbnailDropTarget::AddFolderAt(const QString& path, int parentIndex, int depth)
{
    if (static_cast<int>(m_dropList.size()) >= MAX_DROP_RECORDS)
        return;
    LQTHUMBDROPITEM item;
    item.nKind = 1;
    item.strPath = toCString(path);
    item.nParent = parentIndex;
    m_dropList.push_back(item);
    const int position = static_cast<int>(m_dropList.size()) - 1;
    // A folder is expanded once, by its real path, and not too deep, so links that loop end.
    const QString real = QFileInfo(path).canonicalFilePath();
    if (depth >= MAX_FOLDER_DEPTH || real.isEmpty() || !m_visited.insert(real).second)
        return;
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (static_cast<int>(m_dropList.size()) >= MAX_DROP_RECORDS)
            return;
        const QString full = QDir(path).filePath(entry.fileName());
        if (entry.isDir())
            AddFolderAt(full, position, depth + 1);
        else
            AddFile(toCString(full), position);
    }
}
