/*
 * Tests a path for a drive by checking whether CLQPathName finds one.
 */
#include "PathHasDrive.h"

#include <lqbase/CLQPathName.h>

int PathHasDrive(const CString& path) { return !CLQPathName::GetDrive(path).IsEmpty(); }
