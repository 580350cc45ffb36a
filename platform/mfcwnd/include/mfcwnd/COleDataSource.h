#pragma once
// Data offered to the clipboard or a drag: text only (CF_TEXT travels as "text/plain", UTF-8).

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfc/CString.h>

#include <win32/Types.h>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

class MFCWNDLAYER_EXPORT COleDataSource
{
public:
    // Stands for the drag loop (tests, hosts without a desktop): gets the data and the allowed effects,
    // returns the effect the drop ended with.
    using DragHook = std::function<DWORD(const COleDataSource& data, DWORD allowedEffects)>;

    COleDataSource() = default;
    virtual ~COleDataSource() = default;
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    void CacheText(const CString& text) { m_text = text; }
    // Only CF_TEXT is ever offered.
    BOOL HasFormat(UINT format) const;
    CString GetText() const { return m_text.value_or(CString()); }
    // A new MIME copy of the data, owned by the caller.
    QMimeData* CreateMimeData() const;
    // Copies the data onto the desktop clipboard; FALSE without a GUI application.
    BOOL SetClipboard();
    // Runs the drag loop from source with the DROPEFFECT_ bits allowed; the effect it ended with,
    // DROPEFFECT_NONE when it was cancelled.
    DWORD DoDragDrop(DWORD allowedEffects, QWidget* source);
    // The previous hook; an empty hook runs real drags again.
    static DragHook SetDragHook(DragHook hook);

private:
    std::optional<CString> m_text;
};
