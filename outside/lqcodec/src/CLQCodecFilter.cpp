#include <lqcodec/CLQCodecFilter.h>

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <algorithm>

namespace {

bool listed(const QList<QByteArray>& formats, const CString& format)
{
    return std::find(formats.begin(), formats.end(), QByteArray(format.GetString())) != formats.end();
}

QString qPath(const CString& path) { return QString::fromUtf8(path.GetString(), path.GetLength()); }

} // namespace

CLQCodecFilter::CLQCodecFilter(const char* format, const char* extensions, const char* description)
    : m_strFormat(format), m_strExtensions(extensions), m_strDescription(description)
{
}

CString CLQCodecFilter::GetFilterString() const
{
    return m_strDescription + " (" + m_strExtensions + ")|" + m_strExtensions + "|";
}

BOOL CLQCodecFilter::CanRead() const { return listed(QImageReader::supportedImageFormats(), m_strFormat); }

BOOL CLQCodecFilter::CanWrite() const { return listed(QImageWriter::supportedImageFormats(), m_strFormat); }

BOOL CLQCodecFilter::IsMatch(const CString& path) const
{
    const QString file = qPath(path);
    for (const QString& pattern : qPath(m_strExtensions).split(';', Qt::SkipEmptyParts)) {
        const QString suffix = pattern.startsWith('*') ? pattern.mid(1) : pattern;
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
    QSaveFile file(qPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return FALSE;
    QImageWriter writer(&file, QByteArray(m_strFormat.GetString()));
    if (!writer.write(image)) {
        file.cancelWriting();
        return FALSE;
    }
    return file.commit() ? TRUE : FALSE;
}
