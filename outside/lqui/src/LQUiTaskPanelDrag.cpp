/*
 * Carries panel items through drag and drop as a small byte format. Starting a drag encodes the
 * item with a serial number and records both in g_drag; while the drag runs, panels decode the
 * data and compare serials to recognise a drag from this process. A drop into the item's own group
 * moves the item itself, and other accepted drops insert a new item built from the data. Once the
 * drag has ended, the source removes its item only if it was moved and no drop has already moved
 * it in place.
 */
#include <lqui/LQUiTaskPanel.h>

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

#include <cstring>

namespace {

constexpr char kMagic[4] = {'L', 'Q', 'T', 'P'};
constexpr WORD kVersion = 1;
// Captions and tips are short; anything longer is not one of ours.
constexpr DWORD kMaxText = 4096;

// The drag this process runs, so a drop can tell its source.
struct DragSource
{
    // Zero means that no drag is running; g_nextSerial is incremented before use, so the first
    // drag gets 1.
    DWORD serial = 0;
    LQUiTaskPanel* panel = nullptr;
    LQUiTaskPanelItem* item = nullptr;
    // The drop moved the item itself; the source removes nothing.
    bool moved = false;
};
DragSource g_drag;
DWORD g_nextSerial = 0;

// Writes the low byte first whatever the machine's byte order: 0x12345678 becomes 78 56 34 12.
void PutDword(QByteArray& out, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutText(QByteArray& out, const CString& text)
{
    PutDword(out, static_cast<DWORD>(text.GetLength()));
    out.append(text.GetString(), text.GetLength());
}

// Reads the encoded bytes from front to back. It keeps a reference, so the array has to outlive
// it. Dword and Text check the remaining length themselves; Here and Skip do not, so their callers
// must.
class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}
    bool Dword(DWORD* value)
    {
        if (Remaining() < 4)
            return false;
        DWORD v = 0;
        // The cast to BYTE comes first because char may be signed: 0x80 would otherwise widen to
        // 0xFFFFFF80 and spoil the higher bytes.
        for (int i = 0; i < 4; ++i)
            v |= static_cast<DWORD>(static_cast<BYTE>(m_bytes[m_pos + i])) << (8 * i);
        m_pos += 4;
        *value = v;
        return true;
    }
    bool Text(CString* text)
    {
        DWORD length = 0;
        // The length is checked before memchr reads that many bytes. A text with a zero byte
        // inside is refused, since building the string from c_str would cut it off there.
        if (!Dword(&length) || length > kMaxText || length > static_cast<DWORD>(Remaining()) ||
            std::memchr(Here(), 0, length))
            return false;
        *text = CString(std::string(m_bytes.constData() + m_pos, length).c_str());
        m_pos += static_cast<int>(length);
        return true;
    }
    int Remaining() const { return static_cast<int>(m_bytes.size()) - m_pos; }
    const char* Here() const { return m_bytes.constData() + m_pos; }
    void Skip(int count) { m_pos += count; }

private:
    const QByteArray& m_bytes;
    int m_pos = 0;
};

// Compares addresses only and does not read the item, so it can be asked about an item that may
// already be gone.
bool HoldsItem(const LQUiTaskPanel* panel, const LQUiTaskPanelItem* item)
{
    for (int g = 0; g < panel->GetGroupCount(); ++g)
        if (panel->GetAt(g)->GetItemIndex(item) >= 0)
            return true;
    return false;
}

} // namespace

// Magic, version, three numbers, then two texts, each led by its length. The caption "Open" with
// an empty tooltip gives 6 + 12 + 8 + 4 = 30 bytes. Decode reads the fields in this same order, so
// a change here needs one there and a new version number.
QByteArray LQUiTaskPanelDragItem::Encode() const
{
    QByteArray out(kMagic, 4);
    out.append(static_cast<char>(kVersion & 0xFF));
    out.append(static_cast<char>(kVersion >> 8));
    PutDword(out, id);
    PutDword(out, static_cast<DWORD>(icon));
    PutDword(out, serial);
    PutText(out, caption);
    PutText(out, tooltip);
    return out;
}

std::optional<LQUiTaskPanelDragItem> LQUiTaskPanelDragItem::Decode(const QByteArray& bytes)
{
    Reader in(bytes);
    // Six bytes cover the magic and the version, so the unchecked reads and skips below stay
    // inside the data.
    if (in.Remaining() < 6 || std::memcmp(in.Here(), kMagic, 4) != 0)
        return std::nullopt;
    in.Skip(4);
    const WORD version =
        static_cast<WORD>(static_cast<BYTE>(in.Here()[0]) | static_cast<BYTE>(in.Here()[1]) << 8);
    in.Skip(2);
    if (version != kVersion)
        return std::nullopt;
    LQUiTaskPanelDragItem item;
    DWORD icon = 0;
    // Bytes left over after the tooltip make the whole item invalid, just as missing ones do.
    if (!in.Dword(&item.id) || !in.Dword(&icon) || !in.Dword(&item.serial) || !in.Text(&item.caption) ||
        !in.Text(&item.tooltip) || in.Remaining() != 0)
        return std::nullopt;
    // Undoes the cast in Encode: an icon of -1 travels as 0xFFFFFFFF and comes back as -1.
    item.icon = static_cast<int>(icon);
    return item;
}

std::optional<LQUiTaskPanelDragItem> LQUiTaskPanelDragItem::FromMimeData(const QMimeData* data)
{
    if (!data || !data->hasFormat(LQUI_TASKPANEL_MIMETYPE))
        return std::nullopt;
    return Decode(data->data(LQUI_TASKPANEL_MIMETYPE));
}

// The caller owns the result; OnStartItemDrag hands it on to QDrag, which takes it over.
QMimeData* LQUiTaskPanelDragItem::ToMimeData() const
{
    auto* data = new QMimeData;
    data->setData(LQUI_TASKPANEL_MIMETYPE, Encode());
    return data;
}

// Looks first for the expanded group whose caption or items lie under the point, then falls back
// to the first expanded group, so a drop on empty space still finds a place. Null means that no
// group is expanded.
LQUiTaskPanelGroup* LQUiTaskPanel::DropGroup(CPoint point) const
{
    const QPoint at(point.x, point.y);
    for (int g = 0; g < GetGroupCount(); ++g) {
        LQUiTaskPanelGroup* group = GetAt(g);
        if (!group->IsExpanded())
            continue;
        QRect area = group->GetItemRect();
        area.setHeight(area.height() + group->OnCalcClientHeight());
        if (area.contains(at))
            return group;
    }
    for (int g = 0; g < GetGroupCount(); ++g)
        if (GetAt(g)->IsExpanded())
            return GetAt(g);
    return nullptr;
}

bool LQUiTaskPanel::IsOwnDrag(const LQUiTaskPanelDragItem& dragged) const
{
    // The test for zero keeps data with serial 0 from matching the idle record.
    return g_drag.serial && dragged.serial == g_drag.serial && g_drag.panel == this;
}

void LQUiTaskPanel::OnStartItemDrag(LQUiTaskPanelItem* item)
{
    if (!item || !item->GetItemGroup() || !m_dragFlags)
        return;
    LQUiTaskPanelDragItem dragged;
    dragged.id = item->GetID();
    dragged.icon = item->GetIconIndex();
    dragged.caption = item->GetCaption();
    dragged.tooltip = item->GetTooltip();
    dragged.serial = ++g_nextSerial;
    // Has to be in place before exec, because drops on panels of this process run inside that call
    // and read it.
    g_drag = DragSource{dragged.serial, this, item, false};
    const bool copyOnly = (m_dragFlags & LQUI_TASKITEM_ALLOWDRAG_COPY) != 0;
    auto* drag = new QDrag(this);
    drag->setMimeData(dragged.ToMimeData());
    const Qt::DropAction action = drag->exec(copyOnly ? Qt::CopyAction : Qt::MoveAction | Qt::CopyAction,
                                             copyOnly ? Qt::CopyAction : Qt::MoveAction);
    // Copied and reset at once, so that later drops are not taken for part of this drag.
    const DragSource done = g_drag;
    g_drag = DragSource{};
    // A move to another place takes the item away here, if it is still ours.
    if (action == Qt::MoveAction && !copyOnly && !done.moved && HoldsItem(this, item))
        item->GetItemGroup()->RemoveItem(item);
}

DWORD LQUiTaskPanel::OnDragOver(const QMimeData* data, DWORD, CPoint point)
{
    const auto dragged = LQUiTaskPanelDragItem::FromMimeData(data);
    if (!m_dragFlags || !dragged || !DropGroup(point))
        return DROPEFFECT_NONE;
    // A drag within one panel is a move even if the panel allows only copies to leave it. Between
    // panels of this process the source's copy flag decides, and data from elsewhere is copied.
    if (g_drag.serial && dragged->serial == g_drag.serial && g_drag.panel)
        return (g_drag.panel->GetAllowDrag() & LQUI_TASKITEM_ALLOWDRAG_COPY) && g_drag.panel != this
                   ? DROPEFFECT_COPY
                   : DROPEFFECT_MOVE;
    return DROPEFFECT_COPY;
}

BOOL LQUiTaskPanel::OnDrop(const QMimeData* data, DWORD effect, CPoint point)
{
    const auto dragged = LQUiTaskPanelDragItem::FromMimeData(data);
    LQUiTaskPanelGroup* group = DropGroup(point);
    if (!dragged || !group || effect == DROPEFFECT_NONE)
        return FALSE;
    LQUiTaskPanelItem* under = group->HitTest(QPoint(point.x, point.y));
    const int index = under ? group->GetItemIndex(under) : -1;
    // Only a drop into the item's own group moves it in place. For another group of the same panel
    // a new item is inserted below, and the source then removes the old one.
    if (IsOwnDrag(*dragged) && group->GetItemIndex(g_drag.item) >= 0) {
        group->MoveItem(g_drag.item, index < 0 ? group->GetItemCount() - 1 : index);
        // Without this, OnStartItemDrag would see a finished move and remove the item that was
        // just put in place.
        g_drag.moved = true;
        EnsureVisible(g_drag.item);
        return TRUE;
    }
    LQUiTaskPanelItem* item = group->InsertLinkItem(index, dragged->id, dragged->icon);
    // InsertLinkItem has loaded texts by id from this program's resources; the dragged ones
    // replace them.
    item->SetCaption(dragged->caption);
    item->SetTooltip(dragged->tooltip);
    EnsureVisible(item);
    return TRUE;
}

namespace {
DWORD KeyState(Qt::KeyboardModifiers modifiers)
{
    DWORD state = 0;
    if (modifiers & Qt::ControlModifier)
        state |= MK_CONTROL;
    if (modifiers & Qt::ShiftModifier)
        state |= MK_SHIFT;
    return state;
}

// Anything but a move becomes a copy, so callers have to sort out DROPEFFECT_NONE first.
Qt::DropAction ActionOf(DWORD effect) { return effect == DROPEFFECT_MOVE ? Qt::MoveAction : Qt::CopyAction; }
} // namespace

// Qt sends move events only after the enter event was accepted, so the same decision is made here.
void LQUiTaskPanel::dragEnterEvent(QDragEnterEvent* e) { dragMoveEvent(e); }

void LQUiTaskPanel::dragMoveEvent(QDragMoveEvent* e)
{
    const QPoint at = e->position().toPoint();
    const DWORD effect = OnDragOver(e->mimeData(), KeyState(e->modifiers()), CPoint(at.x(), at.y()));
    if (effect == DROPEFFECT_NONE) {
        e->ignore();
        return;
    }
    e->setDropAction(ActionOf(effect));
    e->accept();
}

void LQUiTaskPanel::dropEvent(QDropEvent* e)
{
    const QPoint at = e->position().toPoint();
    const CPoint point(at.x(), at.y());
    const DWORD effect = OnDragOver(e->mimeData(), KeyState(e->modifiers()), point);
    if (effect != DROPEFFECT_NONE && OnDrop(e->mimeData(), effect, point)) {
        // The action set here is what exec returns at the source, and so decides whether the
        // source removes its item.
        e->setDropAction(ActionOf(effect));
        e->accept();
    } else {
        e->ignore();
    }
}
