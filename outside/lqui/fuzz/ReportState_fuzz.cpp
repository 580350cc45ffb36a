// Reads arbitrary bytes as a report control's column layout; whatever a load accepts must save as a
// layout that reads back.

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportControl.h>

#include <QApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static LQUiReportControl* control = [] {
        auto* made = new LQUiReportControl;
        for (int i = 0; i < 4; ++i)
            made->AddColumn(new LQUiReportColumn(i, "column", 50));
        return made;
    }();
    const std::vector<BYTE> state(data, data + size);
    if (control->LoadState(state) && !LQUiReportControl::ParseState(control->SaveState(), nullptr))
        std::abort();
    return 0;
}
