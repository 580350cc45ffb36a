// Seeds of the program configuration fuzzer: the file the program writes, with records changed from
// their defaults.

#include <quendalsettings/CGVLConfig.h>

#include <testsupport/FuzzSupport.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQArchiveFields.h>
#include <lqdata/LQArchiveValues.h>

#include <filesystem>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        std::filesystem::create_directories(folder);
        CGVLConfig::SetDefaults();
        CGVLConfig::ExcelVersion = 11.0f;
        CGVLConfig::AOIProperty.m_nShow = 1;
        CGVLConfig::MultiViewProperty.m_size = CSize(2, 2);
        CGVLConfig::DiagramProperty.m_fZoom = 3.0f;
        CGVLConfig::DiagramProperty.m_crInputPoint = RGB(1, 2, 3);
        CGVLConfig::ToolStateProperty.m_bMeasureSelected = 0;
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement("Gavrel");
        LQArchiveFields::Write(root, "File Header", CString("Gavrel Configuration File"));
        LQArchiveValues::WriteInt(root, "File Version", 1);
        LQArchiveValues::WriteFloat(root, "Excel Version", CGVLConfig::ExcelVersion);
        LQArchiveValues::WriteInt(root, "Excel Report Index", 0);
        CGVLConfig::MainUIOption.Write(root);
        CGVLConfig::AOIProperty.Write(root);
        CGVLConfig::MultiViewProperty.Write(root);
        CGVLConfig::DiagramProperty.Write(root);
        CGVLConfig::HistoryProperty.Write(root);
        CGVLConfig::ToolStateProperty.Write(root);
        CGVLConfig::AnnotationProperty.Write(root->AddChild("Annotation"));
        return archive.Write((folder + "/records.pff").c_str()) ? 0 : 1;
    });
}
