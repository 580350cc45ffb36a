#pragma once
// The codec library: the built-in BMP, GIF, JPEG, PNG and TIFF filters, the filters registered for the
// file dialogs in order (formats of other libraries among them), the dialogs and their texts, and the
// reading and saving of images and layers by codec id.

#include <lqcodec/lqcodec_export.h>

#include <lqcodec/CLQCodecFileDialog.h>
#include <lqcodec/CLQCodecFilter.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <memory>
#include <vector>

class LQCODEC_EXPORT CLQCodecLibrary
{
public:
    CLQCodecLibrary();
    ~CLQCodecLibrary();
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
    // The codec id of the first registered filter whose extension the path has; LQCODEC_NONE when none.
    int FindCodec(const CString& path) const;
    // That filter itself; null when none.
    CLQCodecFilter* FindFilter(const CString& path) const;
    // The registered filter of a codec id; null when none is registered.
    CLQCodecFilter* GetCodecFilter(int codec) const;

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

    // By codec id (a registered one): 1 on success, 0 for an unknown codec or any failure, the targets
    // unchanged then. The last three read arguments are the callers' read options (0, -1, -1); these
    // formats take none. Saves replace an existing file only once the new one is whole.
    int Read(int codec, const CString& path, CLQImage& image, CLQGraphicObjectManager* manager,
             CLQDisplayProperty* property, int option = 0, int first = -1, int last = -1);
    int Save(int codec, const CString& path, const CLQImage& image, CLQGraphicObjectManager* manager,
             CLQDisplayProperty* property);
    // Layers in an archive element, for layered formats only: read appends the layers (the caller owns
    // them); save writes the layers in order.
    int Read(int codec, CLQArchiveElement* element, CLQLayerArray& layers, CLQGraphicObjectManager* manager,
             CLQDisplayProperty* property, int option = 0, int first = -1, int last = -1);
    int Save(int codec, CLQArchiveElement* element, const CLQLayerArray& layers,
             CLQGraphicObjectManager* manager, CLQDisplayProperty* property);

    // The library's dialog of a kind (LQCODEC_DIALOG_OPEN, _SAVE, _SAVE_AS), prepared with the library's
    // title and filter text for that kind; it lives as long as the library. Null for another kind.
    CLQCodecFileDialog* GetFileDialog(int kind);
    // Key below HKEY_CURRENT_USER under which the dialogs remember their last filter.
    void SetDialogRootKey(const CString& key) { m_strDialogRootKey = key; }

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
    CString m_strDialogRootKey;
    std::unique_ptr<CLQCodecFileDialog> m_dialogs[3];
};
