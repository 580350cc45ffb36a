// Reads arbitrary bytes as a dragged task-panel item and as a dragged command; a record that parses
// must write back to the same bytes.

#include <lqui/LQUiTaskPanel.h>
#include <lqui/LQUiToolBar.h>

#include <QMimeData>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto item = LQUiTaskPanelDragItem::Decode(bytes); item && item->Encode() != bytes)
        std::abort();
    QMimeData mime;
    mime.setData(LQUI_COMMAND_MIMETYPE, bytes);
    UINT id = 0;
    CString caption;
    if (LQUiToolBar::ParseCommandMimeData(&mime, &id, &caption)) {
        QMimeData* written = LQUiToolBar::CreateCommandMimeData(id, caption);
        const bool same = written->data(LQUI_COMMAND_MIMETYPE) == bytes;
        delete written;
        if (!same)
            std::abort();
    }
    return 0;
}
