// Writes an archive holding one calibration object of every kind (finished, and a ring under creation)
// into the folder given, once for each reader of the target.

#include <lquimanager/CLQCalibrationObjectAOICircle.h>
#include <lquimanager/CLQCalibrationObjectCircle.h>
#include <lquimanager/CLQCalibrationObjectEllipse.h>
#include <lquimanager/CLQCalibrationObjectLine.h>
#include <lquimanager/CLQCalibrationObjectLines.h>
#include <lquimanager/CLQCalibrationObjectPoint.h>
#include <lquimanager/CLQCalibrationObjectRectangle.h>
#include <lquimanager/CLQCalibrationObjectRectangles.h>
#include <lquimanager/CLQScaleBarObject.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/FuzzSupport.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Adds the points in the order given and marks the object finished only after the last one.
void addPoints(CLQGraphicObjectBase& object, std::initializer_list<LQPointF> points)
{
    for (const LQPointF& p : points)
        object.AddPoint_Manual(p);
    object.SetFinished(1);
}

// Returns 0 when the archive was written and 1 when not, ready to serve as the exit code.
int writeObjects(const std::string& dir)
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Calibration Objects");
    CLQCalibrationObjectPoint point;
    addPoints(point, {{5, 6}});
    CLQCalibrationObjectLine line;
    addPoints(line, {{10, 20}, {50, 20}});
    CLQCalibrationObjectLines lines;
    addPoints(lines, {{0, 0}, {10, 0}, {10, 10}});
    CLQCalibrationObjectRectangles rectangles;
    addPoints(rectangles, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    CLQCalibrationObjectCircle circle;
    // All three points lie 10 from the origin, so exactly one circle passes through them: centre
    // 0,0 and radius 10.
    addPoints(circle, {{10, 0}, {0, 10}, {-10, 0}});
    CLQCalibrationObjectEllipse ellipse;
    // The points are the ends of a horizontal axis 40 long, then the four corners of the 40x20 box
    // around it.
    addPoints(ellipse, {{20, 0}, {-20, 0}, {20, -10}, {-20, -10}, {-20, 10}, {20, 10}});
    CLQCalibrationObjectRectangle rectangle;
    addPoints(rectangle, {{0, 0}, {30, 0}, {30, 20}, {0, 20}});
    CLQCalibrationObjectAOICircle ring;
    // The ring is built through AddPoint and a handle move instead of the helper. Its second point
    // lies 100 to the right of the first, the same distance as the handle's offset.
    ring.SetUseDefinedLength(1);
    ring.AddPoint(LQPointF(100, 100));
    ring.MoveControlHandleOffset(1, LQPointF(100, 0));
    ring.AddPoint(LQPointF(200, 100));
    // Stops after one point, so the archive also holds an object still being created.
    CLQCalibrationObjectAOICircle creating;
    creating.AddPoint(LQPointF(10, 10));
    CLQScaleBarObject bar;
    addPoints(bar, {{10, 10}, {110, 10}, {110, 30}, {10, 30}});
    CString label("100 um");
    bar.SetText(label);
    CLQGraphicObjectBase* objects[] = {&point,   &line,      &lines, &rectangles, &circle,
                                       &ellipse, &rectangle, &ring,  &creating,   &bar};
    // All ten objects go under the same element name, so each reader also meets elements written
    // by the other kinds.
    for (CLQGraphicObjectBase* object : objects)
        object->Write(root->AddChild("Object"));
    return archive.Write((dir + "/objects.dat").c_str()) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The application exists before any graphic object is made, and the offscreen platform is set
    // before the application.
    QApplication app(argc, argv);
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        const int failed = writeObjects(dir);
        const std::string path = dir + "/objects.dat";
        const std::string bytes = lqfuzz::ReadFile(path);
        // The same bytes are written for readers 0 to 8. The count has to match kReaders in the
        // fuzz target, or a reader is left without a seed.
        for (std::size_t reader = 0; reader < 9; ++reader)
            lqfuzz::WriteReaderSeed(path, reader, bytes);
        // The plain archive has no reader byte in front, so it must not stay among the seeds; its
        // bytes were read above.
        std::remove(path.c_str());
        return failed;
    });
}
