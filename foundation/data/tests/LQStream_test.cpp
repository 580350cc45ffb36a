// The four transports of the stored records: path, FILE*, HANDLE and the transfer callback carry the
// same bytes for every record class.
#include "LQTestStreams.h"

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>

#include <lqbase/CLQHandleFile.h>
#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

void Fill(CLQDataCell& cell)
{
    cell.SetData(CString("text"));
    cell.SetName("N");
}

// The typed tests choose among these overloads by record type, so a new record class in the type
// list needs its own Fill.
void Fill(CLQArchiveAttribute& attribute)
{
    attribute.SetName("A");
    attribute.SetData(CLQDataCell(5));
}

void Fill(CLQArchiveElement& element)
{
    element.SetName("E");
    element.AddAttribute(CLQDataCell(2.5), "X");
    // The child carries an attribute of its own, so the transports must carry nested content and
    // not just the top element.
    element.AddChild("Child")->AddAttribute(CLQDataCell(7), "Y");
}

void Fill(CLQArchiveManager& manager)
{
    CLQArchiveElement* root = manager.AddRootElement("Root");
    root->AddAttribute(CLQDataCell(5), "A");
    root->AddChild("Child");
}

Bytes FileAt(const std::string& path)
{
    // Binary mode keeps the bytes free of newline translation. A file that cannot be opened yields
    // an empty vector, which then fails the comparison with the expected bytes.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutFile(const std::string& path, const Bytes& bytes)
{
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller reopens it. Opening also discards earlier contents.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// One transport of a record: `write` returns Write's result and leaves the bytes it produced in `out`;
// `read` returns Read's result on the given bytes.
template <class T> struct Transport
{
    const char* name;
    std::function<int(const T&, Bytes& out)> write;
    std::function<int(T&, const Bytes&)> read;
};

template <class T> std::vector<Transport<T>> Transports(const lqtest::TempDir& dir)
{
    // The HANDLE and path forms share this one file and overwrite it in turn. Their lambdas
    // capture the name by value because this local is gone when they run; the directory object
    // must outlive them.
    const std::string file = dir.File("record.dat");
    return {
        {"callback",
         [](const T& r, Bytes& out) {
             MemorySink sink;
             const int result = r.Write(&MemorySink::Proc, &sink);
             out = sink.bytes;
             return result;
         },
         [](T& r, const Bytes& in) {
             MemorySource src{in};
             return r.Read(&MemorySource::Proc, &src);
         }},
        {"FILE*",
         [](const T& r, Bytes& out) {
             std::FILE* fp = std::tmpfile();
             const int result = r.Write(fp);
             // The bytes are collected before fclose, because closing a tmpfile deletes it.
             out = FileBytes(fp);
             std::fclose(fp);
             return result;
         },
         [](T& r, const Bytes& in) {
             std::FILE* fp = FileWith(in);
             const int result = r.Read(fp);
             std::fclose(fp);
             return result;
         }},
        {"HANDLE",
         [file](const T& r, Bytes& out) {
             HANDLE h = CLQHandleFile::Open(file.c_str(), 1, 1);
             const int result = r.Write(h);
             // Close the handle before the file is read back through a separate stream.
             CLQHandleFile::Close(h);
             out = FileAt(file);
             return result;
         },
         [file](T& r, const Bytes& in) {
             PutFile(file, in);
             HANDLE h = CLQHandleFile::Open(file.c_str(), 0, 1);
             const int result = r.Read(h);
             CLQHandleFile::Close(h);
             return result;
         }},
        {"path",
         [file](const T& r, Bytes& out) {
             const int result = r.Write(file.c_str());
             out = FileAt(file);
             return result;
         },
         [file](T& r, const Bytes& in) {
             PutFile(file, in);
             return r.Read(file.c_str());
         }},
    };
}

template <class T> class RecordTransports : public ::testing::Test
{
};

using RecordTypes = ::testing::Types<CLQDataCell, CLQArchiveAttribute, CLQArchiveElement, CLQArchiveManager>;
TYPED_TEST_SUITE(RecordTransports, RecordTypes);

} // namespace

// Every record here reads back with result 1 (the manager: its one root), and writes what it read.
TYPED_TEST(RecordTransports, EveryFormWritesAndReadsTheSameBytes)
{
    TypeParam source;
    Fill(source);
    lqtest::TempDir dir;
    const auto transports = Transports<TypeParam>(dir);
    Bytes expected;
    // The callback form comes first in the list, and its bytes become the reference for all four.
    // The assertions stop the test here, since comparing against a failed or empty reference would
    // prove nothing.
    ASSERT_EQ(transports.front().write(source, expected), 1);
    ASSERT_FALSE(expected.empty());
    for (const auto& transport : transports) {
        Bytes written;
        EXPECT_EQ(transport.write(source, written), 1) << transport.name;
        EXPECT_EQ(written, expected) << transport.name;
        TypeParam back;
        // The input is the callback's bytes rather than this transport's own output, so a form
        // that only understands itself would fail.
        EXPECT_EQ(transport.read(back, expected), 1) << transport.name;
        Bytes again;
        // Writing the record again exposes anything the read dropped, without needing an equality
        // operator on the record classes.
        transport.write(back, again);
        EXPECT_EQ(again, expected) << transport.name;
    }
}

TYPED_TEST(RecordTransports, PathFormsFailWhenTheFileCannotBeOpened)
{
    lqtest::TempDir dir;
    TypeParam record;
    Fill(record);
    EXPECT_EQ(record.Read(dir.File("missing.dat").c_str()), 0);
    // The parent folders are absent, so the file cannot be created and Write reports 0.
    EXPECT_EQ(record.Write(dir.File("no/such/folder.dat").c_str()), 0);
}
