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
    virtual ~CGVLMainUIOption() = default;

    // The defaults; the capture folder and the spare word stay.
    void Initialize();
    int Write(CLQArchiveElement* parent) const;
    // 0 without the child.
    int Read(const CLQArchiveElement* parent);

    int m_nOption1 = 2;
    int m_nOption2 = 5;
    int m_bUsingTab = 1;
    CString m_strCaptureFolder;
    int m_nCaptureCount = 0;
    int m_nSpare = 0;
    int m_bUse4ButtonSwitch = 0;
    int m_nButtonFunction[4] = {1, 2, 3, 5};
};
