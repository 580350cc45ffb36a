#include <win32/Registry.h>

#include <win32/LastError.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// File format, one record a line, each line checked on its own so that damage costs only the lines it hits:
//   LQ REGISTRY 1
//   K <crc32> =<key path>
//   V <crc32> <type> =<key path> =<value name> =<hex bytes>
// Texts are %-escaped (bytes outside 0x21..0x7E and "%"); the crc covers the line from its kind letter on,
// without the crc field. Hive files have the header "LQ REGISTRY HIVE 1" and paths relative to the saved key.

namespace {

constexpr const char* kHeader = "LQ REGISTRY 1";
constexpr const char* kHiveHeader = "LQ REGISTRY HIVE 1";
constexpr std::size_t kMaxKeyName = 255;
constexpr std::size_t kMaxDepth = 512;
constexpr std::size_t kMaxValueName = 16383;
constexpr off_t kMaxFileSize = off_t(256) << 20;

const std::array<const char*, 4> kRootNames = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                               "HKEY_USERS"};

struct CaseLess
{
    bool operator()(const std::string& a, const std::string& b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
            return lower(x) < lower(y);
        });
    }
};

struct Value
{
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct Node
{
    std::map<std::string, std::unique_ptr<Node>, CaseLess> children;
    std::map<std::string, Value, CaseLess> values;
};

using Path = std::vector<std::string>; // root name first

std::uint32_t crc32(std::string_view s)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : s)
        c = table[(c ^ ch) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendHex(std::string& out, unsigned char c)
{
    static const char* hex = "0123456789ABCDEF";
    out += hex[c >> 4];
    out += hex[c & 15];
}

std::string escape(std::string_view s)
{
    std::string out = "=";
    for (unsigned char c : s) {
        if (c <= 0x20 || c >= 0x7F || c == '%') {
            out += '%';
            appendHex(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::string> unescape(std::string_view s)
{
    if (s.empty() || s[0] != '=')
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        if (i + 2 >= s.size())
            return std::nullopt;
        const int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::string hexBytes(const std::vector<BYTE>& data)
{
    std::string out = "=";
    for (BYTE b : data)
        appendHex(out, b);
    return out;
}

std::optional<std::vector<BYTE>> parseHex(std::string_view s)
{
    if (s.empty() || s[0] != '=' || (s.size() - 1) % 2 != 0)
        return std::nullopt;
    std::vector<BYTE> out;
    out.reserve((s.size() - 1) / 2);
    for (std::size_t i = 1; i < s.size(); i += 2) {
        const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out.push_back(static_cast<BYTE>(hi * 16 + lo));
    }
    return out;
}

// The parts of `s` between the `sep`s, empty ones included.
std::vector<std::string_view> splitFields(std::string_view s, char sep)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find(sep, start);
        if (end == std::string_view::npos)
            end = s.size();
        fields.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// Splits a key path at "\"; empty parts are ignored. Fails on over-long names or too deep paths.
std::optional<Path> splitKeyPath(std::string_view s)
{
    Path parts;
    for (std::string_view part : splitFields(s, '\\')) {
        if (part.size() > kMaxKeyName)
            return std::nullopt;
        if (!part.empty())
            parts.emplace_back(part);
    }
    if (parts.size() > kMaxDepth)
        return std::nullopt;
    return parts;
}

std::string joinPath(const Path& p, std::size_t from = 0)
{
    std::string out;
    for (std::size_t i = from; i < p.size(); ++i) {
        if (i > from)
            out += '\\';
        out += p[i];
    }
    return out;
}

std::string crcText(std::string_view body)
{
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08X", crc32(body));
    return crc;
}

std::string checkedLine(const std::string& body)
{
    return body.substr(0, 1) + " " + crcText(body) + body.substr(1) + "\n";
}

// Calls `key(path)` / `value(path, name, Value)` for every intact line; returns the count of damaged lines.
template <class KeyFn, class ValueFn>
int parseLines(std::string_view text, std::string_view header, bool& headerOk, KeyFn key, ValueFn value)
{
    int damaged = 0;
    headerOk = false;
    bool first = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (first) {
            first = false;
            if (line == header) {
                headerOk = true;
                continue;
            }
        }
        if (line.empty())
            continue;
        const std::vector<std::string_view> tok = splitFields(line, ' ');
        if (tok.size() < 3 || tok[0].size() != 1 || tok[1].size() != 8) {
            ++damaged;
            continue;
        }
        std::string body(tok[0]);
        for (std::size_t i = 2; i < tok.size(); ++i) {
            body += ' ';
            body += tok[i];
        }
        if (tok[1] != crcText(body)) {
            ++damaged;
            continue;
        }
        if (tok[0] == "K" && tok.size() == 3) {
            auto path = unescape(tok[2]);
            auto parts = path ? splitKeyPath(*path) : std::nullopt;
            if (!parts || !key(*parts))
                ++damaged;
        } else if (tok[0] == "V" && tok.size() == 6) {
            char* stop = nullptr;
            const std::string typeText(tok[2]);
            const unsigned long type = std::strtoul(typeText.c_str(), &stop, 10);
            auto path = unescape(tok[3]);
            auto name = unescape(tok[4]);
            auto data = parseHex(tok[5]);
            auto parts = path ? splitKeyPath(*path) : std::nullopt;
            if (typeText.empty() || *stop || type > 0xFFFFFFFFul || !parts || !name || !data ||
                name->size() > kMaxValueName || !value(*parts, *name, Value{DWORD(type), std::move(*data)}))
                ++damaged;
        } else {
            ++damaged; // a kind this version does not know
        }
    }
    return damaged;
}

// Reads a whole file; fails on a missing file, a read error or a size beyond the limit.
LONG readFile(const std::string& path, std::string& text)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return static_cast<LONG>(Win32ErrorFromErrno(errno));
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || st.st_size > kMaxFileSize) {
        ::close(fd);
        return ERROR_INVALID_DATA;
    }
    text.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return ERROR_READ_FAULT;
        }
        if (n == 0)
            break;
        text.append(buf, static_cast<std::size_t>(n));
        if (static_cast<off_t>(text.size()) > kMaxFileSize) {
            ::close(fd);
            return ERROR_INVALID_DATA;
        }
    }
    ::close(fd);
    return ERROR_SUCCESS;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".")
           : slash == 0               ? std::string("/")
                                      : path.substr(0, slash);
}

void makeFolders(const std::string& folder)
{
    std::string part;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = folder.find('/', pos + 1);
        part = folder.substr(0, pos);
        if (!part.empty())
            ::mkdir(part.c_str(), 0700);
    }
}

// Writes beside the target, syncs, renames over it and syncs the folder: the old file survives any failure.
LONG writeFileAtomically(const std::string& path, const std::string& text)
{
    const std::string folder = folderOf(path);
    makeFolders(folder);
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return static_cast<LONG>(Win32ErrorFromErrno(errno));
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            return err == ENOSPC ? ERROR_DISK_FULL : ERROR_WRITE_FAULT;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return ERROR_WRITE_FAULT;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return static_cast<LONG>(Win32ErrorFromErrno(err));
    }
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return ERROR_SUCCESS;
}

std::string defaultStorePath()
{
    if (const char* file = std::getenv("LQ_REGISTRY_FILE"); file && *file)
        return file;
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw ? pw->pw_dir : "/tmp";
        }
        base = std::string(home) + "/.config";
    }
    return base + "/quendal/registry";
}

struct Op
{
    enum Kind
    {
        CreateKey,
        DeleteKey,
        SetValue,
        DeleteValue,
        ReplaceTree
    } kind;
    Path path;
    std::string name;
    Value value;
    std::shared_ptr<Node> tree; // ReplaceTree: the new contents of the key
};

class Store
{
public:
    ~Store()
    {
        std::lock_guard lock(m_mutex);
        if (!m_journal.empty())
            flushLocked();
    }

    std::mutex m_mutex;

    // Switches to the file the environment names now and picks up what other processes flushed.
    void refresh()
    {
        const std::string path = defaultStorePath();
        if (path != m_path) {
            if (!m_path.empty() && !m_journal.empty())
                flushLocked();
            m_journal.clear();
            m_path = path;
            m_stamp = {};
            m_backedUp = false;
            m_loaded = false;
            ++m_generation;
        }
        struct stat st
        {
        };
        const Stamp now = ::stat(m_path.c_str(), &st) == 0 ? stampOf(st) : Stamp{};
        if (m_loaded && now == m_stamp)
            return;
        m_stamp = now;
        m_root = loadTree(m_damaged);
        for (const Op& op : m_journal)
            apply(*m_root, op);
        m_loaded = true;
    }

    LONG flushLocked()
    {
        if (m_path.empty())
            return ERROR_SUCCESS;
        makeFolders(folderOf(m_path));
        const std::string lockPath = m_path + ".lock";
        const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFd >= 0)
            ::flock(lockFd, LOCK_EX);
        // Merge: the file as other processes left it, plus what this process changed since its last flush.
        int damaged = 0;
        std::unique_ptr<Node> fresh = loadTree(damaged);
        for (const Op& op : m_journal)
            apply(*fresh, op);
        if (damaged && !m_backedUp) {
            std::string old;
            if (readFile(m_path, old) == ERROR_SUCCESS)
                writeFileAtomically(m_path + ".damaged", old);
            m_backedUp = true;
        }
        std::string text = std::string(kHeader) + "\n";
        for (std::size_t r = 0; r < kRootNames.size(); ++r) {
            auto it = fresh->children.find(kRootNames[r]);
            if (it != fresh->children.end())
                serialize(*it->second, Path{kRootNames[r]}, 1, text);
        }
        const LONG result = writeFileAtomically(m_path, text);
        if (result == ERROR_SUCCESS) {
            m_journal.clear();
            m_root = std::move(fresh);
            struct stat st
            {
            };
            if (::stat(m_path.c_str(), &st) == 0)
                m_stamp = stampOf(st);
        }
        if (lockFd >= 0) {
            ::flock(lockFd, LOCK_UN);
            ::close(lockFd);
        }
        return result;
    }

    Node* find(const Path& path) { return findIn(*m_root, path.begin(), path.end()); }

    static Node* findIn(Node& root, Path::const_iterator from, Path::const_iterator to)
    {
        Node* n = &root;
        for (; from != to; ++from) {
            auto it = n->children.find(*from);
            if (it == n->children.end())
                return nullptr;
            n = it->second.get();
        }
        return n;
    }

    void record(Op op)
    {
        apply(*m_root, op);
        m_journal.push_back(std::move(op));
    }

    // Key path lines for `node` and below; `relativeFrom` parts of the path are left out (hives).
    static void serialize(const Node& node, const Path& path, std::size_t relativeFrom, std::string& out,
                          std::size_t skip = 0)
    {
        const std::string keyText = escape(joinPath(path, skip));
        if (node.values.empty() && path.size() >= relativeFrom)
            out += checkedLine("K " + keyText);
        for (const auto& [name, value] : node.values)
            out += checkedLine("V " + std::to_string(value.type) + " " + keyText + " " + escape(name) + " " +
                               hexBytes(value.data));
        for (const auto& [name, child] : node.children) {
            Path sub = path;
            sub.push_back(name);
            serialize(*child, sub, relativeFrom, out, skip);
        }
    }

    static Node& make(Node& root, const Path& path)
    {
        Node* n = &root;
        for (const std::string& part : path) {
            auto& slot = n->children[part];
            if (!slot)
                slot = std::make_unique<Node>();
            n = slot.get();
        }
        return *n;
    }

    static std::unique_ptr<Node> clone(const Node& n)
    {
        auto c = std::make_unique<Node>();
        c->values = n.values;
        for (const auto& [name, child] : n.children)
            c->children[name] = clone(*child);
        return c;
    }

    static void apply(Node& root, const Op& op)
    {
        switch (op.kind) {
        case Op::CreateKey:
            make(root, op.path);
            break;
        case Op::DeleteKey:
            if (Node* parent = findIn(root, op.path.begin(), op.path.end() - 1))
                parent->children.erase(op.path.back());
            break;
        case Op::SetValue:
            make(root, op.path).values[op.name] = op.value;
            break;
        case Op::DeleteValue:
            make(root, op.path).values.erase(op.name);
            break;
        case Op::ReplaceTree: {
            Node& n = make(root, op.path);
            auto copy = clone(*op.tree);
            n.values = std::move(copy->values);
            n.children = std::move(copy->children);
            break;
        }
        }
    }

    // Adds the intact lines of `text` whose key path `accept` takes to `root`; returns the damaged count.
    template <class AcceptFn>
    static int parseTree(std::string_view text, std::string_view header, bool& headerOk, Node& root,
                         AcceptFn accept)
    {
        return parseLines(
            text, header, headerOk,
            [&](const Path& p) {
                if (!accept(p))
                    return false;
                make(root, p);
                return true;
            },
            [&](const Path& p, const std::string& name, Value v) {
                if (!accept(p))
                    return false;
                make(root, p).values[name] = std::move(v);
                return true;
            });
    }

    bool isRootName(const std::string& s) const
    {
        return std::find(kRootNames.begin(), kRootNames.end(), s) != kRootNames.end();
    }

    unsigned m_generation = 0;
    int m_damaged = 0;

private:
    struct Stamp
    {
        ino_t ino = 0;
        off_t size = 0;
        time_t sec = 0;
        long nsec = 0;
        bool exists = false;
        bool operator==(const Stamp&) const = default;
    };

    static Stamp stampOf(const struct stat& st)
    {
        return Stamp{st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, true};
    }

    std::unique_ptr<Node> loadTree(int& damaged)
    {
        auto root = std::make_unique<Node>();
        damaged = 0;
        std::string text;
        const LONG r = readFile(m_path, text);
        if (r != ERROR_SUCCESS) {
            if (r != ERROR_FILE_NOT_FOUND)
                damaged = 1;
            return root;
        }
        bool headerOk = false;
        damaged = parseTree(text, kHeader, headerOk, *root,
                            [this](const Path& p) { return !p.empty() && isRootName(p[0]); });
        if (!headerOk && !text.empty())
            ++damaged;
        return root;
    }

    std::string m_path;
    Stamp m_stamp;
    bool m_loaded = false;
    bool m_backedUp = false;
    std::unique_ptr<Node> m_root = std::make_unique<Node>();
    std::vector<Op> m_journal;
};

Store& store()
{
    static Store s;
    return s;
}

struct OpenKey
{
    Path path;
    unsigned generation;
};

std::unordered_map<ULONG_PTR, OpenKey>& openKeys()
{
    static std::unordered_map<ULONG_PTR, OpenKey> keys;
    return keys;
}
ULONG_PTR g_nextKey = 0x1000;

// The path behind a handle (predefined root or open key), or an error.
LONG resolve(HKEY key, Path& path)
{
    const auto value = reinterpret_cast<ULONG_PTR>(key);
    if (value >= 0x80000000u && value <= 0x80000003u) {
        path = Path{kRootNames[value - 0x80000000u]};
        return ERROR_SUCCESS;
    }
    auto it = openKeys().find(value);
    if (it == openKeys().end())
        return ERROR_INVALID_HANDLE;
    if (it->second.generation != store().m_generation)
        return ERROR_KEY_DELETED;
    path = it->second.path;
    return ERROR_SUCCESS;
}

LONG resolveExisting(HKEY key, Path& path)
{
    const LONG r = resolve(key, path);
    if (r != ERROR_SUCCESS)
        return r;
    if (path.size() > 1 && !store().find(path))
        return ERROR_KEY_DELETED;
    return ERROR_SUCCESS;
}

LONG appendSubKey(Path& path, LPCSTR subKey)
{
    if (!subKey)
        return ERROR_SUCCESS;
    auto parts = splitKeyPath(subKey);
    if (!parts || path.size() + parts->size() > kMaxDepth + 1)
        return ERROR_INVALID_PARAMETER;
    path.insert(path.end(), parts->begin(), parts->end());
    return ERROR_SUCCESS;
}

// The path of `subKey` below `key`, with the store first brought up to date with the file.
LONG resolveFresh(Store& s, HKEY key, LPCSTR subKey, Path& path)
{
    s.refresh();
    const LONG r = resolveExisting(key, path);
    return r == ERROR_SUCCESS ? appendSubKey(path, subKey) : r;
}

HKEY newHandle(const Path& path)
{
    const ULONG_PTR h = g_nextKey;
    g_nextKey += 4;
    openKeys()[h] = OpenKey{path, store().m_generation};
    return reinterpret_cast<HKEY>(h);
}

} // namespace

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    Path path;
    if (const LONG r = resolveFresh(s, key, subKey, path); r != ERROR_SUCCESS)
        return r;
    if (path.size() > 1 && !s.find(path))
        return ERROR_FILE_NOT_FOUND;
    *result = newHandle(path);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, void*, PHKEY result,
                     LPDWORD disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    Path path;
    if (const LONG r = resolveFresh(s, key, subKey, path); r != ERROR_SUCCESS)
        return r;
    const bool existed = path.size() == 1 || s.find(path);
    if (!existed)
        s.record(Op{Op::CreateKey, path, {}, {}, {}});
    if (disposition)
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = newHandle(path);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    const auto value = reinterpret_cast<ULONG_PTR>(key);
    if (value >= 0x80000000u && value <= 0x80000003u)
        return ERROR_SUCCESS;
    std::lock_guard lock(store().m_mutex);
    return openKeys().erase(value) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegDeleteKeyA(HKEY key, LPCSTR subKey)
{
    if (!subKey || !*subKey)
        return ERROR_INVALID_PARAMETER;
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    Path path;
    if (const LONG r = resolveFresh(s, key, subKey, path); r != ERROR_SUCCESS)
        return r;
    if (path.size() < 2)
        return ERROR_ACCESS_DENIED;
    Node* n = s.find(path);
    if (!n)
        return ERROR_FILE_NOT_FOUND;
    if (!n->children.empty())
        return ERROR_ACCESS_DENIED;
    s.record(Op{Op::DeleteKey, path, {}, {}, {}});
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    if (!data && size)
        return ERROR_INVALID_PARAMETER;
    const std::string name = valueName ? valueName : "";
    if (name.size() > kMaxValueName)
        return ERROR_INVALID_PARAMETER;
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    Path path;
    const LONG r = resolveExisting(key, path);
    if (r != ERROR_SUCCESS)
        return r;
    Value v{type, std::vector<BYTE>(data, data + size)};
    s.record(Op{Op::SetValue, path, name, std::move(v), {}});
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size)
{
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    Path path;
    const LONG r = resolveExisting(key, path);
    if (r != ERROR_SUCCESS)
        return r;
    Node* n = s.find(path);
    auto it = n ? n->values.find(valueName ? valueName : "") : decltype(n->values.end()){};
    if (!n || it == n->values.end())
        return ERROR_FILE_NOT_FOUND;
    const Value& v = it->second;
    if (type)
        *type = v.type;
    const auto needed = static_cast<DWORD>(v.data.size());
    if (!data) {
        if (size)
            *size = needed;
        return ERROR_SUCCESS;
    }
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    std::copy(v.data.begin(), v.data.end(), data);
    *size = needed;
    return ERROR_SUCCESS;
}

LONG RegDeleteValueA(HKEY key, LPCSTR valueName)
{
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    Path path;
    const LONG r = resolveExisting(key, path);
    if (r != ERROR_SUCCESS)
        return r;
    Node* n = s.find(path);
    const std::string name = valueName ? valueName : "";
    if (!n || n->values.find(name) == n->values.end())
        return ERROR_FILE_NOT_FOUND;
    s.record(Op{Op::DeleteValue, path, name, {}, {}});
    return ERROR_SUCCESS;
}

LONG RegFlushKey(HKEY key)
{
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    Path path;
    const LONG r = resolve(key, path);
    if (r != ERROR_SUCCESS)
        return r;
    return s.flushLocked();
}

LONG RegSaveKeyA(HKEY key, LPCSTR file, void*)
{
    if (!file || !*file)
        return ERROR_INVALID_PARAMETER;
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    Path path;
    const LONG r = resolveExisting(key, path);
    if (r != ERROR_SUCCESS)
        return r;
    struct stat st
    {
    };
    if (::stat(file, &st) == 0)
        return ERROR_ALREADY_EXISTS;
    std::string text = std::string(kHiveHeader) + "\n";
    Node empty;
    const Node* n = s.find(path);
    Store::serialize(n ? *n : empty, path, path.size(), text, path.size());
    return writeFileAtomically(file, text);
}

namespace {

LONG readHive(LPCSTR file, std::shared_ptr<Node>& tree)
{
    std::string text;
    const LONG r = readFile(file, text);
    if (r != ERROR_SUCCESS)
        return r;
    tree = std::make_shared<Node>();
    bool headerOk = false;
    const int damaged = Store::parseTree(text, kHiveHeader, headerOk, *tree, [](const Path&) { return true; });
    return headerOk && damaged == 0 ? ERROR_SUCCESS : ERROR_BADKEY;
}

} // namespace

LONG RegRestoreKeyA(HKEY key, LPCSTR file, DWORD)
{
    if (!file)
        return ERROR_INVALID_PARAMETER;
    std::shared_ptr<Node> tree;
    const LONG r = readHive(file, tree);
    if (r != ERROR_SUCCESS)
        return r;
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    Path path;
    const LONG k = resolveExisting(key, path);
    if (k != ERROR_SUCCESS)
        return k;
    if (path.size() < 2)
        return ERROR_ACCESS_DENIED;
    s.record(Op{Op::ReplaceTree, path, {}, {}, tree});
    return ERROR_SUCCESS;
}

LONG RegLoadKeyA(HKEY key, LPCSTR subKey, LPCSTR file)
{
    if (!subKey || !*subKey || !file)
        return ERROR_INVALID_PARAMETER;
    std::shared_ptr<Node> tree;
    const LONG r = readHive(file, tree);
    if (r != ERROR_SUCCESS)
        return r;
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    Path path;
    if (const LONG k = resolveFresh(s, key, subKey, path); k != ERROR_SUCCESS)
        return k;
    if (s.find(path))
        return ERROR_ALREADY_EXISTS;
    s.record(Op{Op::ReplaceTree, path, {}, {}, tree});
    return ERROR_SUCCESS;
}

std::string win32::registryStorePath()
{
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    s.refresh();
    return defaultStorePath();
}
