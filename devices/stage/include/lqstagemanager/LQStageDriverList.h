#pragma once
// The driver list "StageDevice.cfg": "[name]" lines open entries, "File Name =" lines (case-sensitive,
// at the start of the line) give a library's file name; everything else is ignored.

#include <lqstagemanager/lqstagemanager_export.h>

#include <mfc/CString.h>

#include <vector>

// The file names in order, each trimmed of blanks; false when the file cannot be opened. Reads at most
// kMaxStageDriverListBytes; longer lines are cut, and at most kMaxStageDrivers names are taken.
LQSTAGEMANAGER_EXPORT bool LQF_ReadStageDriverList(const char* path, std::vector<CString>& fileNames);

// True for a name that stays inside a folder: not empty, no "/" or "\", not "." or "..".
LQSTAGEMANAGER_EXPORT bool LQF_IsPlainFileName(const CString& name);

constexpr int kMaxStageDriverListBytes = 1 << 20;
constexpr int kMaxStageDrivers = 256;
