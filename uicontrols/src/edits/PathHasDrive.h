#pragma once
// Nonzero when the path has a drive component (as CLQPathName splits it).

#include <mfc/CString.h>

int PathHasDrive(const CString& path);
