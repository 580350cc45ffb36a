#pragma once
// The main program's own settings as static records, read once from "gvlConfig.pff" in the document
// "Config/" folder during start-up and written back once at shutdown. Every window and command of the
// program reads and changes the records directly.

#include <quendalsettings/CGVLAOIProperty.h>
#include <quendalsettings/CGVLAnnotationPropertyManager.h>
#include <quendalsettings/CGVLDiagramProperty.h>
#include <quendalsettings/CGVLHistoryProperty.h>
#include <quendalsettings/CGVLMainUIOption.h>
#include <quendalsettings/CGVLMultiViewProperty.h>
#include <quendalsettings/CGVLToolStateProperty.h>

#include <lqdisplay/CLQDisplayProperty.h>
#include <lqdisplay/CLQNavigatorProperty.h>
#include <lqdisplay/CLQZoomProperty.h>
#include <lqreportmanager/CLQExcelReportPropertyArray.h>
#include <lqreportmanager/CLQReportSettingProperty.h>

#include <mfc/CString.h>

#include <functional>

// The toolkit's 50 % grey, RGB(128, 128, 128).
constexpr COLORREF kGVLGray50 = 0x00808080;

class CGVLConfig
{
public:
    // The one object of the program sets the defaults; more objects change nothing.
    CGVLConfig();

    // Every record to its defaults (what the program has before the file is read).
    static void SetDefaults();
    // Reads the Excel report settings and the file. No file, or a file that does not read: the defaults,
    // silently; a damaged file is kept as "gvlConfig.pff.damaged" first, so the next Write cannot take
    // what the user may still recover. A file whose header differs shows string 536.
    static void Read();
    // The file part of Read, on any path.
    static void ReadFile(const CString& path);
    // Writes the file (temporary file, then renamed over the old one) and the Excel report settings.
    static void Write();
    // Sets ExcelVersion from the installed workbook program (0 when there is none).
    static void DetectExcelVersion();
    // Where the installed workbook program's version text comes from; empty text means none. Without a
    // probe nothing is installed.
    static void SetVersionProbe(std::function<CString()> probe);
    // The file: the document "Config/" folder followed by "gvlConfig.pff".
    static CString GetFilePath();

    // The built-in default report setting with its six user-data rows.
    static void SetDefaultReportSetting();
    // Start-up of the report settings: the default setting, the manager for report type 0, one setting
    // when none is visible, then the built-in rows of every setting named in the current language.
    static void InitReportProperties();

    static float ExcelVersion;
    static int ExcelReportIndex;
    static CGVLMainUIOption MainUIOption;
    static CLQDisplayProperty DisplayProperty;
    static CGVLAOIProperty AOIProperty;
    static CGVLMultiViewProperty MultiViewProperty;
    static CGVLDiagramProperty DiagramProperty;
    static CLQZoomProperty ZoomProperty;
    static CLQNavigatorProperty NavigatorProperty;
    static CLQReportSettingProperty ReportSettingProperty;
    static CLQExcelReportPropertyArray ExcelReportProperties;
    static CGVLHistoryProperty HistoryProperty;
    static CGVLToolStateProperty ToolStateProperty;
    static CGVLAnnotationPropertyManager AnnotationProperty;
};
