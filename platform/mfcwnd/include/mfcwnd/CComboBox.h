#pragma once
// A combo box on a QComboBox. The operations send the CB_ messages, which WindowProc carries out, so a
// derived class sees them. Owner-drawn styles draw items, and the selection field, through DrawItem
// (memory DC) and measure them with MeasureItem when they are added. The drop-down list is a window
// of its own (GetListHandle) whose procedure a derived class can replace (SubclassList): the list's
// clicks, its Return key and its characters reach that procedure as WM_LBUTTONDOWN / WM_LBUTTONUP /
// WM_CHAR, and closing the list with Return selects what LB_GETCURSEL answers. The parent hears
// WM_COMMAND (id, CBN_) with the combo's handle in lParam: CBN_SELCHANGE when the user chooses an item
// (not for CB_SETCURSEL), CBN_EDITUPDATE and then CBN_EDITCHANGE when the user edits the text of an
// editable combo, CBN_DROPDOWN and CBN_CLOSEUP around the list, CBN_SETFOCUS and CBN_KILLFOCUS (not
// while the list is open). The control sees each notification first (OnReflectedNotify) and can keep
// it.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/OwnerDraw.h>

#include <mfc/CString.h>

#include <memory>

class QComboBox;

constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;

constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_SETITEMHEIGHT = 0x0153;
constexpr UINT CB_GETITEMHEIGHT = 0x0154;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr int CB_OKAY = 0;
constexpr int CB_ERR = -1;
constexpr int CB_ERRSPACE = -2;

constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_SETFOCUS = 3;
constexpr UINT CBN_KILLFOCUS = 4;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_EDITUPDATE = 6;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;

class MFCWNDLAYER_EXPORT CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)

public:
    CComboBox();
    ~CComboBox() override;
    using CWnd::Create;

    // style: WS_ and CBS_ bits; WS_CHILD is implied. PreSubclassWindow runs once the control exists.
    // A drop-down's rect is as high as its open list: the field is one line, the rest bounds the list.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const;
    int GetCurSel() const;
    // CB_ERR (and no selection) for -1 or an index outside the list.
    int SetCurSel(int index);
    int AddString(LPCSTR text);
    // index -1 appends.
    int InsertString(int index, LPCSTR text);
    // The count left, or CB_ERR.
    int DeleteString(UINT index);
    void ResetContent();
    int GetLBTextLen(int index) const;
    void GetLBText(int index, CString& text) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    // index -1: the selection field.
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    // The text shown (WM_GETTEXT).
    CString GetWindowText() const;

    // The drop-down list's window.
    HWND GetListHandle() const { return m_listHandle; }
    // Gives the list window another procedure; the previous one (ListDefWindowProc at first), or null
    // when the handle is no combo's list.
    static WNDPROC SubclassList(HWND list, WNDPROC proc);
    // The list's own handling: selection, top index, item rectangles and heights, hit tests, and the
    // click that chooses an item and closes the list.
    static LRESULT ListDefWindowProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam);

    QComboBox* GetComboWidget() const { return m_combo; }

    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT measureItem);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    class Private;

protected:
    // Called when the control has been made, before it is shown; the place to fill it.
    virtual void PreSubclassWindow() {}
    // A CBN_ notification before the parent hears it; TRUE keeps it from the parent.
    virtual BOOL OnReflectedNotify(UINT code);
    // Tells the control itself and then the parent.
    void Notify(UINT code);

    void resizeEvent(QResizeEvent* event) override;

private:
    QComboBox* m_combo = nullptr;
    HWND m_listHandle = nullptr;
    std::unique_ptr<Private> m_private;
};
