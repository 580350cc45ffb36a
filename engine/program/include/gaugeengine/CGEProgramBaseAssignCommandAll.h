#pragma once
// What the main program does after a program's action list was played: send the results to Excel
// through a report setting, save them as a CSV file, print, delete the report data. The engine only
// stores these commands (element "AssignCommand" of a program file) and makes the CSV file names.
// Stored: attributes "Print" and "DeleteDataReport" (int); child "SendToExcel" with "SendtoExcel" (int)
// and "Form" (GUID); child "SaveAsFile" with "SaveAsFile", "AssignFileType" (int), "Folder", "Prefix"
// (text), "FileNameSuffix" (int), "FilePathName" (text). Reading takes each value present.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class CLQArchiveElement;

enum GEFileType : int
{
    GEFILETYPE_GENERATE_NEW_NAME = 0,
    GEFILETYPE_SELECTED_FILE = 1,
};

enum GEFileNameSuffix : int
{
    GEFILENAME_SUFFIX_DATE = 0,
    GEFILENAME_SUFFIX_NUMBER = 1,
};

class GAUGEENGINE_EXPORT CGEProgramBaseAssignCommandExcel
{
public:
    int IsUse() const { return m_use; }
    void SetUse(int use) { m_use = use; }
    // The id of the report setting the results are sent through.
    const CLQGUID& GetForm() const { return m_form; }
    void SetForm(const CLQGUID& form) { m_form = form; }
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element);

private:
    int m_use = 0;
    CLQGUID m_form;
};

class GAUGEENGINE_EXPORT CGEProgramBaseAssignCommandSaveAsFile
{
public:
    // Folder: the user's documents folder; prefix "Result"; file path: folder, prefix and ".csv".
    CGEProgramBaseAssignCommandSaveAsFile();

    int IsUse() const { return m_use; }
    void SetUse(int use) { m_use = use; }
    GEFileType GetFileType() const { return m_fileType; }
    void SetFileType(GEFileType type) { m_fileType = type; }
    CString GetFolder() const { return m_folder; }
    void SetFolder(const CString& folder) { m_folder = folder; }
    CString GetPrefix() const { return m_prefix; }
    void SetPrefix(const CString& prefix) { m_prefix = prefix; }
    GEFileNameSuffix GetFileNameSuffix() const { return m_suffix; }
    void SetFileNameSuffix(GEFileNameSuffix suffix) { m_suffix = suffix; }
    CString GetFilePathName() const { return m_filePathName; }
    void SetFilePathName(const CString& path) { m_filePathName = path; }

    // A new CSV name in the (normalised) folder: prefix, then a blank and the local time
    // "%Y%m%d-%H%M%S" (date suffix), or the next running number "%4d" free in the folder (number
    // suffix, the file is created empty and exclusively so no earlier result is overwritten), then
    // ".csv". Empty when the prefix holds a path separator or "..", when a folder outside the user's
    // documents is not confirmed by the user, or when no file can be made.
    CString GenerateNewName();
    // The folder as it will be used: "/" separated, "." and ".." resolved, ending in "/".
    CString GetNormalizedFolder() const;
    // Whether the folder lies inside the user's documents folder.
    int IsFolderInDocuments() const;

    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element);

private:
    int m_use = 0;
    GEFileType m_fileType = GEFILETYPE_GENERATE_NEW_NAME;
    CString m_folder;
    CString m_prefix;
    GEFileNameSuffix m_suffix = GEFILENAME_SUFFIX_DATE;
    CString m_filePathName;
};

class GAUGEENGINE_EXPORT CGEProgramBaseAssignCommandAll
{
public:
    CGEProgramBaseAssignCommandAll() = default;
    CGEProgramBaseAssignCommandAll(const CGEProgramBaseAssignCommandAll&) = default;
    CGEProgramBaseAssignCommandAll& operator=(const CGEProgramBaseAssignCommandAll&) = default;

    CGEProgramBaseAssignCommandExcel& GetAssignCommandExcel() { return m_excel; }
    void SetAssignCommandExcel(const CGEProgramBaseAssignCommandExcel& command) { m_excel = command; }
    CGEProgramBaseAssignCommandSaveAsFile& GetAssignCommandSaveAsFile() { return m_file; }
    void SetAssignCommandSaveAsFile(const CGEProgramBaseAssignCommandSaveAsFile& command)
    {
        m_file = command;
    }
    int IsPrint() const { return m_print; }
    void SetPrint(int print) { m_print = print; }
    int IsDeleteDataInReport() const { return m_deleteData; }
    void SetDeleteDataInReport(int del) { m_deleteData = del; }
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element);

private:
    CGEProgramBaseAssignCommandExcel m_excel;
    CGEProgramBaseAssignCommandSaveAsFile m_file;
    int m_print = 0;
    int m_deleteData = 0;
};
