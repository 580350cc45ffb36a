/*
 * Checks how one device's settings are written to an archive, read back, copied and reset to
 * defaults. Fill gives a property values that differ from the defaults, and the tests follow them
 * through Write and Read, through assignment and GetClone, or through SetDeviceDefault and
 * Initialize. Key names and their order are compared literally, so a renamed or moved key fails
 * here. The ID, the file version and the exposure time limit fare differently on these paths.
 */
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <testsupport/ArchiveKeys.h>
#include <testsupport/ArchiveRoundTrip.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQArchiveValues.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ChildNames(const CLQArchiveElement* e)
{
    // A null element gives an empty list, so a missing group shows up as a failed comparison
    // instead of a crash.
    std::vector<std::string> names;
    for (int i = 0; e && i < e->GetChildCount(); ++i)
        names.emplace_back(e->GetChild(i)->GetName().GetString());
    return names;
}

// A property with every list filled and values away from the defaults.
void Fill(CLQAcquisitionDeviceProperty& p)
{
    p.m_strDevice = "Cam";
    p.m_nHWType = LQACQ_HW_DIGITALCAMERA;
    p.m_nMaxFPS = 12;
    p.m_Hue = {1, -1, 7, 1};
    p.m_VerticalFlip = {1, 0};
    p.m_Negative.m_nNegative = 1;
    p.m_Channel.AddChannel(static_cast<LQAcqChannel>(3), "S-Video");
    p.m_Channel.AddChannel(static_cast<LQAcqChannel>(5), "Composite");
    // An index into the list, not a channel number: 1 means "Composite", whose channel is 5. The
    // capture sizes below work the same way, where 2 means "Quarter".
    p.m_Channel.m_nCurrent = 1;
    p.m_CaptureSize.AddCaptureSize(1.0f, "Full");
    p.m_CaptureSize.AddCaptureSize(0.5f, "Half");
    p.m_CaptureSize.AddCaptureSize(0.25f, "Quarter");
    p.m_CaptureSize.m_nCurrent = 2;
    p.m_nCamSync = 0;
    // In these arrays entry 0 is stored under "Preview" and entry 1 under "Snapshot".
    p.m_Exposure[1].m_nExpTime = 400;
    p.m_Exposure[1].m_nExpTimeMax = 999; // not stored
    p.m_Gain[0].m_nValue = 9;
    p.m_Scan[1].m_ScanCenterNames.Add(CString("Centre"));
    p.m_Scan[1].m_nCenterCurrent = 1;
    p.m_Binning[0].m_Names.Add(CString("1x1"));
    p.m_Binning[0].m_Names.Add(CString("2x2"));
    p.m_BitDepth[1].m_BitNames.Add(CString("12 bit"));
    p.m_SpeedQuality.m_nSpeedQuality = 2;
}

TEST(CLQAcquisitionDeviceProperty, WritesTheExactKeysInOrder)
{
    CLQAcquisitionDeviceProperty p;
    Fill(p);
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Device");
    ASSERT_EQ(p.Write(e), 1);
    EXPECT_EQ(lqtest::AttributeNames(e),
              (std::vector<std::string>{"FileHeader", "FileVersion", "ID", "Device", "HWType", "MaxFPS",
                                        "Signal", "CamSync", "ImageSync"}));
    EXPECT_EQ(ChildNames(e),
              (std::vector<std::string>{"Hue", "Saturation", "Brightness", "Contrast", "Gamma", "ColorMode",
                                        "Negative", "Vertical Flip", "Horizontal Flip", "Sharpness",
                                        "SignalOffsetH", "SignalOffsetV", "SignalSizeH", "SignalSizeV",
                                        "Channel", "Preview", "Snapshot", "SpeedQuality", "CaptureSize"}));
    EXPECT_EQ(ChildNames(e->GetChild("Snapshot")),
              (std::vector<std::string>{"Exposure", "Gain", "Offset", "Scan", "Binning", "Bit Depth"}));
    // The path leads from the device element down to the group under test. Paths shorter than
    // three steps leave null pointers at the end, which the loop skips. Channels and captures are
    // child elements named by index, while lists of plain names are attributes keyed by index.
    const struct
    {
        const char* path[3];
        std::vector<std::string> keys;
    } cases[] = {
        {{"Hue"}, {"Max", "Min", "Value", "HWSupport"}},
        {{"ColorMode"}, {"HWSupport", "Gray", "Mode"}},
        {{"Negative"}, {"HWSupport", "Negative"}},
        {{"Vertical Flip"}, {"Flip", "HWSupport"}},
        {{"SpeedQuality"}, {"HWSupport", "S-Q"}},
        {{"Channel"}, {"Current"}},
        {{"Channel", "Channel", "1"}, {"Channel", "Name"}},
        {{"CaptureSize", "Captures", "2"}, {"Ratio", "Name"}},
        {{"Preview", "Exposure"}, {"Real", "RealHW", "AutoHW", "ExpTime"}},
        {{"Snapshot", "Scan"}, {"CenterHW", "CenterCurrent", "CenterCount", "AOIHW", "AOI"}},
        {{"Snapshot", "Scan", "ScanCenterNames"}, {"0"}},
        {{"Preview", "Binning", "Names"}, {"0", "1"}},
        {{"Snapshot", "Bit Depth"}, {"Bit", "Current"}},
    };
    for (const auto& c : cases) {
        const CLQArchiveElement* at = e;
        std::string where;
        for (const char* step : c.path)
            if (step && at) {
                // Once a step is not found the walk stops, and the text for the failure message
                // ends with the name of that step.
                at = at->GetChild(step);
                where += std::string("/") + step;
            }
        ASSERT_NE(at, nullptr) << where;
        EXPECT_EQ(lqtest::AttributeNames(at), c.keys) << where;
    }
    CString header;
    ASSERT_TRUE(LQArchiveValues::ReadText(e, "FileHeader", header));
    EXPECT_EQ(header, "ACQ PROPERTYBASE FILE HEADER");
}

TEST(CLQAcquisitionDeviceProperty, RoundTripsListsAndCurrentValues)
{
    CLQAcquisitionDeviceProperty written;
    Fill(written);
    // Starts with defaults, so the values that Fill changed have to come from the archive.
    CLQAcquisitionDeviceProperty read;
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_EQ(read.m_ID, written.m_ID);
    EXPECT_EQ(read.m_strDevice, "Cam");
    EXPECT_EQ(read.m_nHWType, LQACQ_HW_DIGITALCAMERA);
    EXPECT_EQ(read.m_Hue.m_nMin, -1);
    ASSERT_EQ(read.m_Channel.m_Channels.GetSize(), 2);
    EXPECT_EQ(read.m_Channel.m_Channels[1].m_strName, "Composite");
    EXPECT_EQ(read.m_Channel.m_Channels[1].m_nChannel, 5);
    EXPECT_EQ(read.m_Channel.m_nCurrent, 1);
    ASSERT_EQ(read.m_CaptureSize.m_Captures.GetSize(), 3);
    EXPECT_FLOAT_EQ(read.m_CaptureSize.m_Captures[2].m_fRatio, 0.25f);
    EXPECT_EQ(read.m_CaptureSize.m_Captures[2].m_strName, "Quarter");
    EXPECT_EQ(read.m_CaptureSize.m_nCurrent, 2);
    EXPECT_EQ(read.m_nCamSync, 0);
    EXPECT_EQ(read.m_Exposure[1].m_nExpTime, 400);
    EXPECT_EQ(read.m_Exposure[1].m_nExpTimeMax, 0) << "the time limits are not stored";
    EXPECT_EQ(read.m_Gain[0].m_nValue, 9);
    ASSERT_EQ(read.m_Binning[0].m_Names.GetSize(), 2);
    EXPECT_EQ(read.m_Binning[0].m_Names[1], "2x2");
    EXPECT_EQ(read.m_Scan[1].m_ScanCenterNames.GetSize(), 1);
    EXPECT_EQ(read.m_BitDepth[1].m_BitNames[0], "12 bit");
    EXPECT_EQ(read.m_SpeedQuality.m_nSpeedQuality, 2);
}

TEST(CLQAcquisitionDeviceProperty, RefusesAWrongHeaderAndReadsWhatIsPresent)
{
    CLQAcquisitionDeviceProperty source;
    Fill(source);
    for (const char* header : {"", "acq propertybase file header", "ACQ PROPERTYBASE FILE HEADER "}) {
        CLQArchiveManager archive;
        CLQArchiveElement* e = archive.AddRootElement("Device");
        // The empty header stands for a missing attribute; the other two differ from the right one
        // by case and by a trailing blank.
        if (*header)
            e->AddAttribute(CLQDataCell(CString(header)), "FileHeader");
        e->AddAttribute(CLQDataCell(77), "MaxFPS");
        CLQAcquisitionDeviceProperty p;
        EXPECT_EQ(p.Read(e), 0) << "'" << header << "'";
        // 30 is the default: the 77 in the archive is not taken over, so a refused header leaves
        // the frame rate untouched.
        EXPECT_EQ(p.m_nMaxFPS, 30);
    }
    // Without "Preview" and with an empty "ScanCenterNames" of the snapshot: the rest is read, the preview
    // stays and the snapshot's names are emptied.
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Device");
    source.Write(e);
    e->RemoveChild(e->GetChild("Preview"));
    CLQArchiveElement* names = e->GetChild("Snapshot")->GetChild("Scan")->GetChild("ScanCenterNames");
    // The element itself stays. An empty list element clears the names, while a missing one, as
    // under "Preview", leaves the list as it was.
    while (names->GetAttributeCount())
        names->RemoveAttribute(0);
    CLQAcquisitionDeviceProperty p;
    // The entries at index 0 belong to the preview and have to survive the read; the name in
    // m_Scan[1] belongs to the snapshot and has to go.
    p.m_Gain[0].m_nValue = 3;
    p.m_Scan[1].m_ScanCenterNames.Add(CString("old"));
    p.m_Binning[0].m_Names.Add(CString("kept"));
    p.m_nFileVersion = 9;
    ASSERT_EQ(p.Read(e), 1);
    EXPECT_EQ(p.m_nMaxFPS, 12);
    EXPECT_EQ(p.m_Gain[0].m_nValue, 3);
    EXPECT_EQ(p.m_Binning[0].m_Names.GetSize(), 1);
    EXPECT_EQ(p.m_Scan[1].m_ScanCenterNames.GetSize(), 0);
    EXPECT_EQ(p.m_nFileVersion, 4);
}

TEST(CLQAcquisitionDeviceProperty, CopiesIdAndSettingsButNotTheFileVersion)
{
    CLQAcquisitionDeviceProperty source;
    Fill(source);
    source.m_nFileVersion = 2;
    CLQAcquisitionDeviceProperty target;
    target.m_CaptureSize.AddCaptureSize(2.0f, "stale");
    // Assignment carries over the ID and also the time limit, which the archive leaves out, but
    // not the file version: 2 in the source, 4 in the target. The stale capture size goes, so 3
    // entries remain and not 4.
    target = source;
    EXPECT_EQ(target.m_nFileVersion, 4);
    EXPECT_EQ(target.m_ID, source.m_ID);
    EXPECT_EQ(target.m_CaptureSize.m_Captures.GetSize(), 3) << "the target's list is replaced";
    EXPECT_EQ(target.m_Exposure[1].m_nExpTimeMax, 999);
    // The caller owns the clone, hence the unique_ptr.
    std::unique_ptr<CLQAcquisitionDeviceProperty> clone(source.GetClone());
    EXPECT_EQ(clone->m_ID, source.m_ID);
    EXPECT_EQ(clone->m_Channel.m_Channels.GetSize(), 2);
}

TEST(CLQAcquisitionDeviceProperty, DefaultsKeepNamesButResetTheirIndexes)
{
    CLQAcquisitionDeviceProperty p;
    Fill(p);
    // Fill does not set these two, so they are moved to 1 here for the reset to be visible.
    p.m_Binning[0].m_nCurrent = 1;
    p.m_BitDepth[1].m_nCurrent = 1;
    const CLQGUID id = p.m_ID;
    // Resets the values and empties the channel list, but keeps the ID, the device name, the
    // hardware type and the lists of names. The indexes into those lists go back to 0.
    ASSERT_EQ(p.SetDeviceDefault(), 1);
    EXPECT_EQ(p.m_ID, id);
    EXPECT_EQ(p.m_strDevice, "Cam");
    EXPECT_EQ(p.m_nHWType, LQACQ_HW_DIGITALCAMERA);
    EXPECT_EQ(p.m_Binning[0].m_Names.GetSize(), 2);
    EXPECT_EQ(p.m_Binning[0].m_nCurrent, 0);
    EXPECT_EQ(p.m_BitDepth[1].m_nCurrent, 0);
    EXPECT_EQ(p.m_Scan[1].m_nCenterCurrent, 0);
    EXPECT_EQ(p.m_Channel.m_Channels.GetSize(), 0);
    EXPECT_EQ(p.m_nMaxFPS, 30);
    EXPECT_EQ(p.m_nCamSync, 1);
    // Initialize goes further than SetDeviceDefault: it gives a new ID and sets the hardware type
    // back to the frame grabber.
    ASSERT_EQ(p.Initialize(), 1);
    EXPECT_NE(p.m_ID, id);
    EXPECT_EQ(p.m_nHWType, LQACQ_HW_FRAMEGRABBER);
}

} // namespace
