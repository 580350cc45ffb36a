/*
 * Keeps the settings of one Excel report in an archive element or in a headed file of its own,
 * compares them and checks that they can be used. One visitor pairs each stored key with its
 * member, and reading, writing and comparing all run through it. The file versions wrap the
 * element versions with an archive that lives for the length of the call.
 */
#include <lqreportmanager/CLQExcelReportProperty.h>

#include <lqbase/CLQFileOperation.h>
#include "LQReportArchive.h"

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQArchiveFields.h>

// Calls field once per key with that member of each object passed. One object gives (key, member)
// for Read and Write, two give (key, a, b) for the comparison. A setting added here is therefore
// read, written and compared at once, and a changed key no longer matches stored files.
template <class Field, class... Self> void CLQExcelReportProperty::VisitKeys(Field field, Self&... s)
{
    field("Property Name", s.m_strName...);
    field("File Folder", s.m_strFolder...);
    field("File Prefix", s.m_strPrefix...);
    field("File Suffix Mode", s.m_nSuffixMode...);
    field("Use Model File", s.m_bUseModelFile...);
    field("Model File Path", s.m_strModelFilePath...);
    field("Sheet Name", s.m_strSheetName...);
    field("Excel Grid Script File", s.m_strGridScriptFilePath...);
}

int CLQExcelReportProperty::Read(const CLQArchiveElement* element)
{
    if (!element)
        return 0;
    VisitKeys([&](const char* key, auto& member) { LQArchiveFields::Read(element, key, member); }, *this);
    return 1;
}

int CLQExcelReportProperty::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    VisitKeys([&](const char* key, const auto& member) { LQArchiveFields::Write(element, key, member); },
              *this);
    return 1;
}

int CLQExcelReportProperty::Read(const CString& path)
{
    CLQArchiveManager archive;
    const CLQArchiveElement* root = LQReportArchive::ReadHeadedFile(archive, path, kFileHeader);
    return root && Read(root) ? 1 : 0;
}

int CLQExcelReportProperty::Write(const CString& path) const
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = LQReportArchive::AddHeadedRoot(archive, kRootName, kFileHeader);
    Write(root);
    return archive.Write(path.GetString()) ? 1 : 0;
}

// Returns 0 when usable, else the number of the first problem met. With no model file in use, a
// sheet name set and an empty script path the result is 4.
int CLQExcelReportProperty::CheckValid() const
{
    if (m_bUseModelFile) {
        if (m_strModelFilePath.IsEmpty())
            return 1;
        if (CLQFileOperation::Existence(m_strModelFilePath) != 2)
            return 2;
    }
    if (m_strSheetName.IsEmpty())
        return 3;
    if (m_strGridScriptFilePath.IsEmpty())
        return 4;
    if (CLQFileOperation::Existence(m_strGridScriptFilePath) != 2)
        return 5;
    return 0;
}

bool CLQExcelReportProperty::operator==(const CLQExcelReportProperty& other) const
{
    bool equal = true;
    VisitKeys([&](const char*, const auto& a, const auto& b) { equal = equal && a == b; }, *this, other);
    return equal;
}
