// Writes the files a grid writes, each behind the byte of every reader: configuration files, an archive
// with grid elements and separated text, of an empty grid and of small grids with merges, hidden lines,
// bound cells and awkward texts.

#include <lquiex/CLQGridCtrl.h>

#include "GridReaders.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <testsupport/FuzzSupport.h>

#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        CLQGridCtrl empty;
        CLQGridCtrl small(3, 3, 1, 1);
        small.SetItemText(1, 1, "a;b");
        small.SetItemText(1, 2, "say \"hi\"\nthere");
        small.SetItemText(2, 1, "1,5");
        small.GetCell(2, 2)->SetMeasureOrder(3);
        CLQGridCtrl wide(4, 6, 1, 2);
        wide.MergeCells(1, 2, 2, 4);
        wide.SetRowHeight(3, 0);
        wide.SetColumnWidth(5, 0);
        wide.SetHeaderSort(TRUE);
        CLQArchiveManager archive;
        std::vector<std::string> files;
        int n = 0;
        for (CLQGridCtrl* grid : {&empty, &small, &wide}) {
            const std::string base = dir + "/grid" + std::to_string(n++);
            if (!grid->SaveConfig((base + ".cfg").c_str()))
                return 1;
            grid->Save((base + ".txt").c_str(), ';');
            grid->Save((base + ".csv").c_str(), ',');
            grid->Write(archive.AddRootElement("Grid"));
            for (const char* ext : {".cfg", ".txt", ".csv"})
                files.push_back(base + ext);
        }
        if (archive.Write((dir + "/grids.arc").c_str()) <= 0)
            return 1;
        files.push_back(dir + "/grids.arc");
        for (const std::string& file : files)
            lqfuzz::SpreadOverReaders(file, kGridReaders);
        return 0;
    });
}
