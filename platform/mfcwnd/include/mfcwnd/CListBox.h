#pragma once
// A list box on a QListView. The operations send the LB_ messages, which WindowProc carries out, so a
// derived class sees them. Owner-drawn styles draw items through DrawItem (memory DC, list client
// coordinates) and, with LBS_OWNERDRAWVARIABLE, measure each item with MeasureItem when it is added.
// With LBS_NOTIFY the parent hears WM_COMMAND (id, LBN_) with the list's handle in lParam; the control
// sees each notification first (OnReflectedNotify) and can keep it.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/OwnerDraw.h>

#include <mfc/CString.h>

class QListView;
class QStandardItemModel;

constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD LBS_HASSTRINGS = 0x0040;

class MFCWNDLAYER_EXPORT CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)

public:
    CListBox();
    ~CListBox() override;
    using CWnd::Create;

    // style: WS_ and LBS_ bits; WS_CHILD is implied. PreSubclassWindow runs once the control exists.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const;
    int GetCurSel() const;
    // LB_ERR (and no selection) for -1 or an index outside the list.
    int SetCurSel(int index);
    int AddString(LPCSTR text);
    // index -1 appends; LB_ERR past the end.
    int InsertString(int index, LPCSTR text);
    // The count left, or LB_ERR.
    int DeleteString(UINT index);
    void ResetContent();
    // The text's length, or LB_ERR.
    int GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    // LB_ERR for an index outside the list.
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);
    int GetTopIndex() const;
    int GetItemRect(int index, LPRECT rect) const;
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height);
    // The nearest item; outside is TRUE when the point lies on no item.
    UINT ItemFromPoint(CPoint point, BOOL& outside) const;

    QListView* GetListWidget() const { return m_view; }

    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT measureItem);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    virtual void PreSubclassWindow() {}
    // An LBN_ notification before the parent hears it; TRUE keeps it from the parent.
    virtual BOOL OnReflectedNotify(UINT code);
    void Notify(UINT code);
    // Where (client coordinates) the mouse was at the event behind the notification being handled.
    CPoint GetNotifyPoint() const { return m_notifyPoint; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Measure(int index);

    QListView* m_view = nullptr;
    QStandardItemModel* m_model = nullptr;
    CPoint m_notifyPoint;
    int m_fixedHeight = -1;
};
