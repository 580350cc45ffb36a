/*
 * Wraps a thumbnail control in a static window that owns it, stretches it over the client area and
 * forwards requests to it. Create stores the theme and options first, and OnCreate then builds the
 * control's window and hands them over. Pictures come in as a DIB, a device context or a bitmap,
 * and either add a record or update the one already held for that path. Removal by index, path or
 * selection asks MarksOnRemove whether the theme marks records or drops them. Hooks such as
 * IsPossibleToDelete and BeginDrag have simple defaults here for a derived window to replace.
 */
#include <lquiex/CLQThumbnailWnd.h>

#include <lquiex/CLQThumbnailDropTarget.h>
#include <lquiex/LQThumbnailMessages.h>

#include <lqbase/CLQClipboard.h>
#include <lqbase/CLQPathName.h>

#include <mfc/CDC.h>

#include <gdi/DeviceContext.h>
#include <gdi/Painting.h>
#include <gdi/SysColor.h>

#include <win32/Clipboard.h>

#include <QApplication>

IMPLEMENT_DYNAMIC(CLQThumbnailWnd, CStatic)

namespace {

constexpr UINT WM_SYSCOLORCHANGE_MESSAGE = 0x0015;

// The picture of the bitmap selected into a device context.
QImage selectedPicture(CDC* dc) { return dc ? GdiDCImage(dc->GetSafeHdc()) : QImage(); }

} // namespace

// The control object exists from here until the destructor, but has no window before OnCreate.
// That is why methods test GetSafeHwnd and not the pointer.
CLQThumbnailWnd::CLQThumbnailWnd() : m_ctrl(new CLQThumbnailCtrl) {}

CLQThumbnailWnd::~CLQThumbnailWnd()
{
    // The control's removal hooks call this window's virtual operations, which are gone once the
    // derived part is destroyed; a derived window that needs them destroys the control itself first.
    if (m_ctrl->GetSafeHwnd())
        m_ctrl->DestroyWindow();
    delete m_ctrl;
}

// Default answer of 1 lets RemoveItem go ahead. The list is passed by reference, so a replacement
// can also take records out of it before they are removed.
int CLQThumbnailWnd::IsPossibleToDelete(std::vector<LQTHUMBITEM*>&, int) { return 1; }

void CLQThumbnailWnd::DeleteCustomItem(LQTHUMBITEM*) {}

int CLQThumbnailWnd::BeginDrag(CStringArray& paths, UINT& format)
{
    // The paths are offered as a file list, and the result is 0 when nothing is selected.
    format = CF_HDROP;
    return BeginDefaultDrag(paths);
}

int CLQThumbnailWnd::BeginRDrag(CStringArray& paths, UINT& format) { return BeginDrag(paths, format); }

int CLQThumbnailWnd::IsValidDropTarget(CWnd*) { return 0; }

int CLQThumbnailWnd::DropTarget(CWnd*) { return 0; }

void CLQThumbnailWnd::OnLBtnDblClk(void*, LRESULT*) {}

BOOL CLQThumbnailWnd::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, LQThumbnailTheme theme,
                             const CLQThumbnailOption* option, UINT id)
{
    // Theme and options must be stored before the base Create call, because OnCreate runs during
    // window creation and reads both. A theme outside THEME0 to THEME3 becomes THEME0.
    m_theme = theme >= LQTHUMB_THEME0 && theme <= LQTHUMB_THEME3 ? theme : LQTHUMB_THEME0;
    // The caller's options are copied, so the pointer is needed only during this call; null
    // selects the defaults.
    if (option)
        m_option = *option;
    else
        m_option.SetDefault();
    return CStatic::Create(text, style, rect, parent, id);
}

int CLQThumbnailWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CStatic::OnCreate(createStruct) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    // Returning -1 from the create handler makes the creation of the outer window fail too, so it
    // never stays open without its control.
    if (!m_ctrl->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, client, this, THUMBNAIL_CTRL_ID))
        return -1;
    // Applies the style changes stored by ModifyThumbCtrlStyle, which therefore has to be called
    // before the window is created to have an effect here.
    m_ctrl->ModifyStyle(m_removeStyle, m_addStyle);
    m_ctrl->setFont(QApplication::font());
    m_ctrl->SetTheme(m_theme);
    m_ctrl->SetOption(m_option);
    m_ctrl->ApplyInfo();
    m_ctrl->ShowWindow(SW_SHOW);
    return 0;
}

void CLQThumbnailWnd::OnSize(UINT type, int cx, int cy)
{
    CStatic::OnSize(type, cx, cy);
    // A size message may come while the control has no window; then only the base class handles
    // it.
    if (m_ctrl->GetSafeHwnd())
        m_ctrl->MoveWindow(0, 0, cx, cy);
}

// Reporting the background as erased avoids flicker, since the control covers the whole client
// area.
BOOL CLQThumbnailWnd::OnEraseBkgnd(CDC*) { return TRUE; }

LRESULT CLQThumbnailWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOLORCHANGE_MESSAGE) {
        // The base class sees the message first and its result is returned unchanged, whether or
        // not the colours are refreshed below.
        const LRESULT result = CStatic::WindowProc(message, wParam, lParam);
        // With system colours off, the colours chosen by the caller stay as they are. Otherwise
        // the stored options and the control are updated together, so that they don't drift apart.
        if (m_option.m_useSystemColor) {
            m_option.m_textSelectedColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
            m_option.m_iconBackColor = GetSysColor(COLOR_BTNFACE);
            m_option.m_iconSelectedColor = GetSysColor(COLOR_HIGHLIGHT);
            m_option.m_thumbBackColor = GetSysColor(COLOR_BTNFACE);
            m_ctrl->SetTextSelectedColor(m_option.m_textSelectedColor);
            m_ctrl->SetIconBackColor(m_option.m_iconBackColor);
            m_ctrl->SetIconSelectedColor(m_option.m_iconSelectedColor);
            m_ctrl->SetThumbBackColor(m_option.m_thumbBackColor);
            m_ctrl->SetBkColor(m_option.m_iconBackColor);
            // The setters above also run without a window; only the repaint needs one.
            if (m_ctrl->GetSafeHwnd())
                m_ctrl->Invalidate(FALSE);
        }
        return result;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

void CLQThumbnailWnd::OnCtrlClick()
{
    // Passing -1 starts the search before the first item, so this finds the first selected index,
    // or a negative value if there is none.
    const int current = m_ctrl->GetNextSelected(-1);
    if (current >= 0)
        m_ctrl->SetVisible(current);
    m_ctrl->Invalidate(FALSE);
    m_ctrl->SetFocus();
}

void CLQThumbnailWnd::OnCtrlDblClk()
{
    LRESULT result = 0;
    // The hook runs before the selection is read, so a selection it changes is the one brought
    // into view. It gets a null first argument, and the result it stores is not used.
    OnLBtnDblClk(nullptr, &result);
    const int current = m_ctrl->GetNextSelected(-1);
    if (current >= 0)
        m_ctrl->SetVisible(current);
    m_ctrl->Invalidate(FALSE);
}

// ---- adding and replacing ---------------------------------------------------------------------------

void CLQThumbnailWnd::ApplyInfoText(LQTHUMBITEM* record, const CString& info)
{
    // The record is null when the control returned none. Empty text leaves the record's present
    // text alone, so replacing a picture without info keeps the earlier description.
    if (record && !info.IsEmpty())
        record->strInfo = info;
}

LQTHUMBITEM* CLQThumbnailWnd::AddImage(const CString& path, const BITMAPINFOHEADER* dib, int bits,
                                       int allowDuplicate, int typeIndex, const CString& info, int frames,
                                       CSize size)
{
    // When duplicates are not allowed and the path is already held, its record is updated in
    // place. typeIndex is then ignored, because ReplaceImage doesn't take one.
    if (!allowDuplicate && IsCurrentImage(path))
        return ReplaceImage(path, dib, bits, info, frames, size);
    LQTHUMBITEM* record = m_ctrl->AddItemThumb(path, dib, CLQPathName::GetName(path.GetString()), bits,
                                               typeIndex, frames, size, LQTHUMB_STILL);
    ApplyInfoText(record, info);
    return record;
}

LQTHUMBITEM* CLQThumbnailWnd::AddImage(const CString& path, CDC* dc, int bits, int allowDuplicate,
                                       int typeIndex, const CString& info, int frames, CSize size)
{
    if (!allowDuplicate && IsCurrentImage(path))
        return ReplaceImage(path, dc, bits, info, frames, size);
    // The picture is read from the bitmap selected into dc at this moment; a null dc passes on an
    // empty image.
    LQTHUMBITEM* record =
        m_ctrl->AddItemThumbPixels(path, selectedPicture(dc), CLQPathName::GetName(path.GetString()), bits,
                                   typeIndex, frames, size, LQTHUMB_STILL, 0);
    ApplyInfoText(record, info);
    return record;
}

LQTHUMBITEM* CLQThumbnailWnd::AddImage(const CString& path, CBitmap& bitmap, int bits, int allowDuplicate,
                                       int typeIndex, const CString& info, int frames, CSize size)
{
    if (!allowDuplicate && IsCurrentImage(path))
        return ReplaceImage(path, bitmap, bits, info, frames, size);
    LQTHUMBITEM* record = m_ctrl->AddItemThumb(path, bitmap, CLQPathName::GetName(path.GetString()), bits,
                                               typeIndex, frames, size, LQTHUMB_STILL);
    ApplyInfoText(record, info);
    return record;
}

LQTHUMBITEM* CLQThumbnailWnd::AddDefaultImage(const CString& path, CBitmap& bitmap, int bits,
                                              int allowDuplicate, int typeIndex, int frames, CSize size)
{
    // Unlike AddImage, a path that is already held is left untouched and null is returned, so a
    // default picture never overwrites a real one.
    if (!allowDuplicate && IsCurrentImage(path))
        return nullptr;
    return m_ctrl->AddDefaultItemThumb(path, bitmap, CLQPathName::GetName(path.GetString()), bits, typeIndex,
                                       frames, size, LQTHUMB_STILL);
}

LQTHUMBITEM* CLQThumbnailWnd::ReplaceImage(const CString& path, const BITMAPINFOHEADER* dib, int bits,
                                           const CString& info, int frames, CSize size)
{
    // The lookup result goes straight to SetItemThumb, and what that returns is handed back to the
    // caller, so callers should be ready for null.
    LQTHUMBITEM* record = m_ctrl->SetItemThumb(m_ctrl->FindItemThumb(path), dib, bits, frames, size);
    ApplyInfoText(record, info);
    return record;
}

LQTHUMBITEM* CLQThumbnailWnd::ReplaceImage(const CString& path, CDC* dc, int bits, const CString& info,
                                           int frames, CSize size)
{
    LQTHUMBITEM* record =
        m_ctrl->SetItemThumbPixels(m_ctrl->FindItemThumb(path), selectedPicture(dc), bits, frames, size);
    ApplyInfoText(record, info);
    return record;
}

LQTHUMBITEM* CLQThumbnailWnd::ReplaceImage(const CString& path, CBitmap& bitmap, int bits,
                                           const CString& info, int frames, CSize size)
{
    LQTHUMBITEM* record = m_ctrl->SetItemThumb(m_ctrl->FindItemThumb(path), bitmap, bits, frames, size);
    ApplyInfoText(record, info);
    return record;
}

void CLQThumbnailWnd::ReplaceImage(const CString& oldPath, const CString& newPath)
{
    m_ctrl->ReplaceItemThumb(oldPath, newPath);
}

// ---- removing ---------------------------------------------------------------------------------------

void CLQThumbnailWnd::RemoveImage(int index)
{
    if (MarksOnRemove(m_theme))
        m_ctrl->MarkItemThumb(index);
    else
        m_ctrl->RemoveItemThumb(index);
}

void CLQThumbnailWnd::RemoveImage(const CString& path)
{
    if (MarksOnRemove(m_theme))
        m_ctrl->MarkItemThumb(path);
    else
        m_ctrl->RemoveItemThumb(path);
}

void CLQThumbnailWnd::RemoveItem(int flag)
{
    std::vector<LQTHUMBITEM*> records;
    // Walking upwards and inserting at the front reverses the order: selected indexes 1, 4 and 6
    // give records for 6, 4 and 1. All are collected before anything is removed, because removal
    // would disturb the walk.
    for (int i = m_ctrl->GetNextSelected(-1); i >= 0; i = m_ctrl->GetNextSelected(i))
        records.insert(records.begin(), m_ctrl->GetItemThumb(i));
    // The hook is asked once for the whole selection, and a zero answer cancels all of it.
    if (records.empty() || !IsPossibleToDelete(records, flag))
        return;
    // Highest index first, so the indexes still to come stay valid.
    for (LQTHUMBITEM* record : records) {
        // The index is read from the record at the time of removal, not remembered from the walk
        // above.
        if (MarksOnRemove(m_theme))
            m_ctrl->MarkItemThumb(record->nIndex);
        else
            m_ctrl->RemoveItemThumb(record->nIndex);
    }
    // Layout is done once after the loop, not per record, and UpdateWindow then paints any pending
    // change at once.
    m_ctrl->Arrange(3, 1);
    m_ctrl->UpdateWindow();
}

void CLQThumbnailWnd::RemoveAllImages() { m_ctrl->RemoveAllItemThumb(); }

// ---- selection --------------------------------------------------------------------------------------

int CLQThumbnailWnd::IsCurrentImage(const CString& path) const { return m_ctrl->IsCurrentItemThumb(path); }

void CLQThumbnailWnd::ActivateImage(int index) { m_ctrl->SetVisible(index); }

void CLQThumbnailWnd::ActivateImage(const CString& path) { m_ctrl->SetVisible(path); }

void CLQThumbnailWnd::SelectItem(int index)
{
    if (index != -1)
        m_ctrl->SetSelected(index, 1);
}

// An index of -1 means the whole selection, whereas SelectItem ignores -1.
void CLQThumbnailWnd::UnselectItem(int index)
{
    if (!m_ctrl->GetSelectedCount())
        return;
    if (index != -1) {
        m_ctrl->SetSelected(index, 0);
        return;
    }
    // Clearing item i doesn't upset the walk, since the next search continues after i.
    for (int i = m_ctrl->GetNextSelected(-1); i >= 0; i = m_ctrl->GetNextSelected(i))
        m_ctrl->SetSelected(i, 0);
}

// SendMessage returns only after the window has handled the message, so the record pointer has to
// stay valid just for this call. InactivateItem works the same way.
void CLQThumbnailWnd::ActivateItem(LQTHUMBITEM* record)
{
    ::SendMessage(GetSafeHwnd(), LQUXM_THUMBNAIL_ACTIVATE, reinterpret_cast<WPARAM>(record), 0);
}

void CLQThumbnailWnd::InactivateItem(LQTHUMBITEM* record)
{
    ::SendMessage(GetSafeHwnd(), LQUXM_THUMBNAIL_INACTIVATE, reinterpret_cast<WPARAM>(record), 0);
}

// ---- clipboard and drag defaults --------------------------------------------------------------------

int CLQThumbnailWnd::BeginDefaultDrag(CStringArray& paths)
{
    if (!m_ctrl->GetSelectedCount())
        return 0;
    // Paths are appended in index order and the array is not cleared, so entries the caller put
    // there stay in front.
    for (int i = m_ctrl->GetNextSelected(-1); i >= 0; i = m_ctrl->GetNextSelected(i))
        paths.Add(m_ctrl->GetItemThumb(i)->strPath);
    return 1;
}

void CLQThumbnailWnd::CopyDefaultItem(int move)
{
    CStringArray paths;
    if (!BeginDefaultDrag(paths))
        return;
    // Qt stacks override cursors, so each set needs its restore; an early return added between
    // them would leave the wait cursor showing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CLQClipboard clipboard;
    clipboard.PutDnDPathArray(paths, move);
    QApplication::restoreOverrideCursor();
}

void CLQThumbnailWnd::PasteDefaultItem(const QMimeData* data, int move)
{
    m_ctrl->GetDropTarget()->ReadHdropData(data, move);
}

UINT CLQThumbnailWnd::GetCustomClipboard() const { return m_ctrl->GetDropTarget()->GetPrivateFormat(); }

// ---- settings ---------------------------------------------------------------------------------------

void CLQThumbnailWnd::SetThumbSize(CSize size)
{
    m_option.m_thumbWidth = size.cx;
    m_option.m_thumbHeight = size.cy;
}

void CLQThumbnailWnd::SetBorderSize(CSize size)
{
    m_option.m_borderWidth = size.cx;
    m_option.m_borderHeight = size.cy;
}

void CLQThumbnailWnd::SetTypeColorList(const LQThumbColorList* colors)
{
    // A null list leaves no type colours at all, not the default ones.
    m_option.m_typeColors.clear();
    if (colors)
        m_option.m_typeColors = *colors;
}

void CLQThumbnailWnd::ModifyThumbCtrlStyle(DWORD remove, DWORD add)
{
    m_removeStyle = remove;
    m_addStyle = add;
}
