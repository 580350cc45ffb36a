#include <quendalservices/CGVLIniFile.h>

CGVLIniFile::~CGVLIniFile() { SetPathName(nullptr); }

void CGVLIniFile::SetPathName(const char*) {}

char* CGVLIniFile::GetString(const char*, const char*, const char*)
{
    char* text = new char[1];
    text[0] = 0;
    return text;
}

CString CGVLIniFile::GetStringText(const char*, const char*, const char*) { return CString(); }

DWORD CGVLIniFile::GetSection(const char*, char*, DWORD) { return 0; }

DWORD CGVLIniFile::GetSectionNames(char*, DWORD) { return 0; }

DWORD CGVLIniFile::GetKeyNames(char*, DWORD, const char*) { return 0; }

void CGVLIniFile::GetSectionNames(CStringArray*) {}

void CGVLIniFile::GetKeyNames(CStringArray*, const char*) {}
