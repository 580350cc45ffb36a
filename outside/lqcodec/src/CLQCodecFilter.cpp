/*
 * Implements an image format on top of Qt's image I/O, from matching a path by its extension to
 * reading and writing the file. ReadImage and SaveImage convert between CLQImage and QImage and go
 * through the virtual Load and Save, so a class that overrides those two changes both routes.
 * Results are built in local objects and handed over at the end, which keeps the caller's image
 * unchanged on failure. Bitmaps are checked for completeness before Qt decodes them.
 */
#include <lqcodec/CLQCodecFilter.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQImageQt.h>

#include <gdi/BitmapFile.h>

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <algorithm>

namespace {

// Pixels a read may allocate, in megabytes: the largest bitmap the display can hold, so a header that
// promises more fails before anything is allocated.
constexpr int kReadAllocationLimitMB = 1024;

// The comparison is exact, so a filter's format must be spelled the way Qt lists it, in lower
// case, such as "jpeg".
bool listed(const QList<QByteArray>& formats, const CString& format)
{
    return std::find(formats.begin(), formats.end(), QByteArray(format.GetString())) != formats.end();
}

QString qPath(const CString& path) { return QString::fromUtf8(path.GetString(), path.GetLength()); }

// Qt reads a bitmap cut short as a whole one, filling the missing rows; an uncompressed bitmap must hold
// every row its header promises. Run-length bitmaps are left to Qt.
bool bitmapHoldsItsRows(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (CheckBitmapBytes(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        return true;
    // The file header takes 14 bytes and the compression field lies 16 bytes into the info header
    // after it, so at byte 30.
    constexpr int kFileHeader = 14, kCompression = kFileHeader + 16;
    // The size is tested first, which keeps the at() calls here and below in range.
    if (bytes.size() < kCompression + 4 || bytes.at(0) != 'B' || bytes.at(1) != 'M')
        return false;
    const auto compression = static_cast<unsigned char>(bytes.at(kCompression));
    constexpr unsigned char kRle8 = 1, kRle4 = 2;
    return compression == kRle8 || compression == kRle4;
}

} // namespace

CLQCodecFilter::CLQCodecFilter(const char* format, const char* extensions, const char* description,
                               int codecID)
    : m_nCodecID(codecID), m_strFormat(format), m_strExtensions(extensions), m_strDescription(description)
{
}

CLQCodecFilter::~CLQCodecFilter() = default;

CString CLQCodecFilter::GetDefaultExtension() const
{
    // "*.jpg;*.jpeg" is cut at the first semicolon to "*.jpg" and then loses its star; a pattern
    // without a star is returned as it is.
    const QString first = qPath(m_strExtensions).section(';', 0, 0);
    const QString suffix = first.startsWith('*') ? first.mid(1) : first;
    return CString(suffix.toUtf8().constData());
}

CString CLQCodecFilter::GetFilterString() const
{
    return m_strDescription + " (" + m_strExtensions + ")|" + m_strExtensions + "|";
}

// The answer depends on the Qt image plugins installed where the program runs, not on the codec
// id.
BOOL CLQCodecFilter::CanRead() const { return listed(QImageReader::supportedImageFormats(), m_strFormat); }

BOOL CLQCodecFilter::CanWrite() const { return listed(QImageWriter::supportedImageFormats(), m_strFormat); }

BOOL CLQCodecFilter::IsMatch(const CString& path) const
{
    const QString file = qPath(path);
    for (const QString& pattern : qPath(m_strExtensions).split(';', Qt::SkipEmptyParts)) {
        const QString suffix = pattern.startsWith('*') ? pattern.mid(1) : pattern;
        // The path must be longer than the suffix: ".png" alone has the same four characters and
        // names no file.
        if (!suffix.isEmpty() && file.endsWith(suffix, Qt::CaseInsensitive) && file.size() > suffix.size())
            return TRUE;
    }
    return FALSE;
}

BOOL CLQCodecFilter::Load(const CString& path, QImage& image) const
{
    // The format is fixed: a file of another format under this name is not this filter's to read.
    QImageReader reader(qPath(path), QByteArray(m_strFormat.GetString()));
    reader.setDecideFormatFromContent(false);
    // The limit is a static setting of QImageReader, so this call changes it for every reader in
    // the process.
    reader.setAllocationLimit(kReadAllocationLimitMB);
    // This goes by codec id, not by format name; a bitmap filter built with the default id would
    // skip the check.
    if (m_nCodecID == LQCODEC_BMP && !bitmapHoldsItsRows(qPath(path)))
        return FALSE;
    QImage read;
    if (!reader.read(&read))
        return FALSE;
    image = read;
    return TRUE;
}

BOOL CLQCodecFilter::Save(const CString& path, const QImage& image) const
{
    if (image.isNull() || !CanWrite())
        return FALSE;
    // QSaveFile writes to a temporary file and puts it in the target's place on commit, so until
    // then an existing file is untouched.
    QSaveFile file(qPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return FALSE;
    QImageWriter writer(&file, QByteArray(m_strFormat.GetString()));
    if (!writer.write(image)) {
        file.cancelWriting();
        return FALSE;
    }
    // Write errors that show up late are reported here, so the result of commit decides.
    return file.commit() ? TRUE : FALSE;
}

int CLQCodecFilter::ReadImage(const CString& path, CLQImage& image, CLQGraphicObjectManager*,
                              CLQDisplayProperty*)
{
    QImage picture;
    CLQImage read;
    // The tests run in this order because each needs the result of the one before.
    if (!Load(path, picture) || !LQF_QImageToImage(picture, read) || !read.IsCreated())
        return 0;
    image.Swap(read); // a frame-sized copy less
    return 1;
}

int CLQCodecFilter::SaveImage(const CString& path, const CLQImage& image, CLQGraphicObjectManager*,
                              CLQDisplayProperty*)
{
    const QImage picture = LQF_ImageToQImage(image);
    return Save(path, picture) ? 1 : 0;
}

// The array is left alone, and 0 is also what CLQCodecLibrary::Read returns for an unknown codec,
// so callers cannot tell the two apart.
int CLQCodecFilter::ReadLayers(CLQArchiveElement*, CLQLayerArray&, CLQGraphicObjectManager*,
                               CLQDisplayProperty*)
{
    return 0;
}

int CLQCodecFilter::SaveLayers(CLQArchiveElement*, const CLQLayerArray&, CLQGraphicObjectManager*,
                               CLQDisplayProperty*)
{
    return 0;
}
