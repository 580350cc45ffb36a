#pragma once
// One image-file format: its Qt format name, its file extensions and the description file dialogs show.

#include <lqcodec/lqcodec_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <QImage>

class LQCODEC_EXPORT CLQCodecFilter
{
public:
    // extensions: "*.jpg;*.jpeg", the first one the extension a saved file gets.
    CLQCodecFilter(const char* format, const char* extensions, const char* description);

    CString GetFormat() const { return m_strFormat; }
    CString GetExtensions() const { return m_strExtensions; }
    CString GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    // "<description> (<extensions>)|<extensions>|", one entry of a file dialog's filter text.
    CString GetFilterString() const;

    // Whether this system can read or write the format (GIF is read only with Qt).
    BOOL CanRead() const;
    BOOL CanWrite() const;
    // The path ends in one of the extensions (any case).
    BOOL IsMatch(const CString& path) const;

    // The image of the file; FALSE, image unchanged, when it is not a readable file of this format.
    BOOL Load(const CString& path, QImage& image) const;
    // Writes the image in this format; a file already there is replaced only when the new one is
    // complete. FALSE when the format cannot be written or the write fails.
    BOOL Save(const CString& path, const QImage& image) const;

private:
    CString m_strFormat;
    CString m_strExtensions;
    CString m_strDescription;
};
