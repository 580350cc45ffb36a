// Writes grid lists as a grid saves them (both separators, awkward texts) and the commas and line feeds
// that once made a load take minutes (smaller here: the target is about parsing, the tests about size).

#include <lquiex/CLQGridCtrl.h>

#include <testsupport/FuzzSupport.h>

#include <QApplication>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        CLQGridCtrl small(3, 3, 1, 1);
        small.SetItemText(0, 1, "a;b");
        small.SetItemText(1, 2, "say \"hi\"\nthere");
        small.SetItemText(2, 1, "1,5");
        int failed = 0;
        failed += small.Save((dir + "/small-semicolon.csv").c_str(), ';') ? 0 : 1;
        failed += small.Save((dir + "/small-comma.csv").c_str(), ',') ? 0 : 1;
        const std::string commas = std::string(24, ',') + std::string(24, '\n');
        lqfuzz::WriteFile(dir + "/commas-and-line-feeds.csv", commas.data(), commas.size());
        return failed;
    });
}
