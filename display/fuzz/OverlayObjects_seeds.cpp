// Writes archives holding overlay objects of the four point-list kinds (finished and under creation,
// nested, with their styles) and dimension records into the folder given; then overlay files of small
// managers that together hold a shape of every kind and every annotation kind nested in one, and the
// private clipboard payloads copies of those managers' objects make. Each file goes once to every reader
// of the target.

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMDataArray.h>
#include <lqdisplay/CLQGraphicObjectImage.h>
#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectPoint.h>
#include <lqdisplay/CLQGraphicObjectPolygon.h>
#include <lqdisplay/CLQGraphicObjectPolyline.h>
#include <lqdisplay/CLQGraphicObjectTextBox.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqbase/CLQClipboard.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/FuzzSupport.h>

#include <win32/Clipboard.h>

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

int writePointKinds(const std::string& dir)
{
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
}

// A 2 x 2 top-down 8-bit packed DIB with two colours.
std::vector<BYTE> smallDib()
{
    std::vector<BYTE> dib(sizeof(BITMAPINFOHEADER) + 2 * 4 + 2 * 4);
    const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 2, -2, 1, 8, BI_RGB, 0, 0, 0, 2, 0};
    std::memcpy(dib.data(), &header, sizeof header);
    const BYTE rest[] = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0};
    std::memcpy(dib.data() + sizeof header, rest, sizeof rest);
    return dib;
}

// Clicks at distinct points until the shape finishes (at most 8).
void click(CLQGraphicObjectBase* object, LQPointF origin)
{
    const LQPointF steps[] = {{0, 0}, {40, 0}, {40, 24}, {10, 30}, {0, 20}, {20, 10}, {30, 30}, {5, 5}};
    for (const LQPointF& s : steps) {
        if (object->IsFinished())
            break;
        object->AddPoint(LQPointF(origin.X + s.X, origin.Y + s.Y));
    }
    if (!object->IsFinished())
        object->OnRButtonDown(0, origin); // the open-ended kinds end with the right button
}

// Every input costs its bytes, so the kinds are spread over several small managers: part `part` of
// `parts` holds every parts-th shape kind and annotation kind, the text box the first, the image the second;
// every object selected.
void fillManager(CLQGraphicObjectManager& manager, std::size_t part, std::size_t parts)
{
    const GUID clicked[] = {LQGUID_GRAPHIC_POINT,     LQGUID_GRAPHIC_LINE,        LQGUID_GRAPHIC_BOX,
                            LQGUID_GRAPHIC_RECTANGLE, LQGUID_GRAPHIC_RECTANGLEEX, LQGUID_GRAPHIC_ELLIPSE,
                            LQGUID_GRAPHIC_CIRCLE,    LQGUID_GRAPHIC_CIRCLEEX,    LQGUID_GRAPHIC_SLOT,
                            LQGUID_GRAPHIC_POLYLINE,  LQGUID_GRAPHIC_POLYGON,     LQGUID_GRAPHIC_ARC};
    float y = 0.0f;
    std::vector<CLQGraphicObjectBase*> shapes;
    for (std::size_t k = part; k < std::size(clicked); k += parts) {
        CLQGraphicObjectBase* shape = manager.CreateObject(clicked[k]);
        if (!shape)
            continue;
        click(shape, LQPointF(10.0f, y += 50.0f));
        if (!shape->IsFinished()) {
            delete shape;
            continue;
        }
        shape->PrepareDrawPath();
        manager.AddObject(shape);
        shapes.push_back(shape);
    }
    auto* box = part == 0
                    ? dynamic_cast<CLQGraphicObjectTextBox*>(manager.CreateObject(LQGUID_GRAPHIC_TEXTBOX))
                    : nullptr;
    if (box) {
        CString text("text\nbox");
        box->SetText(text);
        for (const LQPointF& p : {LQPointF(0, 0), LQPointF(60, 0), LQPointF(60, 30), LQPointF(0, 30)})
            box->AddPoint_Manual(p);
        box->SetFinished(1);
        manager.AddObject(box);
    }
    auto* image = part == 1 ? dynamic_cast<CLQGraphicObjectImage*>(manager.CreateObject(LQGUID_GRAPHIC_IMAGE))
                            : nullptr;
    if (image) {
        const std::vector<BYTE> dib = smallDib();
        image->SetImage(dib.data(), dib.size());
        for (const LQPointF& p : {LQPointF(70, 0), LQPointF(72, 0), LQPointF(72, 2), LQPointF(70, 2)})
            image->AddPoint_Manual(p);
        image->SetFinished(1);
        manager.AddObject(image);
    }
    struct Annotation
    {
        GUID kind;
        LQDIMStyle style;
    };
    const Annotation annotations[] = {
        {LQGUID_DIM_LINE, LQDIM_LABEL_POINT},
        {LQGUID_DIM_LINE, LQDIM_LABEL_CENTER},
        {LQGUID_DIM_LENGTH, LQDIM_LENGTH_ALIGNED},
        {LQGUID_DIM_LENGTH, LQDIM_LENGTH_FIRST_SIDE},
        {LQGUID_DIM_TEXT, LQDIM_TEXT_LINE},
        {LQGUID_DIM_TEXT, LQDIM_TEXT_ARC_START},
        {LQGUID_DIM_ANGLE, LQDIM_ARC_ANGLE},
        {LQGUID_DIM_RADIUS, LQDIM_RADIUS_OUTSIDE},
        {LQGUID_DIM_RADIUS, LQDIM_SEMIAXIS_A},
        {LQGUID_DIM_DIAMETER, LQDIM_DIAMETER},
        {LQGUID_DIM_DIAMETER, LQDIM_AXIS_B},
        {LQGUID_DIM_CIRCULARITY, LQDIM_CIRCULARITY},
        {LQGUID_DIM_STRAIGHTNESS, LQDIM_STRAIGHTNESS_PLUS},
    };
    CLQStringArray infos;
    infos.Add(CString("R = 12.5"));
    // Each annotation kind of this part once, on the first of the shapes that takes it.
    for (std::size_t k = part; k < std::size(annotations); k += parts) {
        CLQDIMBaseData data(annotations[k].style, LQSizeF(20.0f, 4.0f), -45.0f);
        data.SetInfos(infos);
        data.SetPivotShow(1);
        for (CLQGraphicObjectBase* shape : shapes)
            if (manager.CreateDIMObject(shape, annotations[k].kind, data))
                break;
    }
    CLQGUIDArray ids;
    for (int i = 0; i < manager.GetObjectCount(1); ++i)
        ids.Add(manager.GetObject(i)->GetID());
    manager.SelectObjects(ids);
}

int writeManager(const std::string& dir, std::size_t part, std::size_t parts)
{
    CLQGraphicObjectManager manager;
    fillManager(manager, part, parts);
    const std::string suffix = "-" + std::to_string(part) + ".dat";
    int failed = manager.Write(CString((dir + "/manager" + suffix).c_str())) ? 0 : 1;
    // The copy's payload, as it stands on the clipboard.
    void* data = nullptr;
    UINT size = 0;
    CLQClipboard clipboard;
    if (manager.CopyToClipboard() &&
        clipboard.GetUserData(RegisterClipboardFormatA("LQ Graphic Manager"), data, size)) {
        std::FILE* fp = std::fopen((dir + "/paste" + suffix).c_str(), "wb");
        failed |= !fp || std::fwrite(data, 1, size, fp) != size;
        if (fp)
            std::fclose(fp);
    } else {
        failed = 1;
    }
    manager.RemoveAll();
    return failed;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        constexpr std::size_t kParts = 6;
        int failed = writePointKinds(dir);
        std::vector<std::string> names{"overlay.dat"};
        for (std::size_t part = 0; part < kParts; ++part) {
            failed |= writeManager(dir, part, kParts);
            names.push_back("manager-" + std::to_string(part) + ".dat");
            names.push_back("paste-" + std::to_string(part) + ".dat");
        }
        // The target's first byte picks one of its seven readers: each file once per reader.
        for (const std::string& name : names) {
            const std::string path = dir + "/" + name;
            const std::string bytes = lqfuzz::ReadFile(path);
            for (std::size_t reader = 0; reader < 7; ++reader)
                lqfuzz::WriteReaderSeed(path, reader, bytes);
            std::remove(path.c_str());
        }
        return failed;
    });
}
