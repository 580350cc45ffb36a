/*
 * Keeps a list of Excel report settings in one file of a chosen folder, each entry under a child
 * named by its index. SetFolder must come before Read or Write, as both return 0 while the folder
 * is empty.
 */
#include <lqreportmanager/CLQExcelReportPropertyArray.h>

#include "LQReportArchive.h"

#include <lqdata/CLQArchiveManager.h>

// Ends the folder with a separator unless it has one: "C:\out" becomes "C:\out/". An empty folder
// stays empty, which Read and Write rely on.
void CLQExcelReportPropertyArray::SetFolder(const CString& folder)
{
    m_strFolder = folder;
    if (!m_strFolder.IsEmpty() && m_strFolder.Right(1) != "/" && m_strFolder.Right(1) != "\\")
        m_strFolder += "/";
}

int CLQExcelReportPropertyArray::Read()
{
    CLQArchiveManager archive;
    if (m_strFolder.IsEmpty() || archive.ReadWhole(GetFilePath().GetString()) <= 0)
        return 0;
    const CLQArchiveElement* root = archive.GetRootElement("");
    if (!root)
        return 0;
    for (const CLQArchiveElement* child : LQReportArchive::ChildrenByIndex(root)) {
        // Added even for a null child, with default settings, so the following entries keep their
        // index.
        CLQExcelReportProperty entry;
        if (child)
            entry.Read(child);
        Add(entry);
    }
    return 1;
}

int CLQExcelReportPropertyArray::Write() const
{
    if (m_strFolder.IsEmpty())
        return 0;
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(CLQExcelReportProperty::kRootName);
    for (INT_PTR i = 0; i < GetSize(); ++i)
        GetAt(i).Write(root->AddChild(LQReportArchive::IndexName(static_cast<int>(i)).c_str()));
    return archive.Write(GetFilePath().GetString()) ? 1 : 0;
}
