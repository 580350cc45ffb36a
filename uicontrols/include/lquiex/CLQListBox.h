#pragma once
// An owner-drawn list box (LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS) whose items carry an image of an
// image list, can be disabled, wrap their text over several lines and move up, down, to the top or to
// the bottom. Each item's item data points to a record of the control; the caller's data word and
// pointer live in that record. A double click on a disabled item does not reach the parent.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CListBox.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

class CDC;
class CImageList;

class LQUIEX_EXPORT CLQListBox : public CListBox
{
public:
    CLQListBox();
    ~CLQListBox() override;

    static int GetVersionI() { return 10; }
    static CString GetVersionC() { return "1.0"; }

    // The new index, or LB_ERR / LB_ERRSPACE (no record made).
    int AddString(LPCSTR text, int image = -1);
    int InsertString(int index, LPCSTR text, int image = -1);
    int DeleteString(int index);
    // The new index, or LB_ERR when the old item cannot be deleted.
    int ReplaceString(int index, LPCSTR text, int image = -1);
    void ResetContent();

    // The LB_SETITEMDATA result; LB_ERR for an index that does not exist.
    int SetItemData(int index, DWORD data);
    int SetItemDataPtr(int index, void* data);
    // LB_ERR (as DWORD_PTR, or as a pointer) for an index that does not exist or an item without a record.
    DWORD_PTR GetItemData(int index) const;
    void* GetItemDataPtr(int index) const;

    void SetImageList(CImageList* imageList);
    void SetImage(int index, int image, BOOL redraw = TRUE);
    // -1 when the item has no record.
    void GetImage(int index, int* image) const;
    void EnableItem(int index, BOOL enable, BOOL redraw = TRUE);
    BOOL IsItemEnabled(int index) const;
    // 0 highlights the whole row, 1 the text area, 2 only the text; other values are ignored.
    void SetRowSelect(BYTE mode, BOOL redraw = TRUE);
    BYTE GetRowSelect() const { return m_rowSelect; }

    // The item's new index; unchanged when it cannot move that way; LB_ERR past the end.
    int MoveUp(int index, BOOL select = TRUE);
    int MoveDown(int index, BOOL select = TRUE);
    int MoveTop(int index, BOOL select = TRUE);
    int MoveBottom(int index, BOOL select = TRUE);

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT measureItem) override;

    // Drawing steps a derived list may replace; each answers 0.
    virtual DWORD OnDrawTextBackground(int index, CDC* dc, const CRect& item, const CRect& area,
                                       BOOL disabled, BOOL selected, COLORREF colour);
    virtual DWORD OnDrawIconBackground(int index, CDC* dc, const CRect& item, const CRect& area,
                                       BOOL disabled, BOOL selected, COLORREF colour);
    virtual DWORD OnDrawIcon(int index, CDC* dc, const CRect& item, const CRect& area, BOOL disabled,
                             BOOL selected, int image);

protected:
    void OnDestroy() override;
    BOOL OnReflectedNotify(UINT code) override;

private:
    struct ItemRecord
    {
        DWORD data = 0;
        void* dataPtr = nullptr;
        int image = -1;
        DWORD textFormat = 0;
        DWORD flags = 0; // bit 0: disabled
    };
    ItemRecord* Record(int index) const;
    // The item's record, made zeroed when it has none; null for an index outside the list.
    ItemRecord* EnsureRecord(int index);
    // A fresh record for the item; false when none could be made.
    bool Attach(int index, const ItemRecord& record);
    void FreeRecord(int index);
    void FreeAll();
    int Move(int from, int to, BOOL select);
    int MeasureText(const CString& text, int width) const;

    BYTE m_rowSelect = 0;
    CImageList* m_imageList = nullptr;
    int m_iconWidth = 0;
    int m_iconHeight = 0;
};
