#pragma once
// The codec library: the built-in BMP, GIF, JPEG, PNG and TIFF filters, the filters registered for the
// file dialogs in order, and the dialogs' texts.

#include <lqcodec/lqcodec_export.h>

#include <lqcodec/CLQCodecFilter.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <vector>

class LQCODEC_EXPORT CLQCodecLibrary
{
public:
    CLQCodecLibrary();
    CLQCodecLibrary(const CLQCodecLibrary&) = delete;
    CLQCodecLibrary& operator=(const CLQCodecLibrary&) = delete;

    // The library's filters; they live as long as the library.
    CLQCodecFilter* GetBMPFilter() { return &m_bmp; }
    CLQCodecFilter* GetGIFFilter() { return &m_gif; }
    CLQCodecFilter* GetJPEGFilter() { return &m_jpeg; }
    CLQCodecFilter* GetPNGFilter() { return &m_png; }
    CLQCodecFilter* GetTIFFFilter() { return &m_tiff; }

    // Registers a filter (not owned) for the dialogs; its index, or -1 for null or one registered already.
    int AddCodec(CLQCodecFilter* filter);
    int GetCodecCount() const { return static_cast<int>(m_codecs.size()); }
    // Null outside the list.
    CLQCodecFilter* GetCodec(int index) const;
    // The first registered filter whose extension the path has; null when none.
    CLQCodecFilter* FindCodec(const CString& path) const;

    void SetAllFileInfo(const CString& text) { m_strAllFileInfo = text; }
    CString GetAllFileInfo() const { return m_strAllFileInfo; }
    void SetOpenTitle(const CString& text) { m_strOpenTitle = text; }
    CString GetOpenTitle() const { return m_strOpenTitle; }
    void SetSaveTitle(const CString& text) { m_strSaveTitle = text; }
    CString GetSaveTitle() const { return m_strSaveTitle; }
    void SetSaveAsTitle(const CString& text) { m_strSaveAsTitle = text; }
    CString GetSaveAsTitle() const { return m_strSaveAsTitle; }

    // The open dialog's filter text: every readable registered format together under the all-files
    // text, then each one, ended by "|".
    CString GetOpenFilter() const;
    // The save dialog's: each writable registered format, ended by "|".
    CString GetSaveFilter() const;

    // Through the registered filter of the path's extension; FALSE when none matches or it fails.
    BOOL Load(const CString& path, QImage& image) const;
    BOOL Save(const CString& path, const QImage& image) const;

private:
    CLQCodecFilter m_bmp;
    CLQCodecFilter m_gif;
    CLQCodecFilter m_jpeg;
    CLQCodecFilter m_png;
    CLQCodecFilter m_tiff;
    std::vector<CLQCodecFilter*> m_codecs;
    CString m_strAllFileInfo;
    CString m_strOpenTitle;
    CString m_strSaveTitle;
    CString m_strSaveAsTitle;
};
