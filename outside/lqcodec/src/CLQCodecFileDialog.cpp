#include <lqcodec/CLQCodecFileDialog.h>

#include <lqcodec/CLQCodecLibrary.h>

#include <mfcwnd/MessageBox.h>

namespace {

// Registry values under which each kind remembers its last filter.
const char* const kFormatValues[] = {"Open Format", "Save Format", "Save As Format"};

} // namespace

CLQCodecFileDialog::CLQCodecFileDialog(CLQCodecLibrary& library, int kind) : m_library(library), m_nKind(kind)
{
}

int CLQCodecFileDialog::OpenDialog()
{
    const bool open = m_nKind == LQCODEC_DIALOG_OPEN;
    const LPCSTR value = GetRootKey().IsEmpty() ? nullptr : kFormatValues[m_nKind];
    const int result = open ? Open(value) : Save(value);
    if (result != IDOK)
        return 0;
    CString path =
        IsMultiSelect() && open && GetFileCount() > 0 ? GetFilePath(0) : CFileDialog::GetPathName();
    if (path.IsEmpty())
        return 0;
    if (!open && !m_library.FindFilter(path)) {
        // The filter index counts the writable formats in the order the save filter lists them.
        int index = m_ofn.nFilterIndex > 0 ? static_cast<int>(m_ofn.nFilterIndex) : 1;
        for (int i = 0; i < m_library.GetCodecCount(); ++i) {
            const CLQCodecFilter* filter = m_library.GetCodec(i);
            if (filter->CanWrite() && --index == 0) {
                path += filter->GetDefaultExtension();
                break;
            }
        }
    }
    m_strPathName = path;
    return 1;
}
