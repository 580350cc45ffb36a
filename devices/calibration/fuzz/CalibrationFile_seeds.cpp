// Writes calibration files as the store writes them into the folder given: a store with two cameras (one
// with a reserved block and lens offsets), an image calibration record and a single group file.

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/FuzzSupport.h>

#include <string>

// Builds a store of two groups in memory, then writes it, its second group alone and an image
// record as three files. The lambda returns how many writes failed, 0 to 3.
int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int failed = 0;
        CLQCalibrationManager manager;
        CLQCalibrationGroup camera;
        camera.SetName("Camera");
        camera.SetOrientationRAD(0.01);
        camera.SetReserved({1, 2, 3, 4});
        for (int lens = 0; lens < 3; ++lens) {
            CLQCalibration calibration;
            calibration.SetMagnification(std::to_string(lens * 10).c_str());
            // Not recomputed yet: the next Add passes 1, so the scale is worked out once from both
            // lengths, here 100, 200 or 300 pixels for 1 mm and there 50 pixels (30, 40) for 5 um.
            calibration.Add(LQCU_MM,
                            CLQCalLength(LQPointD(0.0, 0.0), LQPointD(100.0 * (lens + 1), 0.0), 1.0, LQCU_MM),
                            0);
            calibration.Add(LQCU_MM, CLQCalLength(LQPointD(0.0, 0.0), LQPointD(30.0, 40.0), 5.0, LQCU_UM), 1);
            calibration.SetOffset(LQPointD(0.1 * lens, -0.05 * lens));
            // Add stores a copy, so the calibration must be complete by now; the last lens added
            // ends up active, the first stays base.
            camera.Add(calibration, 1);
        }
        manager.AddGroup(camera, 1);
        CLQCalibrationGroup other;
        other.SetName("Hardness");
        CLQCalibration direct;
        // A scale set directly, with no lengths behind it and X and Y different.
        direct.SetUPP(LQCU_INCH, CLQUPP(0.001, 0.002));
        other.Add(direct, 1);
        manager.AddGroup(other, 0);
        failed += manager.Write((dir + "/LQCalibration.ctf").c_str()) ? 0 : 1;
        failed += other.Write((dir + "/group.cgf").c_str()) ? 0 : 1;

        CLQImageCalibrationInfo image;
        // Index 1 needs the three-lens group; the other holds one calibration and would throw.
        image.m_calibration = manager.GetCalibrationGroup(0).GetCalibration(1);
        image.m_pixelBase = LQPointD(320.0, 240.0);
        image.m_unitBase = LQPointD(12.5, -3.25);
        CLQArchiveManager archive;
        image.Write(archive.AddRootElement("Calibration"));
        failed += archive.Write((dir + "/image.qvi").c_str()) ? 0 : 1;
        manager.RemoveAll();
        return failed;
    });
}
