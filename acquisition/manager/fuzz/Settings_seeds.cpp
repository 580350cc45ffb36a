// Seeds of the camera-settings fuzzer: a settings file as the manager writes it, with lists filled.

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/CLQAcquisitionManagerProperty.h>

#include <testsupport/FuzzSupport.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>

#include <filesystem>

// Builds one settings set with a single device in memory, adds the manager's record and saves it
// all as "settings.cfg"; a failed write returns 1.
int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        std::filesystem::create_directories(folder);
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement("");
        root->AddAttribute(CLQDataCell(CString("TORVIK ACQUISITION CONFIG FILE")), "FileHeader");
        CLQArchiveElement* set = root->AddChild("Proeprty")->AddChild("0");
        // Must equal CLQAcquisitionDeviceProperties::kFileHeader exactly, or the set's Read
        // returns 0 before reading anything.
        set->AddAttribute(CLQDataCell(CString("ACQ DEVICEPROPERTIES FILE HEADER")), "DeviceProperties");
        set->AddAttribute(CLQDataCell(CString("Default")), "Property Name");
        CLQAcquisitionDeviceProperty device;
        // A new device starts with empty lists, so one entry is added to each list the seed should
        // carry filled.
        device.m_Channel.AddChannel(static_cast<LQAcqChannel>(1), "Composite");
        device.m_CaptureSize.AddCaptureSize(0.5f, "Half");
        // Only preview mode (index 0) gets a name; the snapshot list stays empty.
        device.m_Binning[0].m_Names.Add(CString("2x2"));
        device.Write(set->AddChild("MultiDevice")->AddChild("0"));
        CLQAcquisitionManagerProperty().Write(root->AddChild("Manager"));
        return archive.Write((folder + "/settings.cfg").c_str()) ? 0 : 1;
    });
}
