#include <lqbase/CLQClipboard.h>

#include <lqbase/CLQDIBHelper.h>

#include <win32/Clipboard.h>
#include <win32/GlobalMemory.h>

#include <cstring>
#include <vector>

namespace {

const char* const kDropEffect = "Preferred DropEffect";
constexpr UINT kShareFlags = GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT;

// Open for the lifetime of the object, so every path closes it.
class OpenedClipboard
{
public:
    OpenedClipboard() : m_open(OpenClipboard(nullptr) != FALSE) {}
    ~OpenedClipboard()
    {
        if (m_open)
            CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    explicit operator bool() const { return m_open; }

private:
    bool m_open;
};

// Hands a copy of the bytes to the clipboard; the clipboard owns the block once it is set.
bool put(UINT format, const void* bytes, std::size_t size)
{
    HGLOBAL mem = GlobalAlloc(kShareFlags, size);
    if (!mem)
        return false;
    if (size) {
        void* p = GlobalLock(mem);
        std::memcpy(p, bytes, size);
        GlobalUnlock(mem);
    }
    if (!SetClipboardData(format, mem)) {
        GlobalFree(mem);
        return false;
    }
    return true;
}

} // namespace

CLQClipboard::CLQClipboard() = default;
CLQClipboard::~CLQClipboard() = default;

BYTE* CLQClipboard::newBuffer(UINT size)
{
    m_buffer.reset();
    m_size = 0;
    m_buffer.reset(new BYTE[size ? size : 1]());
    m_size = size;
    return m_buffer.get();
}

int CLQClipboard::IsAvailable(UINT format) { return IsClipboardFormatAvailable(format) ? 1 : 0; }

int CLQClipboard::Empty()
{
    OpenedClipboard cb;
    if (!cb)
        return 0;
    EmptyClipboard();
    return 1;
}

WORD CLQClipboard::RegisterFormat(const char* name)
{
    return static_cast<WORD>(RegisterClipboardFormatA(name));
}

int CLQClipboard::GetText(CString& text)
{
    OpenedClipboard cb;
    if (!cb)
        return 0;
    text.Empty();
    HANDLE mem = GetClipboardData(CF_TEXT);
    const SIZE_T size = GlobalSize(mem);
    if (const auto* p = static_cast<const char*>(GlobalLock(mem))) {
        // Up to the first 0, and never past the block even when the 0 is missing.
        const void* end = std::memchr(p, 0, size);
        text = CString(p, static_cast<int>(end ? static_cast<const char*>(end) - p : size));
        GlobalUnlock(mem);
    }
    return 1;
}

int CLQClipboard::SetText(const char* text)
{
    OpenedClipboard cb;
    if (!cb)
        return 0;
    EmptyClipboard();
    const char* t = text ? text : "";
    put(CF_TEXT, t, std::strlen(t) + 1);
    return 1;
}

int CLQClipboard::SetImage(const BITMAPINFOHEADER* header)
{
    const ULONGLONG size = CLQDIBHelper::PackedDibBytes(header);
    if (size == 0 || size > GDI_MAX_BITMAP_BYTES)
        return 0;
    OpenedClipboard cb;
    if (!cb)
        return 0;
    EmptyClipboard();
    return put(CF_DIB, header, static_cast<std::size_t>(size)) ? 1 : 0;
}

BITMAPINFOHEADER* CLQClipboard::GetImage()
{
    OpenedClipboard cb;
    if (!cb)
        return nullptr;
    HANDLE mem = GetClipboardData(CF_DIB);
    const SIZE_T size = GlobalSize(mem);
    const void* p = GlobalLock(mem);
    if (!p)
        return nullptr;
    BITMAPINFOHEADER* result = nullptr;
    // Data from other programs: the header must describe no more than the block holds.
    if (size <= 0xFFFFFFFFu && CLQDIBHelper::IsValidPackedDib(p, size)) {
        BYTE* copy = newBuffer(static_cast<UINT>(size));
        std::memcpy(copy, p, size);
        result = reinterpret_cast<BITMAPINFOHEADER*>(copy);
    }
    GlobalUnlock(mem);
    return result;
}

int CLQClipboard::SetUserData(UINT format, const void* bytes, UINT count)
{
    if (!bytes && count)
        return 0;
    OpenedClipboard cb;
    if (!cb)
        return 0;
    EmptyClipboard();
    return put(format, bytes, count) ? 1 : 0;
}

int CLQClipboard::GetUserData(UINT format, void*& data, UINT& size)
{
    OpenedClipboard cb;
    if (!cb || !IsClipboardFormatAvailable(format))
        return 0;
    HANDLE mem = GetClipboardData(format);
    const SIZE_T bytes = GlobalSize(mem);
    const void* p = GlobalLock(mem);
    if (!p || bytes > 0xFFFFFFFFu) {
        if (p)
            GlobalUnlock(mem);
        return 0;
    }
    BYTE* copy = newBuffer(static_cast<UINT>(bytes));
    std::memcpy(copy, p, bytes);
    GlobalUnlock(mem);
    data = copy;
    size = static_cast<UINT>(bytes);
    return 1;
}

void CLQClipboard::SetDnDMove(int move)
{
    if (!move)
        return;
    OpenedClipboard cb;
    if (!cb)
        return;
    const DWORD effect = DROPEFFECT_MOVE;
    put(RegisterClipboardFormatA(kDropEffect), &effect, sizeof effect);
}

int CLQClipboard::IsDnDMove()
{
    const UINT format = RegisterClipboardFormatA(kDropEffect);
    OpenedClipboard cb;
    if (!cb)
        return 0;
    HANDLE mem = GetClipboardData(format);
    const SIZE_T size = GlobalSize(mem);
    const void* p = GlobalLock(mem);
    if (!p)
        return 0;
    DWORD effect = 0;
    if (size >= sizeof effect)
        std::memcpy(&effect, p, sizeof effect);
    GlobalUnlock(mem);
    return size >= sizeof effect && effect == DROPEFFECT_MOVE ? 1 : 0;
}

BYTE* CLQClipboard::CreateDnDBuffer(const CStringArray& paths)
{
    ULONGLONG s = 0;
    for (const CString& path : paths)
        s += static_cast<ULONGLONG>(path.GetLength()) + 1;
    const ULONGLONG size = ((s + 22) / 32 + 1) * 32;
    if (size > 0xFFFFFFFFull)
        return nullptr;
    BYTE* block = newBuffer(static_cast<UINT>(size));
    const DWORD offset = sizeof(DROPFILES);
    std::memcpy(block, &offset, sizeof offset);
    std::size_t pos = offset;
    for (const CString& path : paths) {
        std::memcpy(block + pos, path.GetString(), static_cast<std::size_t>(path.GetLength()));
        pos += static_cast<std::size_t>(path.GetLength()) + 1;
    }
    return block;
}

int CLQClipboard::PutDnDPathArray(const CStringArray& paths, int move)
{
    OpenedClipboard cb;
    if (!cb)
        return 0;
    EmptyClipboard();
    if (const BYTE* block = CreateDnDBuffer(paths))
        put(CF_HDROP, block, m_size);
    if (move) {
        const DWORD effect = DROPEFFECT_MOVE;
        put(RegisterClipboardFormatA(kDropEffect), &effect, sizeof effect);
    }
    return 1;
}

int CLQClipboard::GetDnDPathArray(CStringArray& paths, int& move)
{
    move = IsDnDMove();
    OpenedClipboard cb;
    if (!cb)
        return 0;
    HANDLE drop = GetClipboardData(CF_HDROP);
    if (!drop)
        return 0;
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFFu, nullptr, 0);
    std::vector<char> buffer;
    for (UINT i = 0; i < count; ++i) {
        // Sized per path: paths here may be longer than the 260 characters of the original.
        const UINT length = DragQueryFileA(drop, i, nullptr, 0);
        if (length == 0)
            continue;
        buffer.assign(std::size_t(length) + 1, 0);
        const UINT got = DragQueryFileA(drop, i, buffer.data(), length + 1);
        if (got > 0)
            paths.Add(CString(buffer.data(), static_cast<int>(got)));
    }
    return 1;
}
