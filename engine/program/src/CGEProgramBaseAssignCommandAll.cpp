/*
 * Reads and writes the settings for what follows a program run (print, delete data, send to Excel,
 * save to a file) and makes the path of a new result file. The outer command gives its Excel and
 * file parts a child element each. GenerateNewName joins folder and prefix, asks the user before
 * leaving the documents folder, and for date and number suffixes creates the file at once to hold
 * the name. It compares and joins folders in one normal form ending in a slash. The number
 * counter, cached documents folder and user's consents are shared by the whole process.
 */
#include <gaugeengine/CGEProgramBaseAssignCommandAll.h>

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQSystemFolder.h>

#include <mfcwnd/MessageBox.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <unistd.h>

namespace {

constexpr UINT kResult = 18893;
// Numbers tried past the counter before the number suffix gives up.
constexpr int kMaxNumberTries = 100000;

// Shared by every program of the process, from 0 when the library loads.
int g_number = 0;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable reads as empty, because a std::string must not be built from a null
    // pointer.
    return value ? value : "";
}

// Asked for by every program made, and a lookup reads the user's folder settings: kept until the home
// or the settings folder changes.
std::string documentsFolder()
{
    static std::mutex lock;
    static std::string key, folder;
    const std::string now = environment("HOME") + '\n' + environment("XDG_CONFIG_HOME");
    const std::lock_guard<std::mutex> hold(lock);
    // An empty folder counts as not cached, so a lookup that found nothing is tried again on the
    // next call.
    if (now != key || folder.empty()) {
        CString found;
        CLQSystemFolder::GetMyDocumentsFolder(found);
        folder = std::string(found);
        key = now;
    }
    return folder;
}

// Brings a folder to one spelling with a trailing slash, without touching the disk: "C\a\..\b"
// becomes "C/b/". Empty text and "." stand for the documents folder. Links are not resolved, since
// lexically_normal works on the text alone.
std::string normalised(const std::string& folder)
{
    std::string text = folder;
    for (char& c : text)
        if (c == '\\')
            c = '/';
    std::string clean = std::filesystem::path(text).lexically_normal().generic_string();
    if (clean.empty() || clean == ".")
        clean = documentsFolder();
    if (clean.back() != '/')
        clean += '/';
    return clean;
}

// Keeps the prefix a plain part of the file name, so that joining it cannot change the folder the
// user agreed to. The test for ".." also refuses a harmless "a..b"; an empty prefix passes.
bool safePrefix(const std::string& prefix)
{
    return prefix.find('/') == std::string::npos && prefix.find('\\') == std::string::npos &&
           prefix.find("..") == std::string::npos;
}

// Folders the user allowed outside the documents, for this run.
std::set<std::string>& confirmedFolders()
{
    static std::set<std::string> folders;
    return folders;
}

// Expects the normalised folder, so that different spellings of it share one entry. Only a Yes is
// remembered: after a No the question comes again on the next save.
bool confirmed(const std::string& folder)
{
    if (confirmedFolders().count(folder))
        return true;
    const std::string text = "Results will be saved outside your documents folder, in\n" + folder +
                             "\nDo you want to save them there?";
    if (MessageBox(nullptr, text.c_str(), "", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    confirmedFolders().insert(folder);
    return true;
}

bool createExclusively(const std::string& path)
{
    // O_EXCL makes the existence test and the creation one step, so two processes cannot both win
    // a name. Callers read errno right after a failure, where EEXIST means the name is taken. On
    // success an empty file stays behind to hold it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

int CGEProgramBaseAssignCommandExcel::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    ReadArchiveAttribute(element, "SendtoExcel", m_use);
    ReadArchiveAttribute(element, "Form", m_form);
    return 1;
}

int CGEProgramBaseAssignCommandExcel::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "SendtoExcel", m_use);
    WriteArchiveAttribute(element, "Form", m_form);
    return 1;
}

CGEProgramBaseAssignCommandSaveAsFile::CGEProgramBaseAssignCommandSaveAsFile()
    : m_folder(normalised(documentsFolder()).c_str()), m_prefix(GELoadString(kResult))
{
    // Needs no separator, because the normalised folder already ends in a slash.
    m_filePathName = m_folder + m_prefix + ".csv";
}

CString CGEProgramBaseAssignCommandSaveAsFile::GetNormalizedFolder() const
{
    return CString(normalised(std::string(m_folder)).c_str());
}

int CGEProgramBaseAssignCommandSaveAsFile::IsFolderInDocuments() const
{
    const std::string folder = normalised(std::string(m_folder));
    const std::string documents = normalised(documentsFolder());
    // The trailing slash on both sides makes this a test of whole folder names: "/u/Documents2/"
    // does not start with "/u/Documents/", while the documents folder itself does and gives 1.
    return folder.compare(0, documents.size(), documents) == 0 ? 1 : 0;
}

// Returns an empty string when the prefix is refused, the user says No, the file cannot be created
// or the tries run out. The prefix is checked first, so a refused one never brings up the
// question.
CString CGEProgramBaseAssignCommandSaveAsFile::GenerateNewName()
{
    const std::string prefix(m_prefix);
    if (!safePrefix(prefix))
        return CString();
    const std::string folder = normalised(std::string(m_folder));
    if (!IsFolderInDocuments() && !confirmed(folder))
        return CString();
    const std::string start = folder + prefix;
    if (m_suffix == GEFILENAME_SUFFIX_DATE) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        // Two saves in one second must not share a name: the next free one takes a counter, and the
        // name is held by creating the file exclusively.
        for (int tries = 0; tries < kMaxNumberTries; ++tries) {
            const std::string path =
                start + " " + stamp + (tries ? "-" + std::to_string(tries + 1) : std::string()) + ".csv";
            if (createExclusively(path))
                return CString(path.c_str());
            // Any other error, such as a missing folder or no write permission, would not go away
            // with another name, so the search ends.
            if (errno != EEXIST)
                return CString();
        }
        return CString();
    }
    if (m_suffix != GEFILENAME_SUFFIX_NUMBER)
        return CString(start.c_str());
    // g_number is common to all objects, so one lock for all of them covers both the counter and
    // the search.
    static std::mutex lock;
    const std::lock_guard<std::mutex> guard(lock);
    for (int tries = 0; tries < kMaxNumberTries; ++tries) {
        char number[16];
        // The number is padded with spaces to four places: 7 gives "   7.csv". The counter moves
        // on even when the name is taken, so with 0 to 2 on disk a new process ends at 3 and its
        // next save starts at 4.
        std::snprintf(number, sizeof number, "%4d.csv", g_number++);
        const std::string path = start + number;
        if (createExclusively(path))
            return CString(path.c_str());
        if (errno != EEXIST)
            return CString();
    }
    return CString();
}

int CGEProgramBaseAssignCommandSaveAsFile::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    ReadArchiveAttribute(element, "SaveAsFile", m_use);
    int value = m_fileType;
    // Any stored value other than the selected-file one falls back to generating a name, so the
    // field holds one of these two after reading.
    if (ReadArchiveAttribute(element, "AssignFileType", value))
        m_fileType =
            value == GEFILETYPE_SELECTED_FILE ? GEFILETYPE_SELECTED_FILE : GEFILETYPE_GENERATE_NEW_NAME;
    ReadArchiveAttribute(element, "Folder", m_folder);
    ReadArchiveAttribute(element, "Prefix", m_prefix);
    value = m_suffix;
    if (ReadArchiveAttribute(element, "FileNameSuffix", value))
        m_suffix = static_cast<GEFileNameSuffix>(value);
    ReadArchiveAttribute(element, "FilePathName", m_filePathName);
    return 1;
}

int CGEProgramBaseAssignCommandSaveAsFile::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "SaveAsFile", m_use);
    WriteArchiveAttribute(element, "AssignFileType", static_cast<int>(m_fileType));
    WriteArchiveAttribute(element, "Folder", m_folder);
    WriteArchiveAttribute(element, "Prefix", m_prefix);
    WriteArchiveAttribute(element, "FileNameSuffix", static_cast<int>(m_suffix));
    WriteArchiveAttribute(element, "FilePathName", m_filePathName);
    return 1;
}

int CGEProgramBaseAssignCommandAll::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    ReadArchiveAttribute(element, "Print", m_print);
    ReadArchiveAttribute(element, "DeleteDataReport", m_deleteData);
    // The child is "SendToExcel" but the attribute inside it is "SendtoExcel". The difference in
    // case must stay as it is in both Read and Write, or saved settings are no longer found.
    ReadArchiveChild(element, "SendToExcel", m_excel);
    ReadArchiveChild(element, "SaveAsFile", m_file);
    return 1;
}

int CGEProgramBaseAssignCommandAll::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Print", m_print);
    WriteArchiveAttribute(element, "DeleteDataReport", m_deleteData);
    WriteArchiveChild(element, "SendToExcel", m_excel);
    WriteArchiveChild(element, "SaveAsFile", m_file);
    return 1;
}
