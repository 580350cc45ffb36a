#pragma once
// Data received from the clipboard or a drop: a copy of its text (CF_TEXT from "text/plain"), taken when
// attached, so it stays valid whatever becomes of the source.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfc/CString.h>

#include <win32/Types.h>

#include <optional>

class QMimeData;

class MFCWNDLAYER_EXPORT COleDataObject
{
public:
    COleDataObject() = default;
    // Takes the text of data (none when data is null or holds no text).
    void Attach(const QMimeData* data);
    // Takes the text the desktop clipboard holds; FALSE without a GUI application.
    BOOL AttachClipboard();
    void AttachText(const CString& text) { m_text = text; }
    void Release() { m_text.reset(); }
    BOOL IsDataAvailable(UINT format) const;
    // "" without text.
    CString GetText() const { return m_text.value_or(CString()); }

private:
    std::optional<CString> m_text;
};
