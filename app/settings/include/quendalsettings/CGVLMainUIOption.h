#pragma once
// General user-interface options and the functions of the four-button switch, stored as the child
// "Main UI Option"; also the capture folder of the running program, which is not stored.

#include <lqdata/CLQArchiveElement.h>

#include <mfc/CString.h>

class CGVLMainUIOption
{
public:
    CGVLMainUIOption() = default;
    CGVLMainUIOption(const CGVLMainUIOption&) = default;
    CGVLMainUIOption& operator=(const CGVLMainUIOption&) = default;
    // Removes a capture folder that holds nothing.
    virtual ~CGVLMainUIOption();

    // The defaults; the capture folder and the spare word stay.
    void Initialize();
    int Write(CLQArchiveElement* parent) const;
    // 0 without the child.
    int Read(const CLQArchiveElement* parent);
    // This run's capture folder: the document "Capture/" folder followed by the time now as
    // "%Y.%m.%d-%p.%I.%M.%S" (C locale, so AM or PM whatever the user's language) and "/", created with
    // its parents. 0 when it cannot be made.
    int CreateCaptureFolder();
    // Moves the capture folder to the desktop trash when it holds no entry at all.
    void RemoveEmptyCaptureFolder();
    // The name of a new image, without folder: "Image 1", "Image 2", ... counted through this run.
    CString GetNewImageName();

    // Longest text taken of each outside part of a capture name.
    static constexpr int kMaxNamePart = 64;
    // The extension of the registry value "CaptureSaveFormat" below the product's root: 0 ".bmp",
    // 1 ".jpg", 2 ".png", 3 ".tif", 4 ".qvi", none for any other value; a missing value is written as 1.
    static CString GetCaptureExtension();
    // A name part from a calibration file or a camera plug-in made fit for a file name: path separators,
    // ":", ".." and control characters become "_", at most kMaxNamePart bytes (never a broken UTF-8
    // sequence).
    static CString SanitizeNamePart(const CString& part);
    // The path of the next captured image in the capture folder: "%d - [group] [calibration] Grab using
    // server" and the capture extension; the counter advances. Empty (the counter unchanged) without a
    // capture folder or when the path would not lie inside it.
    CString GetCaptureFileName(const CString& group, const CString& calibration, const CString& server);
    // Whether the path names an entry directly inside the folder, both taken canonically.
    static BOOL IsInsideFolder(const CString& path, const CString& folder);

    int m_nOption1 = 2;
    int m_nOption2 = 5;
    int m_bUsingTab = 1;
    CString m_strCaptureFolder;
    int m_nCaptureCount = 0;
    int m_nSpare = 0;
    int m_bUse4ButtonSwitch = 0;
    int m_nButtonFunction[4] = {1, 2, 3, 5};
    // Not stored: names of new images start again with each run.
    int m_nNewImageCount = 0;
};
