// Seeds of the program configuration fuzzer, each behind the byte of every reader: the file the program
// writes, with records changed from their defaults, a result-column file with a result column besides
// the fixed ones, and a diagram file with a measured point and circle.

#include "ArchiveReaders.h"

#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/CGVLDiagramFile.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdata/LQPoint3D.h>

#include <testsupport/FuzzSupport.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQArchiveFields.h>
#include <lqdata/LQArchiveValues.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

// Builds three archives in the seed folder, then fans them out over the reader bytes. Settings go
// through the static records of CGVLConfig and the diagram through the engine's global managers,
// so each must be filled before its write. A failed write of the first two files ends the run with
// 1 before any seed is spread.
int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Created after the platform variable is set, because Qt reads it on construction; the
    // measures below need the application for their label fonts.
    QApplication app(argc, argv);
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        std::filesystem::create_directories(folder);
        // Must precede the assignments below, since it would reset them.
        CGVLConfig::SetDefaults();
        CGVLConfig::ExcelVersion = 11.0f;
        CGVLConfig::AOIProperty.m_nShow = 1;
        CGVLConfig::MultiViewProperty.m_size = CSize(2, 2);
        // Differs from the default 0.5 and stays under the 12.0 that Read clamps to, so it reads
        // back unchanged.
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
        // Unlike the other records, this one writes straight into the element it is handed, so its
        // child is added here.
        CGVLConfig::AnnotationProperty.Write(root->AddChild("Annotation"));
        CGVLResultColumnManager columns;
        columns.SetDefault();
        CGVLResultColumn* diameter = columns.AddColumn(CLQGUID(1), "Diameter", 50);
        diameter->Show = 0;
        diameter->Alignment = 6;
        if (!columns.Write(CString((folder + "/columns.pff").c_str())))
            return 1;
        if (!archive.Write((folder + "/records.pff").c_str()))
            return 1;
        GetGEAlignManager().Initialize();
        CGEProgramLogicManager& logic = GetGEProgramLogicManager();
        // The three circle points all lie 3.0 from the origin, which gives a circle of radius 3
        // centred there.
        const std::pair<GUID, std::vector<LQPoint3D>> measures[] = {
            {GEID_MEASURE_POINT, {LQPoint3D(1.0, 2.0, 0.0)}},
            {GEID_MEASURE_CIRCLE,
             {LQPoint3D(3.0, 0.0, 0.0), LQPoint3D(0.0, 3.0, 0.0), LQPoint3D(-3.0, 0.0, 0.0)}}};
        for (const auto& [kind, points] : measures) {
            // Comes before the points, which go to the program just made active.
            logic.CreateAndActiveProgram(CLQGUID(kind));
            for (LQPoint3D point : points)
                logic.AddDevicePoint(point);
        }
        // The result is held so that the engine is emptied even when the write fails.
        const BOOL written = CGVLDiagramFile::Write(CString((folder + "/diagram.df").c_str()));
        logic.RemoveAll();
        // Three files times four readers give 12 seeds, including files paired with a reader of
        // another format.
        for (const char* name : {"records.pff", "columns.pff", "diagram.df"})
            lqfuzz::SpreadOverReaders(folder + "/" + name, kArchiveReaders);
        return written ? 0 : 1;
    });
}
