#pragma once
// Sends results to reports and workbooks. So far: the naming of the built-in report rows.

class CLQReportUserDataProperty;

class CGVLResultExportManager
{
public:
    // Rows of type 0 to 5 (Company ... Description) take the names of the current display language
    // (strings 760 to 765); other rows and every row's contents stay.
    static void LocalizeUserData(CLQReportUserDataProperty* userData);
};
