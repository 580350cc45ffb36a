#include <mfcwnd/DialogTemplate.h>

#include <mfcwnd/AfxModuleState.h>

#include <win32/Resource.h>

#include <algorithm>

namespace {

class Writer
{
public:
    void u16(WORD v)
    {
        m_out.push_back(static_cast<BYTE>(v));
        m_out.push_back(static_cast<BYTE>(v >> 8));
    }
    void u32(DWORD v)
    {
        u16(static_cast<WORD>(v));
        u16(static_cast<WORD>(v >> 16));
    }
    void text(const CString& s)
    {
        const std::size_t n = std::min<std::size_t>(s.str().size(), 0xFFFF);
        u16(static_cast<WORD>(n));
        m_out.insert(m_out.end(), s.str().begin(), s.str().begin() + n);
    }
    std::vector<BYTE> m_out;
};

class Reader
{
public:
    Reader(const void* data, std::size_t size) : m_p(static_cast<const BYTE*>(data)), m_size(data ? size : 0)
    {
    }
    bool u16(WORD& v)
    {
        if (m_size - m_at < 2)
            return false;
        v = static_cast<WORD>(m_p[m_at] | (m_p[m_at + 1] << 8));
        m_at += 2;
        return true;
    }
    bool i16(short& v)
    {
        WORD w;
        if (!u16(w))
            return false;
        v = static_cast<short>(w);
        return true;
    }
    bool u32(DWORD& v)
    {
        WORD lo, hi;
        if (!u16(lo) || !u16(hi))
            return false;
        v = lo | (static_cast<DWORD>(hi) << 16);
        return true;
    }
    bool text(CString& s)
    {
        WORD n;
        if (!u16(n) || m_size - m_at < n)
            return false;
        s = CString(reinterpret_cast<const char*>(m_p + m_at), n);
        m_at += n;
        return true;
    }

private:
    const BYTE* m_p;
    std::size_t m_size;
    std::size_t m_at = 0;
};

} // namespace

std::vector<BYTE> BuildDialogTemplate(const DialogTemplate& d)
{
    Writer w;
    w.u32(d.style);
    w.u32(d.exStyle);
    for (short v : {d.x, d.y, d.cx, d.cy})
        w.u16(static_cast<WORD>(v));
    w.u16(d.pointSize);
    w.u16(static_cast<WORD>(std::min<std::size_t>(d.items.size(), 0xFFFF)));
    w.text(d.caption);
    w.text(d.faceName);
    for (std::size_t i = 0; i < d.items.size() && i < 0xFFFF; ++i) {
        const DialogItemTemplate& item = d.items[i];
        w.u32(item.id);
        w.u32(item.style);
        for (short v : {item.x, item.y, item.cx, item.cy})
            w.u16(static_cast<WORD>(v));
        w.u32(item.textId);
        w.text(item.className);
        w.text(item.text);
    }
    return std::move(w.m_out);
}

bool ParseDialogTemplate(const void* data, std::size_t size, DialogTemplate* dialog)
{
    Reader r(data, size);
    DialogTemplate d;
    WORD count = 0;
    if (!r.u32(d.style) || !r.u32(d.exStyle) || !r.i16(d.x) || !r.i16(d.y) || !r.i16(d.cx) || !r.i16(d.cy) ||
        !r.u16(d.pointSize) || !r.u16(count) || !r.text(d.caption) || !r.text(d.faceName))
        return false;
    for (WORD i = 0; i < count; ++i) {
        DialogItemTemplate item;
        DWORD id = 0, textId = 0;
        if (!r.u32(id) || !r.u32(item.style) || !r.i16(item.x) || !r.i16(item.y) || !r.i16(item.cx) ||
            !r.i16(item.cy) || !r.u32(textId) || !r.text(item.className) || !r.text(item.text))
            return false;
        item.id = id;
        item.textId = textId;
        d.items.push_back(std::move(item));
    }
    *dialog = std::move(d);
    return true;
}

bool LoadDialogTemplate(LPCSTR name, DialogTemplate* dialog, HINSTANCE* moduleOut)
{
    const LPCSTR type = MAKEINTRESOURCE(RT_DIALOG);
    HINSTANCE module = AfxFindResourceHandle(name, type);
    HRSRC r = FindResourceA(module, name, type);
    if (!r || !ParseDialogTemplate(LockResource(r), SizeofResource(module, r), dialog))
        return false;
    if (moduleOut)
        *moduleOut = module;
    return true;
}
