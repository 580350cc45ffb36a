#pragma once
// One image-file format: its codec id, Qt format name, file extensions and the description file dialogs
// show. The built-in formats go through Qt's image I/O; a format implemented in another library derives
// and takes over the image and layer operations (the layers, the annotation manager and the display
// settings are passed through untouched, so this library needs none of their types).

#include <lqcodec/lqcodec_export.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>
#include <win32/Types.h>

#include <QImage>

class CLQArchiveElement;
class CLQDisplayProperty;
class CLQGraphicObjectManager;
class CLQImage;
class CLQLayer;

using CLQLayerArray = CArray<CLQLayer*, CLQLayer*>;

// Codec ids of FindCodec; 0 is no codec.
enum LQCodecID
{
    LQCODEC_NONE = 0,
    LQCODEC_BMP = 1,
    LQCODEC_GIF = 2,
    LQCODEC_JPEG = 3,
    LQCODEC_PNG = 4,
    LQCODEC_TIFF = 5,
    // The program's own layered format.
    LQCODEC_QVI = 101,
};

class LQCODEC_EXPORT CLQCodecFilter
{
public:
    // extensions: "*.jpg;*.jpeg", the first one the extension a saved file gets.
    CLQCodecFilter(const char* format, const char* extensions, const char* description,
                   int codecID = LQCODEC_NONE);
    virtual ~CLQCodecFilter();
    CLQCodecFilter(const CLQCodecFilter&) = delete;
    CLQCodecFilter& operator=(const CLQCodecFilter&) = delete;

    int GetCodecID() const { return m_nCodecID; }
    CString GetFormat() const { return m_strFormat; }
    CString GetExtensions() const { return m_strExtensions; }
    // "*.jpg" of "*.jpg;*.jpeg" without the star: ".jpg".
    CString GetDefaultExtension() const;
    CString GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    // "<description> (<extensions>)|<extensions>|", one entry of a file dialog's filter text.
    CString GetFilterString() const;

    // Whether this system can read or write the format (GIF is read only with Qt).
    virtual BOOL CanRead() const;
    virtual BOOL CanWrite() const;
    // The path ends in one of the extensions (any case).
    BOOL IsMatch(const CString& path) const;

    // The image of the file; FALSE, image unchanged, when it is not a readable file of this format.
    virtual BOOL Load(const CString& path, QImage& image) const;
    // Writes the image in this format; a file already there is replaced only when the new one is
    // complete. FALSE when the format cannot be written or the write fails.
    virtual BOOL Save(const CString& path, const QImage& image) const;

    // The first image of a file: 1 on success, 0 (image unchanged) otherwise. A plain format fills no
    // manager and no display settings.
    virtual int ReadImage(const CString& path, CLQImage& image, CLQGraphicObjectManager* manager,
                          CLQDisplayProperty* property);
    // 1 when the file was written whole; the old file stays on any failure.
    virtual int SaveImage(const CString& path, const CLQImage& image, CLQGraphicObjectManager* manager,
                          CLQDisplayProperty* property);
    // Layers kept in an archive element (new layers appended, the caller owns them): 1 on success, 0
    // otherwise with nothing appended. Plain formats keep no layers: 0.
    virtual int ReadLayers(CLQArchiveElement* element, CLQLayerArray& layers,
                           CLQGraphicObjectManager* manager, CLQDisplayProperty* property);
    virtual int SaveLayers(CLQArchiveElement* element, const CLQLayerArray& layers,
                           CLQGraphicObjectManager* manager, CLQDisplayProperty* property);

private:
    int m_nCodecID;
    CString m_strFormat;
    CString m_strExtensions;
    CString m_strDescription;
};
