/*
 * Shows the start of a text file in a read-only box. The constructor describes the window in
 * memory, and OnInitDialog reads the file and fills the box, so the file is opened only when the
 * dialog is shown.
 */
#include "CLQTextViewDlg.h"

#include <mfcwnd/CEdit.h>
#include <mfcwnd/MessageBox.h>

#include <algorithm>
#include <fstream>
#include <vector>

CLQTextViewDlg::CLQTextViewDlg(const CString& title, const CString& path, CWnd* parent)
    : CDialog(), m_strTitle(title), m_strPath(path)
{
    DialogTemplate d;
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | 0x80; // DS_MODALFRAME
    d.cx = 320;
    d.cy = 220;
    d.caption = title;
    d.faceName = "Tahoma";
    // Read-only, multi-line, scrolling both ways.
    d.items = {
        {kTextId,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | 0x0004 | 0x0800 | 0x0040 | 0x0080, 7,
         7, 306, 186, "EDIT", "", 0},
        {static_cast<UINT>(IDOK), WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0x1, 263, 199, 50, 14, "BUTTON", "OK",
         0}};
    InitModalIndirect(d, parent);
}

INT_PTR CLQTextViewDlg::DoModal() { return CDialog::DoModal(); }

bool CLQTextViewDlg::ReadBounded(const CString& path, CString* text, bool* cut)
{
    std::ifstream file(path.GetString(), std::ios::binary);
    if (!file || !text)
        return false;
    // One byte beyond the limit is asked for, to tell a full file from a longer one: 1048576 bytes
    // are shown whole, while 1048577 set the cut flag and lose the last byte.
    std::vector<char> bytes(kLimit + 1);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer puts the stream in a failed state, so the count decides and
    // not the state. An empty file gives an empty text and success.
    const std::size_t got = static_cast<std::size_t>(file.gcount());
    if (cut)
        *cut = got > kLimit;
    *text = CString(std::string(bytes.data(), std::min(got, kLimit)));
    return true;
}

BOOL CLQTextViewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString text;
    bool cut = false;
    // When the file cannot be read both values keep their start state, and the box stays empty.
    ReadBounded(m_strPath, &text, &cut);
    if (cut)
        text += "\n...";
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(kTextId)))) {
        edit->SetReadOnly(TRUE);
        edit->SetWindowText(text);
    }
    return TRUE;
}
