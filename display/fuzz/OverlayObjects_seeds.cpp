// Writes archives holding overlay objects of the four point-list kinds (finished and under creation,
// nested, with their styles) and dimension records into the folder given.

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMDataArray.h>
#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectPoint.h>
#include <lqdisplay/CLQGraphicObjectPolygon.h>
#include <lqdisplay/CLQGraphicObjectPolyline.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/FuzzSupport.h>

#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement("LQ Graphic Manager");
        CLQGraphicObjectPoint point;
        point.AddPoint(LQPointF(5.0f, 6.0f));
        CLQGraphicObjectLine line;
        line.AddPoint(LQPointF(10.0f, 10.0f));
        line.AddPoint(LQPointF(40.0f, 30.0f));
        line.AddNestedID(point.GetID());
        point.SetParentID(line.GetID());
        point.SetNestedIndex(0);
        CLQGraphicObjectPolyline polyline;
        for (const LQPointF& p : {LQPointF(0, 0), LQPointF(20, 0), LQPointF(20, 20)})
            polyline.AddPoint(p);
        polyline.OnRButtonDown(0, LQPointF(0, 20));
        CLQGraphicObjectPolygon polygon;
        polygon.AddPoint(LQPointF(1, 1));
        polygon.AddPoint(LQPointF(9, 1)); // still under creation
        CLQGraphicObjectBase* objects[] = {&point, &line, &polyline, &polygon};
        for (CLQGraphicObjectBase* object : objects)
            object->Write(root->AddChild("Object"));
        CLQDIMDataArray records;
        CLQDIMBaseData record(LQDIM_LENGTH_X, 40.0f, -135.0f);
        CLQStringArray infos;
        infos.Add(CString("L = 30.0"));
        record.SetInfos(infos);
        line.GetDIMData(record, CLQGUID());
        records.Add(record);
        records.Write(root->AddChild("DIM Data"));
        return archive.Write((dir + "/overlay.dat").c_str()) ? 0 : 1;
    });
}
