/*
 * Carries the Windows clipboard calls over to Qt's clipboard, turning format numbers into MIME
 * types and global memory blocks into QMimeData and back. A caller opens, reads or changes, then
 * closes; changes collect in a pending QMimeData that CloseClipboard gives to Qt in one step.
 * Blocks from GetClipboardData stay owned here until the clipboard is closed or emptied. The table
 * of registered names has a mutex, while the open flag, pending contents and block list have none
 * and belong to the Qt GUI thread.
 */
#include <win32/Clipboard.h>

#include <win32/LastError.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Registered ids run from 0xC000 to 0xFFFF; the limit of 0x4000 names in RegisterClipboardFormatA
// keeps them within 16 bits.
constexpr UINT kFirstRegistered = 0xC000;
const char* const kDibMime = "application/x-lq-dib";
// Qt's own name for an image held in QMimeData. Such an image is copied through imageData(), not
// as raw bytes.
const char* const kImageMime = "application/x-qt-image";

// Both containers grow together under the mutex and nothing is removed, so an id's index into
// names stays valid for the life of the process.
struct Registry
{
    std::mutex mutex;
    std::map<std::string, UINT> ids; // lower-case name -> id
    std::vector<std::string> names;  // index = id - 0xC000, spelling of the first registration
};
Registry& registry()
{
    // Never destroyed, so calls made while static objects are being torn down still find it.
    static auto* r = new Registry;
    return *r;
}

struct State
{
    bool open = false;
    // Null means nothing has changed since opening; an empty object means the clipboard was
    // emptied.
    std::unique_ptr<QMimeData> pending;
    std::vector<HGLOBAL> handedOut;
};
State& state()
{
    static auto* s = new State;
    return *s;
}

bool onGuiThread()
{
    // Qt allows its clipboard on the GUI thread only. qGuiApp is tested first because without an
    // application object there is no thread to compare with.
    return qGuiApp && QThread::currentThread() == qGuiApp->thread() && QGuiApplication::clipboard();
}

QString registeredName(UINT format)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // The lower bound has to be tested first, since the unsigned subtraction would wrap for a
    // smaller format.
    if (format < kFirstRegistered || format - kFirstRegistered >= r.names.size())
        return {};
    return QString::fromStdString(r.names[format - kFirstRegistered]);
}

QString mimeFor(UINT format)
{
    switch (format) {
    case CF_TEXT:
        return QStringLiteral("text/plain");
    case CF_DIB:
        return QString::fromLatin1(kDibMime);
    case CF_HDROP:
        return QStringLiteral("text/uri-list");
    default:
        break;
    }
    if (format >= kFirstRegistered) {
        const QString name = registeredName(format);
        if (name.isEmpty())
            return {};
        // The name travels and not the id, because another process may have given the same name a
        // different id. Percent-encoding keeps spaces and semicolons out of the MIME type: "My
        // Format" becomes "My%20Format".
        return QStringLiteral("application/x-lq-format;name=") +
               QString::fromLatin1(QUrl::toPercentEncoding(name));
    }
    return QStringLiteral("application/x-lq-cf%1").arg(format);
}

const QMimeData* source()
{
    State& s = state();
    // While open, pending changes hide Qt's contents, so a read after EmptyClipboard finds nothing
    // even though Qt still holds the old data.
    if (s.open && s.pending)
        return s.pending.get();
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

HGLOBAL blockFrom(const void* bytes, std::size_t size, std::size_t extraZeros = 0)
{
    // The zero-initialised block makes the extra bytes a ready terminator after the copied data.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size + extraZeros);
    if (!h)
        return nullptr;
    if (size) {
        void* p = GlobalLock(h);
        std::memcpy(p, bytes, size);
        GlobalUnlock(h);
    }
    return h;
}

// The paths of a DROPFILES block, every offset checked against the block's size.
bool parseDropFiles(const unsigned char* p, std::size_t size, std::vector<std::string>& paths)
{
    if (!p || size < sizeof(DROPFILES))
        return false;
    DWORD offset, wide;
    std::memcpy(&offset, p, 4);
    // The wide flag lies at byte 16, behind the offset, the drop point and the non-client flag.
    // memcpy avoids any demand on the alignment of p.
    std::memcpy(&wide, p + 16, 4);
    if (offset < sizeof(DROPFILES) || offset > size)
        return false;
    std::size_t pos = offset;
    if (!wide) {
        // An empty path ends the list, and so does the end of the block directly after a
        // terminated path.
        while (pos < size && p[pos] != 0) {
            const auto* start = p + pos;
            const void* end = std::memchr(start, 0, size - pos);
            if (!end)
                return false; // unterminated path
            const std::size_t len = static_cast<const unsigned char*>(end) - start;
            paths.emplace_back(reinterpret_cast<const char*>(start), len);
            pos += len + 1;
        }
        return true;
    }
    while (pos + 1 < size) {
        std::u16string path;
        for (;;) {
            // A path that reaches the end of the block without its zero makes the whole list
            // invalid.
            if (pos + 1 >= size)
                return false;
            char16_t c;
            std::memcpy(&c, p + pos, 2);
            pos += 2;
            if (c == 0)
                break;
            path.push_back(c);
        }
        if (path.empty())
            break;
        paths.push_back(QString::fromUtf16(path.data(), static_cast<qsizetype>(path.size())).toStdString());
    }
    return true;
}

std::vector<unsigned char> buildDropFiles(const std::vector<std::string>& paths)
{
    // The wide flag stays 0, so the paths are written as single bytes. One path "/a" adds its 2
    // characters, its own zero and the closing zero to the header.
    std::vector<unsigned char> out(sizeof(DROPFILES), 0);
    const DWORD offset = sizeof(DROPFILES);
    std::memcpy(out.data(), &offset, 4);
    for (const auto& path : paths) {
        out.insert(out.end(), path.begin(), path.end());
        out.push_back(0);
    }
    out.push_back(0);
    // An empty list still gets two zeros, so that it ends in a double zero like any other.
    if (paths.empty())
        out.push_back(0);
    return out;
}

// A bottom-up 32-bit BI_RGB packed DIB of an image another program put on the clipboard.
QByteArray dibFromImage(const QImage& image)
{
    // On a little-endian machine this format stores blue, green, red and a filler byte, the order
    // a 32-bit DIB uses. Four-byte pixels also meet the DIB rule that rows are a multiple of 4
    // bytes.
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    if (img.isNull())
        return {};
    const qint64 rowBytes = qint64(img.width()) * 4;
    const qint64 bits = rowBytes * img.height();
    // Keeps header plus pixels within a signed 32-bit size.
    if (bits > 0x7FFFFFFF - 40)
        return {};
    QByteArray out(40 + bits, '\0');
    auto put32 = [&](int at, quint32 v) { std::memcpy(out.data() + at, &v, 4); };
    auto put16 = [&](int at, quint16 v) { std::memcpy(out.data() + at, &v, 2); };
    put32(0, 40);
    put32(4, static_cast<quint32>(img.width()));
    // A positive height marks the rows as bottom-up. The compression field at byte 16 is left 0,
    // which is BI_RGB.
    put32(8, static_cast<quint32>(img.height()));
    put16(12, 1);
    put16(14, 32);
    put32(20, static_cast<quint32>(bits));
    // With 3 rows, image row 0 lands in the last DIB row and row 2 directly after the header.
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(out.data() + 40 + rowBytes * (img.height() - 1 - y), img.constScanLine(y), rowBytes);
    return out;
}

bool hasFormat(const QMimeData* md, UINT format)
{
    if (!md)
        return false;
    // An image in Qt's form counts too, because GetClipboardData converts it on request.
    if (format == CF_DIB)
        return md->hasFormat(QString::fromLatin1(kDibMime)) || md->hasImage();
    if (format == CF_HDROP) {
        if (!md->hasUrls())
            return false;
        // One local file is enough; a list of web links alone is not offered as files.
        const auto urls = md->urls();
        return std::any_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); });
    }
    if (format == CF_TEXT)
        return md->hasText();
    const QString mime = mimeFor(format);
    return !mime.isEmpty() && md->hasFormat(mime);
}

// Makes the pending contents on the first change after opening, starting from what is there now.
QMimeData* pendingForChange()
{
    State& s = state();
    if (s.pending)
        return s.pending.get();
    // Closing replaces Qt's whole contents, so formats not copied here would be lost when a caller
    // sets one format without emptying first.
    auto md = std::make_unique<QMimeData>();
    if (const QMimeData* cur = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard)) {
        if (cur->hasImage())
            md->setImageData(cur->imageData());
        for (const QString& f : cur->formats())
            if (f != QLatin1String(kImageMime))
                md->setData(f, cur->data(f));
    }
    s.pending = std::move(md);
    return s.pending.get();
}

// Every handle given out by GetClipboardData is invalid after this. Clearing the list prevents a
// second free.
void freeHandedOut()
{
    for (HGLOBAL h : state().handedOut)
        GlobalFree(h);
    state().handedOut.clear();
}

} // namespace

BOOL OpenClipboard(HWND)
{
    State& s = state();
    // A second opening fails whichever window asks, as the window argument is ignored.
    if (!onGuiThread() || s.open) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    s.open = true;
    return TRUE;
}

BOOL CloseClipboard()
{
    State& s = state();
    if (!s.open || !onGuiThread()) {
        SetLastError(ERROR_INVALID_FUNCTION);
        return FALSE;
    }
    freeHandedOut();
    // release() passes ownership to Qt and leaves pending null for the next opening. Without a
    // change, Qt's clipboard is not touched.
    if (s.pending)
        QGuiApplication::clipboard()->setMimeData(s.pending.release(), QClipboard::Clipboard);
    s.open = false;
    return TRUE;
}

BOOL EmptyClipboard()
{
    State& s = state();
    if (!s.open) {
        SetLastError(ERROR_INVALID_FUNCTION);
        return FALSE;
    }
    freeHandedOut();
    // Empty but not null, so closing clears the clipboard even if no data is set afterwards.
    s.pending = std::make_unique<QMimeData>();
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    if (!onGuiThread())
        return FALSE;
    return hasFormat(source(), format) ? TRUE : FALSE;
}

UINT RegisterClipboardFormatA(LPCSTR name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string key(name);
    // Folds ASCII letters only, independent of the locale; bytes from 0x80 up stay as they are.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // "HTML Format" and "html format" get the same id, and the first spelling is kept.
    if (auto it = r.ids.find(key); it != r.ids.end())
        return it->second;
    if (r.names.size() >= 0x4000) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    const UINT id = kFirstRegistered + static_cast<UINT>(r.names.size());
    r.names.emplace_back(name);
    r.ids.emplace(std::move(key), id);
    return id;
}

HANDLE GetClipboardData(UINT format)
{
    State& s = state();
    if (!s.open || !onGuiThread()) {
        SetLastError(ERROR_INVALID_FUNCTION);
        return nullptr;
    }
    const QMimeData* md = source();
    if (!hasFormat(md, format))
        return nullptr;
    HGLOBAL h = nullptr;
    if (format == CF_TEXT) {
        const QByteArray text = md->text().toUtf8();
        // The extra byte is the terminating zero: "abc" gives a block of at least 4 bytes.
        h = blockFrom(text.constData(), static_cast<std::size_t>(text.size()), 1);
    } else if (format == CF_HDROP) {
        std::vector<std::string> paths;
        for (const QUrl& u : md->urls())
            if (u.isLocalFile())
                paths.push_back(u.toLocalFile().toStdString());
        const auto block = buildDropFiles(paths);
        h = blockFrom(block.data(), block.size());
    } else if (format == CF_DIB && !md->hasFormat(QString::fromLatin1(kDibMime))) {
        const QByteArray dib = dibFromImage(qvariant_cast<QImage>(md->imageData()));
        if (dib.isEmpty())
            return nullptr;
        h = blockFrom(dib.constData(), static_cast<std::size_t>(dib.size()));
    } else {
        const QByteArray bytes = md->data(mimeFor(format));
        h = blockFrom(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    // The caller may read the block until the clipboard is closed or emptied and must not free it.
    if (h)
        s.handedOut.push_back(h);
    return h;
}

HANDLE SetClipboardData(UINT format, HANDLE mem)
{
    State& s = state();
    if (!s.open || !onGuiThread() || !mem) {
        SetLastError(ERROR_INVALID_FUNCTION);
        return nullptr;
    }
    const QString mime = mimeFor(format);
    const SIZE_T size = GlobalSize(mem);
    const auto* p = static_cast<const unsigned char*>(GlobalLock(mem));
    // A block of size 0 may lock to null and still counts as valid, empty data.
    if (mime.isEmpty() || (size > 0 && !p)) {
        if (p)
            GlobalUnlock(mem);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    QMimeData* md = pendingForChange();
    bool ok = true;
    if (format == CF_TEXT) {
        // Text ends at the first zero, or at the end of the block if there is none, so nothing
        // beyond the block is read.
        const void* end = size ? std::memchr(p, 0, size) : nullptr;
        const std::size_t len = end ? static_cast<const unsigned char*>(end) - p : size;
        md->setText(QString::fromUtf8(reinterpret_cast<const char*>(p), static_cast<qsizetype>(len)));
    } else if (format == CF_HDROP) {
        std::vector<std::string> paths;
        ok = parseDropFiles(p, size, paths);
        if (ok) {
            QList<QUrl> urls;
            for (const auto& path : paths)
                urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
            md->setUrls(urls);
        }
    } else {
        md->setData(mime, QByteArray(reinterpret_cast<const char*>(p), static_cast<qsizetype>(size)));
    }
    if (p)
        GlobalUnlock(mem);
    // On failure the block has not been freed and still belongs to the caller.
    if (!ok) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    // The clipboard keeps its own copy; the block is ours now and goes at once.
    GlobalFree(mem);
    // The handle now only signals success; its memory is gone and the caller must not use it.
    return mem;
}

// Index 0xFFFFFFFF asks for the number of paths, a null buffer for one path's length without the
// zero, and otherwise the path is copied. The block is parsed anew on each call.
UINT DragQueryFileA(HDROP drop, UINT index, LPSTR buffer, UINT size)
{
    const SIZE_T bytes = GlobalSize(drop);
    const auto* p = static_cast<const unsigned char*>(GlobalLock(drop));
    std::vector<std::string> paths;
    const bool ok = parseDropFiles(p, bytes, paths);
    if (p)
        GlobalUnlock(drop);
    if (!ok)
        return 0;
    if (index == 0xFFFFFFFFu)
        return static_cast<UINT>(paths.size());
    if (index >= paths.size())
        return 0;
    const std::string& path = paths[index];
    if (!buffer)
        return static_cast<UINT>(path.size());
    if (size == 0)
        return 0;
    // size includes the terminating zero: a 10-byte path with size 8 copies 7 bytes and returns 7.
    const std::size_t n = std::min<std::size_t>(path.size(), size - 1);
    std::memcpy(buffer, path.data(), n);
    buffer[n] = 0;
    return static_cast<UINT>(n);
}
