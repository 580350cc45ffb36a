#pragma once
// Dialog data exchange: DoDataExchange calls the DDX_ functions, which move a member's value into its
// control (m_bSaveAndValidate FALSE) or read it back (TRUE). A value that does not read (a number
// field holding something else, a control that is missing) marks the exchange failed, keeps the
// member and puts the focus on the control.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class CWnd;

class MFCWNDLAYER_EXPORT CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate)
    {
    }

    // The control's handle; null (and the exchange failed) when the dialog has none of that id.
    HWND PrepareCtrl(int id);
    // Marks the exchange failed and moves the focus to the control.
    void Fail(HWND control);

    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    bool m_bFailed = false;
};

// Binds a member control to the dialog's control `id` the first time (SubclassDlgItem): from then on
// the member is that control and GetDlgItem(id) answers it. A member already bound stays.
MFCWNDLAYER_EXPORT void DDX_Control(CDataExchange* dx, int id, CWnd& control);
MFCWNDLAYER_EXPORT void DDX_Text(CDataExchange* dx, int id, CString& value);
MFCWNDLAYER_EXPORT void DDX_Text(CDataExchange* dx, int id, int& value);
MFCWNDLAYER_EXPORT void DDX_Text(CDataExchange* dx, int id, UINT& value);
MFCWNDLAYER_EXPORT void DDX_Text(CDataExchange* dx, int id, double& value);
// The selected item's index (-1: none) of a combo box or list box.
MFCWNDLAYER_EXPORT void DDX_CBIndex(CDataExchange* dx, int id, int& index);
MFCWNDLAYER_EXPORT void DDX_LBIndex(CDataExchange* dx, int id, int& index);
// The combo box's text; storing selects the first item that starts with it (or sets the edit text).
MFCWNDLAYER_EXPORT void DDX_CBString(CDataExchange* dx, int id, CString& value);
// BST_UNCHECKED / BST_CHECKED of a check box.
MFCWNDLAYER_EXPORT void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked radio button of the group that starts at id (-1: none).
MFCWNDLAYER_EXPORT void DDX_Radio(CDataExchange* dx, int id, int& value);
// The trackbar's position.
MFCWNDLAYER_EXPORT void DDX_Slider(CDataExchange* dx, int id, int& value);
