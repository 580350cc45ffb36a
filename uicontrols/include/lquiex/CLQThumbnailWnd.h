#pragma once
// The thumbnail browser: a static window that creates and owns one thumbnail control (child id 100),
// keeps its option record and theme, and offers file-oriented operations on it. Its virtual operations
// decide what deleting, dragging and dropping mean in a derived window.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQThumbnailCtrl.h>
#include <lquiex/CLQThumbnailOption.h>
#include <lquiex/LQThumbItem.h>

#include <mfcwnd/CStatic.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

#include <vector>

class CDC;
class QMimeData;

class LQUIEX_EXPORT CLQThumbnailWnd : public CStatic
{
    DECLARE_DYNAMIC(CLQThumbnailWnd)

public:
    static constexpr UINT THUMBNAIL_CTRL_ID = 100;

    CLQThumbnailWnd();
    ~CLQThumbnailWnd() override;

    // ---- hooks of a derived window ----
    // The records are the selected items, the last selected first; 0 refuses the whole deletion.
    virtual int IsPossibleToDelete(std::vector<LQTHUMBITEM*>& records, int flag);
    virtual void DeleteCustomItem(LQTHUMBITEM* record);
    // Fills the paths to drag and the clipboard format; 0 refuses the drag. CF_HDROP and the default
    // paths here.
    virtual int BeginDrag(CStringArray& paths, UINT& format);
    virtual int BeginRDrag(CStringArray& paths, UINT& format);
    virtual int IsValidDropTarget(CWnd* window);
    virtual int DropTarget(CWnd* window);
    // Called with every record the control removes, before it is freed.
    virtual void OnRemoveItem(LQTHUMBITEM* record) = 0;
    using CStatic::Create;
    // A theme outside 0 to 3 counts as 0; without an option record the defaults.
    virtual BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, LQThumbnailTheme theme,
                        const CLQThumbnailOption* option, UINT id);
    // Called first on a double click in the control.
    virtual void OnLBtnDblClk(void* header, LRESULT* result);

    CLQThumbnailCtrl* GetThumbnailCtrl() const { return m_ctrl; }

    // ---- adding and replacing: a listed path (exact comparison) without duplicates replaces ----
    LQTHUMBITEM* AddImage(const CString& path, const BITMAPINFOHEADER* dib, int bits, int allowDuplicate,
                          int typeIndex, const CString& info, int frames, CSize size);
    // The picture is the bitmap selected into the device context.
    LQTHUMBITEM* AddImage(const CString& path, CDC* dc, int bits, int allowDuplicate, int typeIndex,
                          const CString& info, int frames, CSize size);
    LQTHUMBITEM* AddImage(const CString& path, CBitmap& bitmap, int bits, int allowDuplicate, int typeIndex,
                          const CString& info, int frames, CSize size);
    // Null for a listed path unless duplicates are allowed.
    LQTHUMBITEM* AddDefaultImage(const CString& path, CBitmap& bitmap, int bits, int allowDuplicate,
                                 int typeIndex, int frames, CSize size);
    // Null when no item has the path.
    LQTHUMBITEM* ReplaceImage(const CString& path, const BITMAPINFOHEADER* dib, int bits, const CString& info,
                              int frames, CSize size);
    LQTHUMBITEM* ReplaceImage(const CString& path, CDC* dc, int bits, const CString& info, int frames,
                              CSize size);
    LQTHUMBITEM* ReplaceImage(const CString& path, CBitmap& bitmap, int bits, const CString& info, int frames,
                              CSize size);
    void ReplaceImage(const CString& oldPath, const CString& newPath);

    // ---- removing: themes 2 and 3 mark, the others remove ----
    void RemoveImage(int index);
    void RemoveImage(const CString& path);
    // The selection, highest index first, when IsPossibleToDelete agrees (flag: 1 with Shift).
    void RemoveItem(int flag);
    void RemoveAllImages();

    int IsCurrentImage(const CString& path) const;
    void ActivateImage(int index);
    void ActivateImage(const CString& path);
    void SelectItem(int index);
    // -1 clears every selected item.
    void UnselectItem(int index);
    void ActivateItem(LQTHUMBITEM* record);
    void InactivateItem(LQTHUMBITEM* record);

    // ---- clipboard and drag defaults ----
    // The selected paths to the clipboard as a file list, marked as a move when move is nonzero.
    void CopyDefaultItem(int move);
    void PasteDefaultItem(const QMimeData* data, int move);
    // 0 without a selection, else appends the selected paths and answers 1.
    int BeginDefaultDrag(CStringArray& paths);
    int BeginDefaultRDrag(CStringArray& paths) { return BeginDefaultDrag(paths); }
    UINT GetCustomClipboard() const;

    // ---- settings taken when the window creates its control ----
    void SetOption(const CLQThumbnailOption& option) { m_option = option; }
    CLQThumbnailOption GetCurrentOption() const { return m_option; }
    void SetThumbSize(CSize size);
    CSize GetThumbSize() const { return CSize(m_option.m_thumbWidth, m_option.m_thumbHeight); }
    void SetBorderSize(CSize size);
    void SetIconSide(int side) { m_option.m_iconSide = side; }
    void SetIconBackColor(COLORREF c) { m_option.m_iconBackColor = c; }
    COLORREF GetIconBackColor() const { return m_option.m_iconBackColor; }
    void SetIconSelectedColor(COLORREF c) { m_option.m_iconSelectedColor = c; }
    void SetIconKillFocusColor(COLORREF c) { m_option.m_iconKillFocusColor = c; }
    void SetTextDefaultColor(COLORREF c) { m_option.m_textDefaultColor = c; }
    void SetTextSelectedColor(COLORREF c) { m_option.m_textSelectedColor = c; }
    void SetThumbBackColor(COLORREF c) { m_option.m_thumbBackColor = c; }
    void SetDisplayImageInfo(int on) { m_option.m_displayImageInfo = on; }
    void SetDisplayThumbType(int on) { m_option.m_displayThumbType = on; }
    void SetTypeColorList(const LQThumbColorList* colors);
    void SetTheme(LQThumbnailTheme theme) { m_theme = theme; }
    LQThumbnailTheme GetCurrentTheme() const { return m_theme; }
    void ModifyThumbCtrlStyle(DWORD remove, DWORD add);
    void SetDropStyle(int on) { m_ctrl->SetDropStyle(on); }

    // Called by the control on a click and a double click.
    void OnCtrlClick();
    void OnCtrlDblClk();

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static bool MarksOnRemove(LQThumbnailTheme theme)
    {
        return theme == LQTHUMB_THEME2 || theme == LQTHUMB_THEME3;
    }
    void ApplyInfoText(LQTHUMBITEM* record, const CString& info);

    CLQThumbnailCtrl* m_ctrl;
    LQThumbnailTheme m_theme = LQTHUMB_THEME0;
    CLQThumbnailOption m_option;
    DWORD m_addStyle = 0;
    DWORD m_removeStyle = 0;
};
