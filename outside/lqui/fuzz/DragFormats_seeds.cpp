// Writes dragged task-panel items and dragged commands as the kit layer writes them into the folder given.

#include <lqui/LQUiTaskPanel.h>
#include <lqui/LQUiToolBar.h>

#include <testsupport/FuzzSupport.h>

#include <QMimeData>

#include <memory>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        // Numbers the files and varies the fields: over the three captions the ids run from 0xE101
        // to 0xE103, the icons from -1 to 1 and the serials from 0 to 2.
        int n = 0;
        for (const char* caption : {"", "Open", "A much longer caption of a tool, with, commas"}) {
            LQUiTaskPanelDragItem item;
            item.id = 0xE101 + static_cast<UINT>(n);
            item.icon = n - 1;
            item.caption = caption;
            item.tooltip = caption;
            item.serial = static_cast<DWORD>(n);
            const QByteArray bytes = item.Encode();
            lqfuzz::WriteFile(dir + "/item-" + std::to_string(n), bytes.constData(), bytes.size());
            // The caller owns the returned mime data, so the unique_ptr frees it on each pass.
            std::unique_ptr<QMimeData> command(LQUiToolBar::CreateCommandMimeData(item.id, caption));
            // Only the payload under this one format is written, since the fuzz target puts its
            // raw input under the same format before parsing.
            const QByteArray commandBytes = command->data(LQUI_COMMAND_MIMETYPE);
            lqfuzz::WriteFile(dir + "/command-" + std::to_string(n), commandBytes.constData(),
                              commandBytes.size());
            ++n;
        }
        return 0;
    });
}
