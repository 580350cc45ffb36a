// Writes the column layouts a report control saves: its first layout, a changed one, and one of a
// control with a column fewer.

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportControl.h>

#include <testsupport/FuzzSupport.h>

#include <QApplication>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The platform variable has to be set before this line, because Qt picks its platform plugin
    // while constructing the application, and the controls below need the application to exist.
    QApplication app(argc, argv);
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        const auto write = [&dir](const LQUiReportControl& control, const char* name) {
            const std::vector<BYTE> state = control.SaveState();
            lqfuzz::WriteFile(dir + "/" + name, state.data(), state.size());
        };
        LQUiReportControl control;
        // Widths 50 to 53 differ per column, so a width saved for the wrong column shows in the
        // bytes.
        for (int i = 0; i < 4; ++i)
            control.AddColumn(new LQUiReportColumn(i, "column", 50 + i));
        write(control, "first.state");
        control.GetColumns()->ChangeColumnOrder(0, control.GetColumns()->GetAt(3));
        control.GetColumns()->GetAt(1)->SetVisible(FALSE);
        control.GetColumns()->GetAt(2)->SetAlignment(DT_CENTER);
        write(control, "changed.state");
        // These columns are made with 0, 2 and 4, while the fuzz target's control uses 0 to 3, so
        // this layout differs in both column count and numbering.
        LQUiReportControl fewer;
        for (int i = 0; i < 3; ++i)
            fewer.AddColumn(new LQUiReportColumn(i * 2, "column", 40));
        write(fewer, "fewer.state");
        return 0;
    });
}
