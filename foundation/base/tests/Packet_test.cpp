// Text and text-list packets through every transport: a file opened by path, a memory stream, a Win32
// handle and a transfer callback must produce and accept the same bytes.

#include <lqbase/CLQFile.h>
#include <lqbase/CLQHandleFile.h>
#include <lqbase/CLQProcFile.h>

#include <win32/File.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Taking int lets character literals and values such as 0xFB stand in one list; each is cut to its
// low 8 bits.
Bytes bytes(std::initializer_list<int> values)
{
    Bytes b;
    for (int v : values)
        b.push_back(static_cast<unsigned char>(v));
    return b;
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> toVector(const CStringArray& a)
{
    std::vector<std::string> v;
    for (const CString& s : a)
        v.push_back(s.str());
    return v;
}

// The stream buffer iterator skips nothing, so zeros and white space come through. A file that
// cannot be opened gives no bytes.
Bytes readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces any earlier content. The stream closes on return, so the data is in the file before a
// transport opens it.
void writeAll(const std::string& path, const Bytes& data)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// One way of moving packets; `consumed` is where the source stands after the read.
class Transport
{
public:
    virtual ~Transport() = default;
    // Replaces what `out` held, so a test may use the same buffer for several writes.
    virtual int writeText(const CString& text, Bytes& out) = 0;
    // False where there is no list writer. A test must ask first, because writeList then returns
    // 0, which looks like a failed write.
    virtual bool hasListWriter() const { return true; }
    virtual int writeList(const CStringArray& texts, Bytes& out) = 0;
    virtual int readText(const Bytes& in, CString& text, long& consumed) = 0;
    virtual int readList(const Bytes& in, CStringArray& texts, long& consumed) = 0;
};

// The packet functions of `Api` over a `Stream` that a subclass opens on the bytes.
template <class Api, class Stream> class StreamTransport : public Transport
{
public:
    using Op = std::function<int(Stream)>;

    int writeText(const CString& text, Bytes& out) override
    {
        // The type of the captured argument picks the overload, single text or list. The capture
        // is by reference, so the operation must run before this call returns.
        return write([&](Stream s) { return Api::PacketWrite(s, text); }, out);
    }
    int writeList(const CStringArray& texts, Bytes& out) override
    {
        return write([&](Stream s) { return Api::PacketWrite(s, texts); }, out);
    }
    int readText(const Bytes& in, CString& text, long& consumed) override
    {
        return read(
            in, [&](Stream s) { return Api::PacketRead(s, text); }, consumed);
    }
    int readList(const Bytes& in, CStringArray& texts, long& consumed) override
    {
        return read(
            in, [&](Stream s) { return Api::PacketRead(s, texts); }, consumed);
    }

protected:
    // An implementation opens a stream, runs the operation once, closes the stream before it
    // collects the bytes, and passes the operation's result through.
    virtual int write(const Op& op, Bytes& out) = 0;
    virtual int read(const Bytes& in, const Op& op, long& consumed) = 0;
};

using StdioTransport = StreamTransport<CLQFile, FILE*>;

class PathTransport : public StdioTransport
{
private:
    int write(const Op& op, Bytes& out) override
    {
        FILE* f = CLQFile::Open(m_dir.File("w.bin").c_str(), 1, 1);
        EXPECT_NE(f, nullptr);
        const int r = op(f);
        // Closing flushes the stdio buffer; reading the file back earlier could miss part of the
        // packet.
        CLQFile::Close(f);
        out = readAll(m_dir.File("w.bin"));
        return r;
    }
    int read(const Bytes& in, const Op& op, long& consumed) override
    {
        writeAll(m_dir.File("r.bin"), in);
        FILE* f = CLQFile::Open(m_dir.File("r.bin").c_str(), 0, 1);
        EXPECT_NE(f, nullptr);
        const int r = op(f);
        // The position has to be taken before Close, while the stream still exists.
        consumed = CLQFile::Tell(f);
        CLQFile::Close(f);
        return r;
    }
    lqtest::TempDir m_dir;
};

// A stream without a file descriptor behind it.
class MemoryStreamTransport : public StdioTransport
{
private:
    int write(const Op& op, Bytes& out) override
    {
        char* buffer = nullptr;
        std::size_t size = 0;
        FILE* f = open_memstream(&buffer, &size);
        const int r = op(f);
        // open_memstream guarantees the buffer pointer and size only after a flush or close, so
        // the bytes are copied afterwards. The buffer then belongs to the caller and is released
        // with free.
        std::fclose(f);
        out.assign(buffer, buffer + size);
        std::free(buffer);
        return r;
    }
    int read(const Bytes& in, const Op& op, long& consumed) override
    {
        Bytes copy = in;
        copy.push_back(0); // fmemopen wants a buffer even for an empty stream
        // The length is that of the input, not of the copy, so the added zero lies outside the
        // stream: 2 input bytes give a 3-byte buffer but a 2-byte stream.
        FILE* f = fmemopen(copy.data(), in.size(), "rb");
        EXPECT_NE(f, nullptr);
        const int r = op(f);
        consumed = CLQFile::Tell(f);
        std::fclose(f);
        return r;
    }
};

class HandleTransport : public StreamTransport<CLQHandleFile, HANDLE>
{
private:
    int write(const Op& op, Bytes& out) override
    {
        HANDLE h = CLQHandleFile::Open(m_dir.File("w.bin").c_str(), 1, 0);
        // A failed open shows as INVALID_HANDLE_VALUE; a comparison with null would not notice it.
        EXPECT_NE(h, INVALID_HANDLE_VALUE);
        const int r = op(h);
        CLQHandleFile::Close(h);
        out = readAll(m_dir.File("w.bin"));
        return r;
    }
    int read(const Bytes& in, const Op& op, long& consumed) override
    {
        writeAll(m_dir.File("r.bin"), in);
        HANDLE h = CLQHandleFile::Open(m_dir.File("r.bin").c_str(), 0, 0);
        EXPECT_NE(h, INVALID_HANDLE_VALUE);
        const int r = op(h);
        consumed = CLQHandleFile::Tell(h);
        CLQHandleFile::Close(h);
        return r;
    }
    lqtest::TempDir m_dir;
};

// The far end for the transfer callbacks: writes append to data, reads move pos forward and never
// past the end of data. It must outlive the call that receives its address.
struct Memory
{
    Bytes data;
    std::size_t pos = 0;
    // The largest count a single read asked for, kept even when fewer bytes were left.
    int largestRequest = 0;
};

int memoryWrite(void* user, void* buffer, int count)
{
    auto* m = static_cast<Memory*>(user);
    const auto* p = static_cast<const unsigned char*>(buffer);
    m->data.insert(m->data.end(), p, p + count);
    return count;
}

int memoryRead(void* user, void* buffer, int count)
{
    auto* m = static_cast<Memory*>(user);
    m->largestRequest = std::max(m->largestRequest, count);
    // A request beyond the end is cut to what is left: 10 bytes asked with 4 left returns 4, and
    // the next call returns 0.
    const std::size_t n = std::min(static_cast<std::size_t>(count), m->data.size() - m->pos);
    // An empty vector may have a null data pointer, which memcpy does not allow even for zero
    // bytes.
    if (n > 0)
        std::memcpy(buffer, m->data.data() + m->pos, n);
    m->pos += n;
    return static_cast<int>(n);
}

class CallbackTransport : public Transport
{
public:
    int writeText(const CString& text, Bytes& out) override
    {
        Memory m;
        const int r = CLQProcFile::PacketWrite(memoryWrite, &m, text);
        out = m.data;
        return r;
    }
    bool hasListWriter() const override { return false; }
    int writeList(const CStringArray&, Bytes&) override { return 0; }
    int readText(const Bytes& in, CString& text, long& consumed) override
    {
        // Copies the input and leaves the other members at zero. Since pos counts every byte
        // handed out, a reader that fetched beyond its packet would show up in consumed.
        Memory m{in};
        const int r = CLQProcFile::PacketRead(memoryRead, &m, text);
        consumed = static_cast<long>(m.pos);
        return r;
    }
    int readList(const Bytes& in, CStringArray& texts, long& consumed) override
    {
        Memory m{in};
        const int r = CLQProcFile::PacketRead(memoryRead, &m, texts);
        consumed = static_cast<long>(m.pos);
        return r;
    }
};

// Names other than the three compared here give the callback transport, so a new transport needs a
// branch here as well as an entry in the instantiation list.
std::unique_ptr<Transport> makeTransport(const std::string& name)
{
    if (name == "Path")
        return std::make_unique<PathTransport>();
    if (name == "Stream")
        return std::make_unique<MemoryStreamTransport>();
    if (name == "Handle")
        return std::make_unique<HandleTransport>();
    return std::make_unique<CallbackTransport>();
}

class PacketTransport : public ::testing::TestWithParam<std::string>
{
protected:
    // GoogleTest builds a new fixture for each test and parameter, so no files or positions carry
    // over between tests.
    void SetUp() override { m_t = makeTransport(GetParam()); }
    std::unique_ptr<Transport> m_t;
};

// A count of 3 in four bytes, low byte first, then one packet per text: length, characters,
// terminator. The empty text is a bare length with no terminator, so the total is 4 + 6 + 4 + 6 =
// 20 bytes.
const Bytes kListXEmptyY = bytes({3, 0, 0, 0, 1, 0, 0, 0, 'x', 0, 0, 0, 0, 0, 1, 0, 0, 0, 'y', 0});

TEST_P(PacketTransport, TextPacketBytes)
{
    Bytes out;
    EXPECT_EQ(m_t->writeText("", out), 1);
    EXPECT_EQ(out, bytes({0, 0, 0, 0}));
    // The stored length leaves out the terminator: 2 is written, but 4 + 2 + 1 = 7 bytes go out.
    EXPECT_EQ(m_t->writeText("ab", out), 1);
    EXPECT_EQ(out, bytes({2, 0, 0, 0, 'a', 'b', 0}));
}

TEST_P(PacketTransport, TextPacketReads)
{
    // Bytes behind the packet show that a reader stops at its end and leaves the next data in
    // place.
    const Bytes trailer = bytes({'z', 'z', 0});
    struct Case
    {
        const char* what;
        Bytes in;
        // An empty text also gives 0 and leaves the target alone, so the result by itself does not
        // set it apart from a damaged packet.
        int result;
        const char* text; // the target afterwards; it starts as "keep"
        // A stored length of zero or below uses up just the four length bytes; 0xFB 0xFF 0xFF 0xFF
        // is -5. A text with a zero inside still uses its full stored length: 4 + 3 + 1 = 8,
        // though the result is "a". With -1 the position is not checked.
        long consumed;
    } cases[] = {
        {"ab", bytes({2, 0, 0, 0, 'a', 'b', 0}) + trailer, 1, "ab", 7},
        {"empty text", bytes({0, 0, 0, 0}) + trailer, 0, "keep", 4},
        {"negative length", bytes({0xFB, 0xFF, 0xFF, 0xFF}) + trailer, 0, "keep", 4},
        {"text ends at its first zero", bytes({3, 0, 0, 0, 'a', 0, 'b', 0}), 1, "a", 8},
        {"length 10, 4 bytes", bytes({10, 0, 0, 0, 'a', 'b', 'c', 'd'}), 0, "keep", -1},
        {"huge length", bytes({0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}), 0, "keep", -1},
        {"short length", bytes({2, 0}), 0, "keep", -1},
        {"nothing", Bytes{}, 0, "keep", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CString text = "keep";
        long consumed = 0;
        EXPECT_EQ(m_t->readText(c.in, text, consumed), c.result);
        EXPECT_EQ(text, c.text);
        if (c.consumed >= 0) {
            EXPECT_EQ(consumed, c.consumed);
        }
    }
}

TEST_P(PacketTransport, TextListPacket)
{
    if (m_t->hasListWriter()) {
        CStringArray list;
        list.Add("x");
        list.Add("");
        list.Add("y");
        Bytes out;
        EXPECT_EQ(m_t->writeList(list, out), 1);
        EXPECT_EQ(out, kListXEmptyY);
    }
    CStringArray read;
    // An element already present shows that reading appends to the array instead of replacing its
    // content.
    read.Add("a");
    long consumed = 0;
    // Reads the fixed bytes and not the written ones, so the reader is also tested where there is
    // no list writer.
    EXPECT_EQ(m_t->readList(kListXEmptyY, read, consumed), 1);
    EXPECT_EQ(toVector(read), (std::vector<std::string>{"a", "x", "", "y"}));
    EXPECT_EQ(consumed, static_cast<long>(kListXEmptyY.size()));
}

// A list is read whole or not at all. Several cases start with a sound packet, so the reader has
// already taken in "x" when it meets the damage, yet "x" must not reach the array.
TEST_P(PacketTransport, DamagedTextListLeavesArrayUnchanged)
{
    const Bytes x = bytes({1, 0, 0, 0, 'x', 0});
    struct Case
    {
        const char* what;
        // The first case claims 0x03E8 = 1000 texts and holds two. A negative length makes the
        // whole list fail, while a zero length is a valid empty text.
        Bytes in;
    } cases[] = {
        {"count beyond the packets", bytes({0xE8, 0x03, 0, 0}) + x + x},
        {"huge count", bytes({0xFF, 0xFF, 0xFF, 0x7F}) + x},
        {"negative count", bytes({0xFF, 0xFF, 0xFF, 0xFF}) + x},
        {"truncated packet", bytes({2, 0, 0, 0}) + x + bytes({10, 0, 0, 0, 'a', 'b', 'c', 'd'})},
        {"negative packet length", bytes({2, 0, 0, 0}) + x + bytes({0xFB, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0})},
        {"no count", bytes({1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStringArray texts;
        texts.Add("a");
        long consumed = 0;
        EXPECT_EQ(m_t->readList(c.in, texts, consumed), 0);
        EXPECT_EQ(toVector(texts), std::vector<std::string>{"a"});
    }
    CStringArray texts;
    long consumed = 0;
    // A count of zero is a valid list and returns 1, unlike the empty text packet, which returns
    // 0.
    EXPECT_EQ(m_t->readList(bytes({0, 0, 0, 0}), texts, consumed), 1);
    EXPECT_EQ(texts.GetSize(), 0);
}

// The parameter becomes the end of the test name, so it may contain only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, PacketTransport, ::testing::Values("Path", "Stream", "Handle", "Callback"),
                         [](const auto& info) { return info.param; });

// Where the remaining size is unknown the text arrives in bounded chunks: a claimed 2 GB length costs no
// 2 GB buffer.
TEST(PacketRead, UnknownSizeReadsInBoundedChunks)
{
    // The length claims 2147483647 bytes and 100000 follow. That is more than one request of 65536
    // can fetch, so the reader has gone through several chunks when the data ends.
    Memory m{bytes({0xFF, 0xFF, 0xFF, 0x7F}) + Bytes(100000, 'q')};
    CString text = "keep";
    EXPECT_EQ(CLQProcFile::PacketRead(memoryRead, &m, text), 0);
    EXPECT_EQ(text, "keep");
    EXPECT_LE(m.largestRequest, 64 * 1024);

    // A pipe cannot be positioned, so the reader cannot learn how much is left. The write end is
    // closed before reading; otherwise the reader would wait for more data instead of meeting the
    // end.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const Bytes claim = bytes({0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b', 'c'});
    ASSERT_EQ(::write(fds[1], claim.data(), claim.size()), static_cast<ssize_t>(claim.size()));
    ::close(fds[1]);
    // The stream takes over the descriptor, so the fclose below closes the read end too.
    FILE* pipe = ::fdopen(fds[0], "rb");
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(CLQFile::PacketRead(pipe, text), 0);
    EXPECT_EQ(text, "keep");
    std::fclose(pipe);
}

TEST(PacketRead, LongTextThroughChunks)
{
    // At 65536 bytes a request this text needs at least four reads, so an error where chunks are
    // joined would show in the comparison.
    const std::string big(200000, 'k');
    Memory m;
    ASSERT_EQ(CLQProcFile::PacketWrite(memoryWrite, &m, CString(big)), 1);
    CString text;
    EXPECT_EQ(CLQProcFile::PacketRead(memoryRead, &m, text), 1);
    EXPECT_EQ(text.str(), big);
}

int refuseAll(void*, void*, int) { return 0; }
// Reports a short but nonzero count, which the writer must treat as a failure just like 0.
int acceptHalf(void*, void*, int count) { return count / 2; }

TEST(PacketWrite, RefusedBytesReturnZero)
{
    CStringArray list;
    list.Add("x");

    EXPECT_EQ(CLQProcFile::PacketWrite(refuseAll, nullptr, "ab"), 0);
    EXPECT_EQ(CLQProcFile::PacketWrite(acceptHalf, nullptr, "ab"), 0);

    // An unbuffered stream on a full device refuses the first byte.
    FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    // With a buffer the bytes would wait in memory and the write would seem to succeed; the error
    // would appear only at a flush or at fclose.
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_EQ(CLQFile::PacketWrite(full, CString("ab")), 0);
    EXPECT_EQ(CLQFile::PacketWrite(full, list), 0);
    std::fclose(full);

    lqtest::TempDir dir;
    const std::string path = dir.File("ro.bin");
    // Opening for reading does not create a file, so one has to be there first.
    writeAll(path, bytes({0}));
    HANDLE h = CLQHandleFile::Open(path.c_str(), 0, 0); // opened for reading only
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CLQHandleFile::PacketWrite(h, CString("ab")), 0);
    EXPECT_EQ(CLQHandleFile::PacketWrite(h, list), 0);
    CLQHandleFile::Close(h);
}

TEST(PacketFiles, OpenModesAndPositions)
{
    lqtest::TempDir dir;
    const std::string path = dir.File("t.txt");
    // Each API reports a missing file with its own value, null for the stream and
    // INVALID_HANDLE_VALUE for the handle.
    EXPECT_EQ(CLQFile::Open(path.c_str(), 0, 1), nullptr);
    EXPECT_EQ(CLQHandleFile::Open(path.c_str(), 0, 1), INVALID_HANDLE_VALUE);

    FILE* text = CLQFile::Open(path.c_str(), 1, 0); // "wt"
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(CLQFile::PacketWrite(text, CString("abc")), 1);
    CLQFile::Close(text);
    EXPECT_EQ(readAll(path), bytes({3, 0, 0, 0, 'a', 'b', 'c', 0})); // no line-end translation here

    FILE* f = CLQFile::Open(path.c_str(), 0, 1);
    ASSERT_NE(f, nullptr);
    CLQFile::Seek(f, 4);
    // Seek sets an absolute position and Move adds to it: 4 + 2 = 6.
    CLQFile::Move(f, 2);
    EXPECT_EQ(CLQFile::Tell(f), 6);
    CLQFile::Close(f);

    HANDLE h = CLQHandleFile::Open(path.c_str(), 0, 0);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CLQHandleFile::Seek(h, 4);
    CLQHandleFile::Move(h, 3);
    EXPECT_EQ(CLQHandleFile::Tell(h), 7);
    // A negative distance moves back: 7 - 7 = 0, where the length field starts, so the packet can
    // be read from there.
    CLQHandleFile::Move(h, -7);
    CString s;
    EXPECT_EQ(CLQHandleFile::PacketRead(h, s), 1);
    EXPECT_EQ(s, "abc");
    CLQHandleFile::Close(h);
    // A closed handle has no position and answers -1.
    EXPECT_EQ(CLQHandleFile::Tell(h), -1);
}

} // namespace
