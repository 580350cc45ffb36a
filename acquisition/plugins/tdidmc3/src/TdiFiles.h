#pragma once
// The plug-ins' readers of outside text: the colour-correction file and the private settings file.
// Both are bounded: the colour file is read for at most 24 lines of at most kColorLineLimit characters,
// and the settings file through the private-profile functions (which bound the file and its lines).

#include <win32/Types.h>

#include <mfc/CString.h>

#include <array>
#include <string>
#include <vector>

constexpr int kColorCount = 24;
constexpr std::size_t kColorLineLimit = 1024;

// The 24 reference colours (0x00BBGGRR) of a colour file: 24 lines of a label and three decimal numbers
// (their low 8 bits). False when the file cannot be opened; `loaded` false unless all 24 lines were read.
bool LQF_ReadColorFile(const char* path, std::array<DWORD, kColorCount>& colours, bool& loaded);
// The same on bytes in memory.
bool LQF_ParseColorText(const std::string& text, std::array<DWORD, kColorCount>& colours);

struct LQMemoryMode
{
    DWORD mode = 4;
    DWORD parameter = 0;
};

// "MemoryScanMode" of section "SYSTEMINIT" (any case; anything else is "DEFAULT").
LQMemoryMode LQF_ParseMemoryScanMode(const char* text);
LQMemoryMode LQF_ReadMemoryScanMode(const char* settingsFile);

// The start values of an interface-card camera: texts of up to 31 characters, empty when not configured.
struct CCameraIniRecord
{
    CString exposure;
    CString gain;
    CString offset;
    int enabled = 1;
};

// For each of "Camera1" to "Camera8" in section "BXCAMERA": when the section it names equals a camera's
// system name exactly, that section's "Exposure", "Gain" and "Offset" become the camera's record.
void LQF_ReadCameraSections(const char* settingsFile, const std::vector<CString>& systemNames,
                            std::vector<CCameraIniRecord>& records);

// A decimal integer of the whole text (blanks around it allowed); false for anything else.
bool LQF_ParseIntText(const CString& text, long& value);
bool LQF_ParseRealText(const CString& text, double& value);
