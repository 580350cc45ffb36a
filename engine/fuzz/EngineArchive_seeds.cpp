// Writes the engine's files as the engine writes them into the folder given: "geConfig.pff" with changed
// records, "ResultString.cfg" with a user name, and an archive of device points, integer rows, execution
// steps and a coordinate datum.

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEExecutionProperty.h>
#include <gaugeengine/CGEInt2DArray.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/GEArchive.h>

#include <lqmath/CLQGeometryDatum.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqdata/CLQArchiveManager.h>

#include <testsupport/FuzzSupport.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int failed = 0;
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        // Absolute: the program folders are resolved against it.
        const std::string work = std::filesystem::absolute(dir + "/work/").string();
        info.SetDocumentPath(CString(work.c_str()));
        LQF_GetProductManager().SetAppInfo(info);
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);

        CGEConfig::DROProperty.SetDecimalSize(4, 2);
        CGEConfig::AngleProperty.SetAngleCalculate(GEANGLE_CALCULATE_INTERSECT_X);
        // The configuration folder of a fresh document folder does not exist yet.
        const std::filesystem::path config(CGEConfig::GetFilePath().GetString());
        std::error_code error;
        std::filesystem::create_directories(config.parent_path(), error);
        if (CGEConfig::Write())
            std::filesystem::copy_file(config, dir + "/geConfig.pff",
                                       std::filesystem::copy_options::overwrite_existing, error);
        failed += error || !std::filesystem::exists(dir + "/geConfig.pff") ? 1 : 0;

        CGEResultStringManager names;
        names.Initialize();
        names.AddResultStrings(GERS_DIAMETER, new CGEResultString(CLQGUID(1), "Bore", 1));
        failed += names.Write(CString((dir + "/ResultString.cfg").c_str())) ? 0 : 1;

        CLQArchiveManager records;
        CGEDevicePointRefArray points;
        for (int i = 0; i < 4; ++i) {
            CGEDevicePoint p(LQPoint3D(i * 1.5, -i * 2.0, i * 0.25), i % 2);
            points.Add(p);
        }
        WriteArchiveChild(records.AddRootElement("Measure"), "Device Points", points);
        CGEInt2DArray rows;
        CLQIntArray row;
        row.Add(0);
        row.Add(2);
        rows.Add(row);
        rows.Add(CLQIntArray());
        rows.Write(records.AddRootElement("Sides"));
        CGEExecutionProperty execution;
        execution.GetAutoExecutions().Add(GEEXECUTION_GET_POINT);
        execution.GetAutoExecutions().Add(GEEXECUTION_FINISH);
        execution.Write(records.AddRootElement("Execution"));
        CLQGeometryDatum datum;
        datum.SetOrigin(LQPointD(3.0, 4.0));
        datum.SetXYRotation(30.0);
        datum.Write(records.AddRootElement("Geometry Datum"));
        failed += records.Write((dir + "/records.dat").c_str()) ? 0 : 1;
        std::filesystem::remove_all(dir + "/work");
        return failed ? 1 : 0;
    });
}
