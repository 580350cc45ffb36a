#include <lqbase/CLQFileDialog.h>

#include "FilterIndexStore.h"

#include <mfc/Exceptions.h>
#include <mfcwnd/MessageBox.h>

#include <cstring>

namespace {
constexpr size_t kMultiSelectBuffer = 10240;
}

CLQFileDialog::CLQFileDialog() : CFileDialog(TRUE) {}

CLQFileDialog::CLQFileDialog(LPCSTR title, LPCSTR fileTypes, LPCSTR defaultExt)
    : CFileDialog(TRUE), m_title(title), m_fileTypes(fileTypes), m_defaultExt(defaultExt)
{
}

int CLQFileDialog::Open(LPCSTR valueName) { return Run(true, valueName); }

int CLQFileDialog::Save(LPCSTR valueName) { return Run(false, valueName); }

int CLQFileDialog::Run(bool open, LPCSTR valueName)
{
    m_bOpenFileDialog = open ? TRUE : FALSE;
    m_filter = m_fileTypes;
    m_filter.Replace('|', '\0');
    m_ofn.lpstrInitialDir = m_initDir.IsEmpty() ? nullptr : m_initDir.GetString();
    m_ofn.lpstrTitle = m_title.IsEmpty() ? nullptr : m_title.GetString();
    m_ofn.lpstrFilter = m_filter.IsEmpty() ? nullptr : m_filter.GetString();
    m_ofn.lpstrDefExt = m_defaultExt.IsEmpty() ? nullptr : m_defaultExt.GetString();
    if (open && (m_multiSelect || (m_ofn.Flags & OFN_ALLOWMULTISELECT))) {
        m_ofn.Flags |= OFN_ALLOWMULTISELECT;
        m_names.assign(kMultiSelectBuffer, '\0');
        m_ofn.lpstrFile = m_names.data();
        m_ofn.nMaxFile = static_cast<DWORD>(m_names.size());
    } else if (!open) {
        m_names.assign(static_cast<size_t>(m_initFile.GetLength()) + MAX_PATH + 1, '\0');
        std::memcpy(m_names.data(), m_initFile.GetString(), static_cast<size_t>(m_initFile.GetLength()));
        m_ofn.lpstrFile = m_names.data();
        m_ofn.nMaxFile = static_cast<DWORD>(m_names.size());
    }
    const bool remember = valueName && *valueName;
    m_ofn.nFilterIndex = remember ? GetLastUsedFormat(valueName) : 0;

    const int result = static_cast<int>(DoModal());

    if (remember)
        SetLastUsedFormat(valueName, m_ofn.nFilterIndex);
    if (open && (m_ofn.Flags & OFN_ALLOWMULTISELECT) && result == IDOK) {
        m_paths.RemoveAll();
        POSITION pos = GetStartPosition();
        while (pos)
            m_paths.Add(GetNextPathName(pos));
    }
    return result;
}

CString CLQFileDialog::GetFilePath(int index) const
{
    if (index < 0)
        AfxThrowInvalidArgException();
    return index < GetFileCount() ? m_paths[index] : CString();
}

DWORD CLQFileDialog::GetLastUsedFormat(LPCSTR valueName)
{
    DWORD index = 0;
    return ReadFilterIndex(m_rootKey.GetString(), valueName, index) ? index : 0;
}

void CLQFileDialog::SetLastUsedFormat(LPCSTR valueName, DWORD index)
{
    WriteFilterIndex(m_rootKey.GetString(), valueName, index);
}
