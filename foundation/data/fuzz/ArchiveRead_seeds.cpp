// Writes a few archives of the kinds the system stores into the folder given, as a seed corpus.

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <string>

// Builds four small trees in memory, from no root at all to nested children and a bitmap, and
// writes each to its own file. Every tree has its own manager, so nothing carries over between
// files. The results of the four writes are summed, and the exit code is 0 only when the sum is 4.
int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int written = 0;
        auto save = [&](const CLQArchiveManager& m, const char* name) {
            written += m.Write((dir + "/" + name).c_str());
        };

        CLQArchiveManager empty;
        // No roots: Read returns 0 here as it does on failure, so only GetReadStatus() tells the
        // two apart.
        save(empty, "empty.pff");

        CLQArchiveManager one;
        one.AddRootElement("Root")->AddAttribute(CLQDataCell(5), "A");
        save(one, "root.pff");

        CLQArchiveManager settings;
        CLQArchiveElement* root = settings.AddRootElement("Settings");
        root->AddAttribute(CLQDataCell(CString("File Header")), "File Header");
        root->AddAttribute(CLQDataCell(2.5), "Scale");
        root->AddAttribute(CLQDataCell(LQRectF(1.f, 2.f, 3.f, 4.f)), "Area");
        root->AddAttribute(CLQDataCell(CLQDMS(1, 2, 3)), "Angle");
        root->AddAttribute(CLQDataCell(GUID{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}}), "Id");
        CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
        root->AddAttribute(CLQDataCell(pen), "Pen");
        LQPointFArray points;
        points.Add(LQPointF(1.5f, 2.5f));
        points.Add(LQPointF(3.5f, 4.5f));
        root->AddAttribute(CLQDataCell(points), "Points");
        CLQArchiveElement* list = root->AddChild("Tools");
        for (int i = 0; i < 3; ++i)
            list->AddChild(std::to_string(i).c_str())->AddAttribute(CLQDataCell(i), "Index");
        save(settings, "settings.cfg");

        CLQArchiveManager image;
        BITMAPINFO info{};
        // Each 24-bit row takes 4 x 3 = 12 bytes, already a multiple of four, so rows carry no
        // padding.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        image.AddRootElement("Image")->AddAttribute(CLQDataCell(bitmap), "Bitmap");
        // The cell stores its own copy of the bitmap, so the handle can go before the save.
        DeleteObject(bitmap);
        save(image, "image.dat");

        return written == 4 ? 0 : 1;
    });
}
