#include <gaugeengine/CGEConfig.h>

#include <gaugeengine/GEArchive.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQErrorReceiver.h>
#include <lqdata/CLQArchiveManager.h>

namespace {

constexpr char kRootName[] = "GaugeEngine";
constexpr char kFileHeader[] = "GaugeEngine Configuration File";
constexpr int kFileVersion = 1;

} // namespace

CGEDROProperty CGEConfig::DROProperty;
CGEResultProperty CGEConfig::ResultProperty;
CGEAngleProperty CGEConfig::AngleProperty;
CLQCrossHairProperty CGEConfig::CrossHairProperty;
CGEMeasureObjectPropertyManager CGEConfig::MeasureObjectProperty;

namespace {

// Fills every record, the measure-object property table among them, when the library loads.
const CGEConfig startupConfig;

} // namespace

void CGEConfig::Initialize()
{
    DROProperty.Initialize();
    ResultProperty.Initialize();
    AngleProperty.Initialize();
    CrossHairProperty.Initialize();
    MeasureObjectProperty.Initialize();
}

CString CGEConfig::GetFilePath() { return LQF_GetGlobalAppInfo().GetConfigPath(1) + "geConfig.pff"; }

void CGEConfig::Read()
{
    CLQArchiveManager archive;
    const CString path = GetFilePath();
    if (archive.ReadWhole(path) <= 0) {
        if (archive.IsDamaged()) {
            // Read has no result to tell it by: the records keep their values, and the user is told.
            CString text;
            text.Format(
                "The configuration file \"%s\" is damaged and was not read; it was kept as \"%s.damaged\".",
                path.GetString(), path.GetString());
            LQF_GetErrorReceiver().SendError(LQ_FAILURE, 0, 0, text);
        }
        return;
    }
    CLQArchiveElement* root = archive.GetRootElement("");
    CString header;
    if (!root || !ReadArchiveAttribute(root, "File Header", header) || header != kFileHeader)
        return;
    int version = 1;
    ReadArchiveAttribute(root, "File Version", version);
    if (version <= 0)
        return;
    ReadArchiveChild(root, "DRO Property", DROProperty);
    ReadArchiveChild(root, "Result Property", ResultProperty);
    ReadArchiveChild(root, "Angle Property", AngleProperty);
    ReadArchiveChild(root, "CrossHair Property", CrossHairProperty);
    // Reads the table and looks for its marker child; the answer changes nothing here.
    MeasureObjectProperty.Read(root);
}

int CGEConfig::Write()
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(kRootName);
    if (!root)
        return 0;
    WriteArchiveAttribute(root, "File Header", CString(kFileHeader));
    WriteArchiveAttribute(root, "File Version", kFileVersion);
    WriteArchiveChild(root, "DRO Property", DROProperty);
    WriteArchiveChild(root, "Result Property", ResultProperty);
    WriteArchiveChild(root, "Angle Property", AngleProperty);
    WriteArchiveChild(root, "CrossHair Property", CrossHairProperty);
    // The table and its marker child "MeasureObject Properties V.2".
    if (!MeasureObjectProperty.Write(root))
        return 0;
    return archive.Write(GetFilePath()) ? 1 : 0;
}
