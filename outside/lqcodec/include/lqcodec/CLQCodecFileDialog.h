#pragma once
// The open, save and save-as dialog of a codec library: the library's title and filter for its kind,
// OpenDialog's result as the callers test it, and a saved name given the chosen format's extension.

#include <lqcodec/lqcodec_export.h>

#include <lqbase/CLQFileDialog.h>

#include <mfc/CString.h>

class CLQCodecLibrary;

enum LQCodecDialogKind
{
    LQCODEC_DIALOG_OPEN = 0,
    LQCODEC_DIALOG_SAVE = 1,
    LQCODEC_DIALOG_SAVE_AS = 2,
};

class LQCODEC_EXPORT CLQCodecFileDialog : public CLQFileDialog
{
public:
    CLQCodecFileDialog(CLQCodecLibrary& library, int kind);

    int GetKind() const { return m_nKind; }
    // 1 when the user chose a file (OK), 0 otherwise. A save path without a known extension gets the
    // chosen format's.
    int OpenDialog();
    // The (first) chosen path of the last OK.
    CString GetPathName() const { return m_strPathName; }

private:
    CLQCodecLibrary& m_library;
    int m_nKind;
    CString m_strPathName;
};
