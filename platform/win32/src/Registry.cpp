#include <win32/Registry.h>

#include <win32/FileReplace.h>
#include <win32/LastError.h>
#include <win32/Message.h> // ERROR_NOT_ENOUGH_QUOTA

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
//   LQ REGISTRY 2
//   K <crc32> <id> <parent id> =<key name>
//   V <crc32> <key id> <type> =<value name> =<hex bytes>
// Keys are numbered in the order of their lines, from 1; parent 0 is the top (the predefined roots in the
// store, the saved key itself in a hive), so the file grows with the names and values, not with their depth.
// Texts are %-escaped (bytes outside 0x21..0x7E and "%"); the crc covers the line from its kind letter on,
// without the crc field. Hive files have the header "LQ REGISTRY HIVE 2". Files of version 1, whose lines
// carry whole key paths ("K <crc32> =<key path>", "V <crc32> <type> =<key path> =<value name> =<hex>"),
// are still read.
//
// A commit (win32::RegistryCommit) appends the process's changes to a journal beside the store
// ("<store>.journal") in one write under the store's lock, so that they survive the process ending at
// once without the store being written and synced for each. A group of lines, whole key paths:
//   B <crc32> =<count>                           a group begins
//   K <crc32> =<key path>                        key created
//   D <crc32> =<key path>                        key deleted
//   V <crc32> <type> =<key path> =<value name> =<hex bytes>
//   X <crc32> =<key path> =<value name>          value deleted
//   C <crc32> =<count>                           the group is whole
// Only whole groups count, so a commit cut short leaves none of its changes. The store as read is the
// store file with the journal's groups replayed on it; a flush writes that into the store file and
// empties the journal.

namespace {

constexpr const char* kHeader = "LQ REGISTRY 2";
constexpr const char* kHiveHeader = "LQ REGISTRY HIVE 2";
constexpr std::array<const char*, 2> kOldHeaders = {"LQ REGISTRY 1", "LQ REGISTRY HIVE 1"};
constexpr std::size_t kMaxKeyName = 255;
constexpr std::size_t kMaxDepth = 512;
constexpr std::size_t kMaxValueName = 16383;
constexpr off_t kMaxFileSize = static_cast<off_t>(win32::kRegistryReadLimit);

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

// The fields of a record line whose crc matches, or nothing.
std::optional<std::vector<std::string_view>> checkedFields(std::string_view line)
{
    std::vector<std::string_view> tok = splitFields(line, ' ');
    if (tok.size() < 3 || tok[0].size() != 1 || tok[1].size() != 8)
        return std::nullopt;
    std::string body(tok[0]);
    for (std::size_t i = 2; i < tok.size(); ++i) {
        body += ' ';
        body += tok[i];
    }
    if (tok[1] != crcText(body))
        return std::nullopt;
    return tok;
}

bool isRootName(std::string_view s)
{
    return std::find(kRootNames.begin(), kRootNames.end(), s) != kRootNames.end();
}

Node& make(Node& root, const Path& path)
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

std::optional<DWORD> parseType(std::string_view s)
{
    if (s.empty() || s.size() > 10 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const unsigned long long type = std::strtoull(std::string(s).c_str(), nullptr, 10);
    return type > 0xFFFFFFFFull ? std::nullopt : std::optional<DWORD>(static_cast<DWORD>(type));
}

std::optional<std::uint32_t> parseId(std::string_view s)
{
    const auto v = parseType(s);
    return v ? std::optional<std::uint32_t>(*v) : std::nullopt;
}

// What a file may hold: `store` files have the predefined roots at the top and one level more; hives may
// be `depthLeft` levels deep.
struct ParseRules
{
    bool store;
    std::size_t depthLeft;
    // What the tree may take while it is built (bytesOf's measure) and how many keys it may make; the
    // older form names whole paths on every line, so a small file can ask for a huge tree.
    std::size_t bytesLeft;
    std::size_t keysLeft;
};

// Key and value costs as bytesOf counts them.
std::size_t keyCost(const std::string& name) { return 40 + 3 * name.size(); }
std::size_t valueCost(const std::string& name, const Value& v)
{
    return 40 + 3 * name.size() + 2 * v.data.size();
}

// Adds the intact lines of `text` (either version) to `root`; returns the count of damaged lines, or -1
// (the tree left part way) as soon as the tree would pass the rules' bytes or keys.
int parseTree(std::string_view text, std::string_view header, std::string_view oldHeader, bool& headerOk,
              Node& root, ParseRules rules)
{
    bool over = false;
    auto charge = [&](std::size_t bytes, std::size_t keys) {
        if (bytes > rules.bytesLeft || keys > rules.keysLeft) {
            over = true;
            return false;
        }
        rules.bytesLeft -= bytes;
        rules.keysLeft -= keys;
        return true;
    };
    auto child = [&](Node& parent, const std::string& name) -> Node* {
        if (auto it = parent.children.find(name); it != parent.children.end())
            return it->second.get();
        if (!charge(keyCost(name), 1))
            return nullptr;
        return (parent.children[name] = std::make_unique<Node>()).get();
    };
    auto makePath = [&](const Path& parts) -> Node* {
        Node* n = &root;
        for (const std::string& part : parts)
            if (!(n = child(*n, part)))
                return nullptr;
        return n;
    };
    struct KeyRef
    {
        Node* node;
        std::size_t depth;
    };
    std::unordered_map<std::uint32_t, KeyRef> keys{{0u, KeyRef{&root, 0}}};
    std::uint32_t lastId = 0;
    const std::size_t maxDepth = rules.store ? kMaxDepth + 1 : rules.depthLeft;
    auto acceptPath = [&](const Path& p) {
        return rules.store ? !p.empty() && isRootName(p[0]) && p.size() <= maxDepth : p.size() <= maxDepth;
    };
    int damaged = 0;
    headerOk = false;
    bool first = true;
    std::size_t pos = 0;
    while (pos < text.size() && !over) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (first) {
            first = false;
            if (line == header || line == oldHeader) {
                headerOk = true;
                continue;
            }
        }
        if (line.empty())
            continue;
        const auto checked = checkedFields(line);
        if (!checked) {
            ++damaged;
            continue;
        }
        const std::vector<std::string_view>& tok = *checked;
        bool ok = false;
        if (tok[0] == "K" && tok.size() == 5) {
            const auto id = parseId(tok[2]);
            const auto parent = parseId(tok[3]);
            const auto n = unescape(tok[4]);
            const auto it = parent ? keys.find(*parent) : keys.end();
            if (id && *id > lastId && it != keys.end() && n && !n->empty() && n->size() <= kMaxKeyName &&
                n->find('\\') == std::string::npos && it->second.depth < maxDepth &&
                (!rules.store || it->second.depth > 0 || isRootName(*n))) {
                lastId = *id;
                if (Node* made = child(*it->second.node, *n)) {
                    keys[*id] = KeyRef{made, it->second.depth + 1};
                    ok = true;
                }
            }
        } else if (tok[0] == "K" && tok.size() == 3) {
            const auto path = unescape(tok[2]);
            const auto parts = path ? splitKeyPath(*path) : std::nullopt;
            if (parts && acceptPath(*parts))
                ok = makePath(*parts) != nullptr;
        } else if (tok[0] == "V" && tok.size() == 6) {
            const bool old = !tok[3].empty() && tok[3][0] == '=';
            const auto type = parseType(old ? tok[2] : tok[3]);
            const auto name = unescape(tok[4]);
            auto data = parseHex(tok[5]);
            Node* node = nullptr;
            if (old) {
                const auto path = unescape(tok[3]);
                const auto parts = path ? splitKeyPath(*path) : std::nullopt;
                if (parts && acceptPath(*parts))
                    node = makePath(*parts);
            } else if (const auto key = parseId(tok[2])) {
                const auto it = keys.find(*key);
                if (it != keys.end() && (!rules.store || it->second.depth > 0))
                    node = it->second.node;
            }
            if (node && type && name && data && name->size() <= kMaxValueName) {
                Value v{*type, std::move(*data)};
                const auto it = node->values.find(*name);
                const std::size_t before = it == node->values.end() ? 0 : valueCost(*name, it->second);
                rules.bytesLeft += before; // a value stored again replaces the earlier one
                if (charge(valueCost(*name, v), 0)) {
                    node->values[*name] = std::move(v);
                    ok = true;
                }
            }
        }
        if (!ok)
            ++damaged; // a malformed record, or a kind this version does not know
    }
    return over ? -1 : damaged;
}

// Upper bound of the bytes `node` and below take in a file, for the store's size bound.
std::size_t bytesOf(const Node& node)
{
    std::size_t total = 0;
    for (const auto& [name, value] : node.values)
        total += 40 + 3 * name.size() + 2 * value.data.size();
    for (const auto& [name, child] : node.children)
        total += 40 + 3 * name.size() + bytesOf(*child);
    return total;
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
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ERROR_INVALID_DATA;
    }
    if (st.st_size > kMaxFileSize) {
        ::close(fd);
        return ERROR_FILE_TOO_LARGE;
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
            return ERROR_FILE_TOO_LARGE;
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

LONG writeFile(const std::string& path, const std::string& text)
{
    win32::CreateFolders(folderOf(path));
    return static_cast<LONG>(win32::ReplaceFile(path, text, win32::ReplaceMode::OwnerOnly));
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

// The journal line of `op`; empty for a change the journal does not take (a hive put in place).
std::string journalLine(const Op& op)
{
    const std::string path = escape(joinPath(op.path));
    switch (op.kind) {
    case Op::CreateKey:
        return checkedLine("K " + path);
    case Op::DeleteKey:
        return checkedLine("D " + path);
    case Op::SetValue:
        return checkedLine("V " + std::to_string(op.value.type) + " " + path + " " + escape(op.name) + " " +
                           hexBytes(op.value.data));
    case Op::DeleteValue:
        return checkedLine("X " + path + " " + escape(op.name));
    case Op::ReplaceTree:
        break;
    }
    return {};
}

// The change a journal line records; nothing for a damaged line or one outside the store's bounds.
std::optional<Op> journalOp(std::string_view line)
{
    const auto checked = checkedFields(line);
    if (!checked)
        return std::nullopt;
    const std::vector<std::string_view>& tok = *checked;
    const std::string_view kind = tok[0];
    const bool value = kind == "V" || kind == "X";
    if ((kind != "K" && kind != "D" && !value) || tok.size() != (kind == "V" ? 6u : kind == "X" ? 4u : 3u))
        return std::nullopt;
    const std::size_t pathField = kind == "V" ? 3 : 2;
    const auto text = unescape(tok[pathField]);
    auto parts = text ? splitKeyPath(*text) : std::nullopt;
    if (!parts || parts->empty() || parts->size() > kMaxDepth + 1 || !isRootName((*parts)[0]) ||
        (kind == "D" && parts->size() < 2))
        return std::nullopt;
    Op op{kind == "D" ? Op::DeleteKey : Op::CreateKey, std::move(*parts), {}, {}, {}};
    if (value) {
        auto name = unescape(tok[pathField + 1]);
        if (!name || name->size() > kMaxValueName)
            return std::nullopt;
        op.kind = Op::DeleteValue;
        op.name = std::move(*name);
    }
    if (kind == "V") {
        const auto type = parseType(tok[2]);
        auto data = parseHex(tok[5]);
        if (!type || !data)
            return std::nullopt;
        op.kind = Op::SetValue;
        op.value = Value{*type, std::move(*data)};
    }
    return op;
}

class Store
{
public:
    ~Store()
    {
        std::lock_guard lock(m_mutex);
        if (hasChanges())
            flushLocked();
        closeFiles();
    }

    std::mutex m_mutex;

    // Switches to the file the environment names now and picks up what other processes wrote.
    void refresh()
    {
        const std::string path = defaultStorePath();
        if (path != m_path) {
            if (!m_path.empty() && hasChanges())
                flushLocked();
            closeFiles();
            m_pending.clear();
            m_path = path;
            m_stamp = {};
            m_backedUp = false;
            m_loaded = false;
            ++m_generation;
        }
        const Stamp now = stampOfPath(m_path);
        const Stamp log = stampOfPath(journalPath());
        if (m_loaded && now == m_stamp && log.ino == m_logIno && std::size_t(log.size) >= m_logOffset) {
            // Only what other processes appended since.
            if (std::size_t(log.size) > m_logOffset)
                m_logOffset += replayJournal(*m_root, m_logOffset, m_bytes);
            return;
        }
        m_stamp = now;
        m_root = loadTree(m_damaged, m_readError, nullptr);
        m_bytes = bytesOf(*m_root);
        m_logIno = log.ino;
        m_logOffset = m_readError == ERROR_SUCCESS ? replayJournal(*m_root, 0, m_bytes) : 0;
        for (const Op& op : m_pending)
            apply(*m_root, op);
        m_bytes = bytesOf(*m_root);
        m_loaded = true;
    }

    // The error that keeps the store from being used: a file that exists but could not be read stays as it
    // is, and every call reports this until the file changes.
    LONG readError() const { return m_readError; }

    // False when `extra` more bytes would take the store over its bound.
    bool fits(std::size_t extra) const { return m_bytes + extra <= win32::kRegistryStoreLimit; }

    // Writes the store with every change since the last flush into the store file, and empties the
    // journal. An unchanged store is not written again.
    LONG flushLocked()
    {
        if (m_path.empty() || !hasChanges())
            return ERROR_SUCCESS;
        win32::CreateFolders(folderOf(m_path));
        const int lockFd = lockStore();
        const LONG result = mergeAndWrite();
        unlockStore(lockFd);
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
        m_bytes += bytesAdded(op);
        apply(*m_root, op);
        m_pending.push_back(std::move(op));
    }

    // Puts this process's changes into the journal as one group; a change the journal does not take (a
    // hive put in place) or a journal grown long flushes the store instead.
    LONG commitLocked()
    {
        if (m_pending.empty() || m_path.empty())
            return ERROR_SUCCESS;
        std::string group = checkedLine("B =" + std::to_string(m_pending.size()));
        for (const Op& op : m_pending) {
            const std::string line = journalLine(op);
            if (line.empty())
                return flushLocked();
            group += line;
        }
        group += checkedLine("C =" + std::to_string(m_pending.size()));
        if (m_logOffset > kJournalFlushSize || !appendJournal(group))
            return flushLocked();
        m_pending.clear();
        return ERROR_SUCCESS;
    }

    static std::size_t bytesAdded(const Op& op)
    {
        switch (op.kind) {
        case Op::CreateKey:
            return 40 * op.path.size() + 3 * joinPath(op.path).size();
        case Op::SetValue:
            return 40 + 3 * op.name.size() + 2 * op.value.data.size();
        case Op::ReplaceTree:
            return 40 * op.path.size() + 3 * joinPath(op.path).size() + bytesOf(*op.tree);
        default:
            return 0;
        }
    }

    // Key and value lines for the keys below `node` (and the values of `node` itself under id 0).
    static void serialize(const Node& node, std::string& out)
    {
        std::uint32_t nextId = 0;
        serializeValues(node, 0, out);
        serializeChildren(node, 0, nextId, out);
    }

    unsigned m_generation = 0;

private:
    // A journal this long is folded into the store at the next change.
    static constexpr std::size_t kJournalFlushSize = std::size_t(1) << 20;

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

    static Stamp stampOfPath(const std::string& path)
    {
        struct stat st
        {
        };
        return ::stat(path.c_str(), &st) == 0 ? stampOf(st) : Stamp{};
    }

    std::string journalPath() const { return m_path + ".journal"; }

    // Changes that are in no store file yet: this process's that the journal could not take, or any
    // process's in the journal.
    bool hasChanges() const { return !m_pending.empty() || stampOfPath(journalPath()).size > 0; }

    // The store's lock, shared by every process: held while the journal grows and while the store file is
    // replaced, so that no change falls between a flush's reading and its emptying of the journal.
    int lockStore() const
    {
        const int fd = ::open((m_path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::flock(fd, LOCK_EX);
        return fd;
    }

    static void unlockStore(int fd)
    {
        if (fd >= 0) {
            ::flock(fd, LOCK_UN);
            ::close(fd);
        }
    }

    void closeFiles()
    {
        if (m_logFd >= 0)
            ::close(m_logFd);
        m_logFd = -1;
    }

    // Appends a group to the journal in one write; false when the journal cannot take it.
    bool appendJournal(std::string line)
    {
        // A forked child opens its own descriptions, so that the two processes' locks exclude each other.
        if (m_logFd >= 0 && m_logPid != ::getpid())
            closeFiles();
        if (m_logFd < 0) {
            win32::CreateFolders(folderOf(m_path));
            m_logFd = ::open(journalPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
            m_logPid = ::getpid();
            if (m_logFd < 0)
                return false;
        }
        const int lockFd = lockStore();
        struct stat st
        {
        };
        const Stamp named = stampOfPath(journalPath());
        bool ok = ::fstat(m_logFd, &st) == 0 && named.exists && named.ino == st.st_ino;
        if (ok && m_logOffset == 0 && st.st_size == 0)
            m_logIno = st.st_ino; // a journal started here
        const bool caughtUp = ok && st.st_ino == m_logIno && std::size_t(st.st_size) == m_logOffset;
        char last = '\n';
        if (ok && st.st_size > 0 && ::pread(m_logFd, &last, 1, st.st_size - 1) == 1 && last != '\n')
            line.insert(0, 1, '\n'); // after the cut-off line of a writer that died, on a line of its own
        std::size_t done = 0;
        while (ok && done < line.size()) {
            const ssize_t n = ::write(m_logFd, line.data() + done, line.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            done += ok ? std::size_t(n) : 0;
        }
        if (!ok && done > 0 && ::ftruncate(m_logFd, st.st_size) != 0) {
            // The cut line fails its check when read; the change stays with this process.
        }
        unlockStore(lockFd);
        if (!ok && st.st_ino != 0 && !named.exists)
            closeFiles(); // the journal was removed: the next change starts a new one
        if (ok && caughtUp)
            m_logOffset += line.size();
        return ok;
    }

    // Replays the whole lines of the journal from `offset` on `root`, within the store's bound counted in
    // `bytes`; returns the bytes of the lines read.
    std::size_t replayJournal(Node& root, std::size_t offset, std::size_t& bytes) const
    {
        const int fd = ::open(journalPath().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return 0;
        std::string text;
        char buf[65536];
        for (;;) {
            const std::size_t want = std::min(sizeof buf, std::size_t(kMaxFileSize) - offset - text.size());
            if (offset + text.size() >= std::size_t(kMaxFileSize) || want == 0)
                break;
            const ssize_t n = ::pread(fd, buf, want, static_cast<off_t>(offset + text.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            text.append(buf, static_cast<std::size_t>(n));
        }
        ::close(fd);
        const std::size_t end = text.rfind('\n');
        if (end == std::string::npos)
            return 0;
        std::vector<Op> group;
        bool open = false;
        std::size_t pos = 0, consumed = 0;
        while (pos <= end) {
            const std::size_t nl = text.find('\n', pos);
            const std::string_view line = std::string_view(text).substr(pos, nl - pos);
            pos = nl + 1;
            if (const auto count = groupMark(line, 'B')) {
                group.clear();
                open = true;
            } else if (const auto whole = groupMark(line, 'C')) {
                if (open && *whole == group.size())
                    for (const Op& op : group) {
                        const std::size_t extra = bytesAdded(op);
                        if (bytes + extra > win32::kRegistryStoreLimit)
                            continue;
                        bytes += extra;
                        apply(root, op);
                    }
                group.clear();
                open = false;
                consumed = pos;
            } else if (auto op = journalOp(line); op && open) {
                group.push_back(std::move(*op));
            }
            if (!open)
                consumed = pos; // lines outside a group are damage: read past them
        }
        return consumed;
    }

    // The count of a group's begin or end line of that kind.
    static std::optional<std::size_t> groupMark(std::string_view line, char kind)
    {
        if (line.empty() || line[0] != kind)
            return std::nullopt;
        const auto tok = checkedFields(line);
        const auto text = tok && tok->size() == 3 ? unescape((*tok)[2]) : std::nullopt;
        const auto count = text ? parseId(*text) : std::nullopt;
        return count ? std::optional<std::size_t>(*count) : std::nullopt;
    }

    static void serializeValues(const Node& node, std::uint32_t id, std::string& out)
    {
        for (const auto& [name, value] : node.values)
            out += checkedLine("V " + std::to_string(id) + " " + std::to_string(value.type) + " " +
                               escape(name) + " " + hexBytes(value.data));
    }

    static void serializeChildren(const Node& node, std::uint32_t parent, std::uint32_t& nextId,
                                  std::string& out)
    {
        for (const auto& [name, child] : node.children) {
            const std::uint32_t id = ++nextId;
            out += checkedLine("K " + std::to_string(id) + " " + std::to_string(parent) + " " + escape(name));
            serializeValues(*child, id, out);
            serializeChildren(*child, id, nextId, out);
        }
    }

    // Under the file lock: the file as other processes left it with the journal replayed, plus what this
    // process could not journal. A file that cannot be read is never replaced.
    LONG mergeAndWrite()
    {
        const Stamp now = stampOfPath(m_path);
        const Stamp log = stampOfPath(journalPath());
        std::unique_ptr<Node> fresh;
        if (m_loaded && m_readError == ERROR_SUCCESS && !m_damaged && now == m_stamp && log.ino == m_logIno &&
            std::size_t(log.size) >= m_logOffset) {
            // The store file is as this process read it: the tree in memory needs only the journal's tail.
            m_logOffset += replayJournal(*m_root, m_logOffset, m_bytes);
            fresh = std::move(m_root);
        } else {
            int damaged = 0;
            LONG error = ERROR_SUCCESS;
            std::string old;
            fresh = loadTree(damaged, error, &old);
            if (error != ERROR_SUCCESS) {
                m_readError = error;
                return error;
            }
            std::size_t bytes = bytesOf(*fresh);
            replayJournal(*fresh, 0, bytes);
            for (const Op& op : m_pending)
                apply(*fresh, op);
            if (damaged && !m_backedUp) {
                // The backup is made from the bytes just read, so it holds exactly what was damaged.
                writeFile(m_path + ".damaged", old);
                m_backedUp = true;
            }
        }
        Node top;
        for (const char* root : kRootNames)
            if (auto it = fresh->children.find(root); it != fresh->children.end())
                top.children[root] = std::move(it->second);
        std::string text = std::string(kHeader) + "\n";
        serialize(top, text);
        if (text.size() > win32::kRegistryStoreLimit) {
            m_root = std::make_unique<Node>(std::move(top));
            m_loaded = false; // read again at the next call
            return ERROR_NOT_ENOUGH_QUOTA;
        }
        const LONG result = writeFile(m_path, text);
        m_root = std::make_unique<Node>(std::move(top));
        m_bytes = bytesOf(*m_root);
        if (result != ERROR_SUCCESS) {
            m_loaded = false;
            return result;
        }
        // Everything in the journal is in the store file now.
        if (const int fd = ::open(journalPath().c_str(), O_WRONLY | O_CLOEXEC); fd >= 0) {
            if (::ftruncate(fd, 0) != 0) {
                // Replaying the journal again on the store it is in gives the same store.
            }
            ::close(fd);
        }
        m_pending.clear();
        m_readError = ERROR_SUCCESS;
        m_damaged = 0;
        m_stamp = stampOfPath(m_path);
        const Stamp emptied = stampOfPath(journalPath());
        m_logIno = emptied.ino;
        m_logOffset = std::size_t(emptied.size);
        return result;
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

    static std::unique_ptr<Node> clone(const Node& n)
    {
        auto c = std::make_unique<Node>();
        c->values = n.values;
        for (const auto& [name, child] : n.children)
            c->children[name] = clone(*child);
        return c;
    }

    // The tree of the store file; `error` is set when the file exists but cannot be read (too large, no
    // permission, a read error); a missing file is an empty store.
    std::unique_ptr<Node> loadTree(int& damaged, LONG& error, std::string* textOut) const
    {
        auto root = std::make_unique<Node>();
        damaged = 0;
        error = ERROR_SUCCESS;
        std::string text;
        const LONG r = readFile(m_path, text);
        if (r != ERROR_SUCCESS) {
            if (r != ERROR_FILE_NOT_FOUND)
                error = r;
            return root;
        }
        bool headerOk = false;
        damaged = parseTree(text, kHeader, kOldHeaders[0], headerOk, *root,
                            ParseRules{true, 0, win32::kRegistryStoreLimit, SIZE_MAX});
        if (damaged < 0) {
            error = ERROR_FILE_TOO_LARGE; // more than any store this program writes: kept, not replaced
            return std::make_unique<Node>();
        }
        if (!headerOk && !text.empty())
            ++damaged;
        if (textOut)
            *textOut = std::move(text);
        return root;
    }

    std::string m_path;
    Stamp m_stamp;
    bool m_loaded = false;
    bool m_backedUp = false;
    int m_damaged = 0; // damaged lines of the store file as last read
    LONG m_readError = ERROR_SUCCESS;
    std::size_t m_bytes = 0;
    std::unique_ptr<Node> m_root = std::make_unique<Node>();
    // The journal: how far this process has read it (the tree holds it up to there), and its file.
    ino_t m_logIno = 0;
    std::size_t m_logOffset = 0;
    int m_logFd = -1;
    pid_t m_logPid = 0;
    // Changes the journal could not take, kept for the next flush.
    std::vector<Op> m_pending;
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

bool isPredefined(ULONG_PTR value) { return value >= 0x80000000u && value <= 0x80000003u; }

// How a call finds its key: the handle alone, the handle of a key that still exists, or (for calls that
// take a subkey) that key and the subkey with the store first brought up to date with the file.
enum class Resolve
{
    Handle,
    Existing,
    Fresh
};

// A call's hold on the store: the store locked, the path of its key, or the error to return.
struct Access
{
    std::unique_lock<std::mutex> lock;
    Store& store;
    Path path;
    LONG error = ERROR_SUCCESS;
};

Access access(HKEY key, LPCSTR subKey, Resolve how)
{
    Store& s = store();
    Access a{std::unique_lock(s.m_mutex), s, {}, ERROR_SUCCESS};
    if (how == Resolve::Fresh)
        s.refresh();
    if ((a.error = s.readError()) != ERROR_SUCCESS)
        return a;
    const auto value = reinterpret_cast<ULONG_PTR>(key);
    if (isPredefined(value)) {
        a.path = Path{kRootNames[value - 0x80000000u]};
    } else {
        const auto it = openKeys().find(value);
        if (it == openKeys().end())
            return a.error = ERROR_INVALID_HANDLE, std::move(a);
        if (it->second.generation != s.m_generation)
            return a.error = ERROR_KEY_DELETED, std::move(a);
        a.path = it->second.path;
    }
    if (how != Resolve::Handle && a.path.size() > 1 && !s.find(a.path))
        return a.error = ERROR_KEY_DELETED, std::move(a);
    if (how == Resolve::Fresh && subKey) {
        auto parts = splitKeyPath(subKey);
        if (!parts || a.path.size() + parts->size() > kMaxDepth + 1)
            return a.error = ERROR_INVALID_PARAMETER, std::move(a);
        a.path.insert(a.path.end(), parts->begin(), parts->end());
    }
    return a;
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
    Access a = access(key, subKey, Resolve::Fresh);
    if (a.error != ERROR_SUCCESS)
        return a.error;
    if (a.path.size() > 1 && !a.store.find(a.path))
        return ERROR_FILE_NOT_FOUND;
    *result = newHandle(a.path);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, void*, PHKEY result,
                     LPDWORD disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Access a = access(key, subKey, Resolve::Fresh);
    if (a.error != ERROR_SUCCESS)
        return a.error;
    const bool existed = a.path.size() == 1 || a.store.find(a.path);
    if (!existed) {
        Op op{Op::CreateKey, a.path, {}, {}, {}};
        if (!a.store.fits(Store::bytesAdded(op)))
            return ERROR_NOT_ENOUGH_QUOTA;
        a.store.record(std::move(op));
    }
    if (disposition)
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = newHandle(a.path);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    const auto value = reinterpret_cast<ULONG_PTR>(key);
    if (isPredefined(value))
        return ERROR_SUCCESS;
    std::lock_guard lock(store().m_mutex);
    return openKeys().erase(value) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegDeleteKeyA(HKEY key, LPCSTR subKey)
{
    if (!subKey || !*subKey)
        return ERROR_INVALID_PARAMETER;
    Access a = access(key, subKey, Resolve::Fresh);
    if (a.error != ERROR_SUCCESS)
        return a.error;
    if (a.path.size() < 2)
        return ERROR_ACCESS_DENIED;
    Node* n = a.store.find(a.path);
    if (!n)
        return ERROR_FILE_NOT_FOUND;
    if (!n->children.empty())
        return ERROR_ACCESS_DENIED;
    a.store.record(Op{Op::DeleteKey, a.path, {}, {}, {}});
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    if (!data && size)
        return ERROR_INVALID_PARAMETER;
    const std::string name = valueName ? valueName : "";
    if (name.size() > kMaxValueName)
        return ERROR_INVALID_PARAMETER;
    Access a = access(key, nullptr, Resolve::Fresh);
    if (a.error != ERROR_SUCCESS)
        return a.error;
    // A value set again as it is changes nothing, so the store is not written for it.
    if (const Node* n = a.store.find(a.path)) {
        const auto it = n->values.find(name);
        if (it != n->values.end() && it->second.type == type && it->second.data.size() == size &&
            (size == 0 || std::memcmp(it->second.data.data(), data, size) == 0))
            return ERROR_SUCCESS;
    }
    Op op{Op::SetValue, a.path, name, Value{type, std::vector<BYTE>(data, data + size)}, {}};
    if (!a.store.fits(Store::bytesAdded(op)))
        return ERROR_NOT_ENOUGH_QUOTA;
    a.store.record(std::move(op));
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size)
{
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    Access a = access(key, nullptr, Resolve::Existing);
    if (a.error != ERROR_SUCCESS)
        return a.error;
    Node* n = a.store.find(a.path);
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
    Access a = access(key, nullptr, Resolve::Existing);
    if (a.error != ERROR_SUCCESS)
        return a.error;
    Node* n = a.store.find(a.path);
    const std::string name = valueName ? valueName : "";
    if (!n || n->values.find(name) == n->values.end())
        return ERROR_FILE_NOT_FOUND;
    a.store.record(Op{Op::DeleteValue, a.path, name, {}, {}});
    return ERROR_SUCCESS;
}

LONG RegFlushKey(HKEY key)
{
    Access a = access(key, nullptr, Resolve::Handle);
    return a.error != ERROR_SUCCESS ? a.error : a.store.flushLocked();
}

LONG RegSaveKeyA(HKEY key, LPCSTR file, void*)
{
    if (!file || !*file)
        return ERROR_INVALID_PARAMETER;
    Access a = access(key, nullptr, Resolve::Existing);
    if (a.error != ERROR_SUCCESS)
        return a.error;
    struct stat st
    {
    };
    if (::stat(file, &st) == 0)
        return ERROR_ALREADY_EXISTS;
    std::string text = std::string(kHiveHeader) + "\n";
    Node empty;
    const Node* n = a.store.find(a.path);
    Store::serialize(n ? *n : empty, text);
    return writeFile(file, text);
}

namespace {

// A hive to go in at `depth` levels below a root: bounded by the depth left there.
LONG readHive(LPCSTR file, std::size_t depth, std::shared_ptr<Node>& tree)
{
    std::string text;
    const LONG r = readFile(file, text);
    if (r != ERROR_SUCCESS)
        return r;
    tree = std::make_shared<Node>();
    bool headerOk = false;
    const std::size_t left = depth > kMaxDepth ? 0 : kMaxDepth - depth;
    const int damaged =
        parseTree(text, kHiveHeader, kOldHeaders[1], headerOk, *tree,
                  ParseRules{false, left, win32::kRegistryStoreLimit, win32::kRegistryHiveKeyLimit});
    if (damaged < 0) {
        tree.reset();
        return ERROR_NOT_ENOUGH_QUOTA;
    }
    return headerOk && damaged == 0 ? ERROR_SUCCESS : ERROR_BADKEY;
}

// Puts a hive's tree at the access's path, if the store can hold it.
LONG replaceTree(Access& a, LPCSTR file)
{
    std::shared_ptr<Node> tree;
    if (const LONG r = readHive(file, a.path.size() - 1, tree); r != ERROR_SUCCESS)
        return r;
    Op op{Op::ReplaceTree, a.path, {}, {}, tree};
    if (!a.store.fits(Store::bytesAdded(op)))
        return ERROR_NOT_ENOUGH_QUOTA;
    a.store.record(std::move(op));
    return ERROR_SUCCESS;
}

} // namespace

LONG RegRestoreKeyA(HKEY key, LPCSTR file, DWORD)
{
    if (!file)
        return ERROR_INVALID_PARAMETER;
    Access a = access(key, nullptr, Resolve::Existing);
    if (a.error != ERROR_SUCCESS)
        return a.error;
    if (a.path.size() < 2)
        return ERROR_ACCESS_DENIED;
    return replaceTree(a, file);
}

LONG RegLoadKeyA(HKEY key, LPCSTR subKey, LPCSTR file)
{
    if (!subKey || !*subKey || !file)
        return ERROR_INVALID_PARAMETER;
    Access a = access(key, subKey, Resolve::Fresh);
    if (a.error != ERROR_SUCCESS)
        return a.error;
    if (a.store.find(a.path))
        return ERROR_ALREADY_EXISTS;
    return replaceTree(a, file);
}

LONG win32::RegistryCommit()
{
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    return s.readError() != ERROR_SUCCESS ? s.readError() : s.commitLocked();
}

std::string win32::registryStorePath()
{
    Store& s = store();
    std::lock_guard lock(s.m_mutex);
    s.refresh();
    return defaultStorePath();
}
