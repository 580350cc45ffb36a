/*
 * Checks the archive tree against exact bytes, across the callback, FILE*, HANDLE and path
 * transports, and with cut or damaged input. Header and RootWithA5 build files by hand, so the
 * format is tested independently of the writer. Written and ReadBytes move a tree to and from
 * memory, and most tests compare trees by comparing their written bytes. FillSample supplies a
 * tree with two roots, which is where the expected result of 2 comes from.
 */
#include <lqdata/CLQArchiveManager.h>

#include "LQTestStreams.h"

#include <lqbase/CLQHandleFile.h>

#include <mfc/Exceptions.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <QDir>

#include <csignal>
#include <chrono>
#include <filesystem>
#include <sys/resource.h>

namespace {

// Signature packet (4 + 18 + 1 bytes), version and root count, 31 bytes in all. The version
// therefore starts at offset 23 and the root count at 27.
Bytes Header(std::int32_t roots, float version = 1.0f)
{
    Bytes b;
    AppendPacket(b, "LQ ARCHIVE MANAGER");
    std::uint8_t v[4];
    std::memcpy(v, &version, 4);
    b.insert(b.end(), v, v + 4);
    AppendInt(b, roots);
    return b;
}

// A failed write is reported, but the test goes on with the bytes collected so far.
Bytes Written(const CLQArchiveManager& m)
{
    MemorySink sink;
    EXPECT_EQ(m.Write(&MemorySink::Proc, &sink), 1);
    return sink.bytes;
}

// Each call makes a new source, so the same bytes can be read repeatedly from the start. The
// result is Read's own: the number of roots.
int ReadBytes(CLQArchiveManager& m, const Bytes& bytes)
{
    MemorySource src{bytes};
    return m.Read(&MemorySource::Proc, &src);
}

// Root "Root" with int attribute A = 5, exactly as the file layout gives it.
Bytes RootWithA5()
{
    Bytes b = Header(1);
    // The name packet "Root", an attribute count of 1, then the name packet "A".
    Append(b, {0x04, 0, 0, 0, 'R', 'o', 'o', 't', 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 'A', 0});
    // Three zero integers, the value's byte count 4, the value 5, and a child count of 0.
    Append(b, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0, 0, 0, 0x05, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// A tree with nesting, several attributes and roots, used for transport and cut-off checks.
void FillSample(CLQArchiveManager& m)
{
    CLQArchiveElement* a = m.AddRootElement("Settings");
    a->AddAttribute(CLQDataCell(CString("File Header")), "File Header");
    a->AddAttribute(CLQDataCell(3.5), "Scale");
    CLQArchiveElement* tools = a->AddChild("Tools");
    // Children named "0", "1" and "2"; the cut-off test counts on there being three.
    for (int i = 0; i < 3; ++i)
        tools->AddChild(std::to_string(i).c_str())->AddAttribute(CLQDataCell(i), "Index");
    m.AddRootElement("Second")->AddAttribute(CLQDataCell(LQPointF(1.5f, 2.5f)), "P");
}

} // namespace

TEST(CLQArchiveManager, EmptyAndSingleRootFilesHaveTheFixedBytes)
{
    CLQArchiveManager empty;
    const Bytes header = Written(empty);
    ASSERT_EQ(header.size(), 31u);
    EXPECT_EQ(header, Header(0));
    // The version 1.0f in little-endian order, just ahead of the root count.
    EXPECT_EQ(Bytes(header.end() - 8, header.end() - 4), (Bytes{0x00, 0x00, 0x80, 0x3F}));
    // The result is the root count, so an intact empty archive also gives 0.
    EXPECT_EQ(ReadBytes(empty, header), 0);

    CLQArchiveManager m;
    m.AddRootElement("Root")->AddAttribute(CLQDataCell(5), "A");
    EXPECT_EQ(Written(m), RootWithA5());

    CLQArchiveManager back;
    ASSERT_EQ(ReadBytes(back, RootWithA5()), 1);
    CLQArchiveElement* root = back.GetRootElement("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetArchiveManager(), &back);
    int a = 0;
    ASSERT_NE(root->GetAttribute("A"), nullptr);
    EXPECT_EQ(root->GetAttribute("A")->GetData().GetData(a), 1);
    EXPECT_EQ(a, 5);
    // Attributes created by reading carry mark 0; one added through AddAttribute carries 1, as
    // TreeOperations checks.
    EXPECT_EQ(root->GetAttribute(0)->GetOwnershipMark(), 0);
}

TEST(CLQArchiveManager, FileAndCallbackTransportsAgree)
{
    CLQArchiveManager m;
    FillSample(m);
    const Bytes viaProc = Written(m);
    std::FILE* fp = std::tmpfile();
    ASSERT_EQ(m.Write(fp), 1);
    EXPECT_EQ(FileBytes(fp), viaProc);
    // Read starts at the file's current position, so the file must go back to its start.
    std::rewind(fp);
    CLQArchiveManager back;
    EXPECT_EQ(back.Read(fp), 2);
    std::fclose(fp);
    EXPECT_EQ(Written(back), viaProc);

    lqtest::TempDir dir;
    const QByteArray path = QByteArray::fromStdString(dir.File("h.dat"));
    HANDLE h = CLQHandleFile::Open(path.constData(), 1, 1);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(m.Write(h), 1);
    CLQHandleFile::Close(h);
    // A newly opened handle starts at offset 0, while the writing handle stood at the end.
    h = CLQHandleFile::Open(path.constData(), 0, 1);
    CLQArchiveManager viaHandle;
    EXPECT_EQ(viaHandle.Read(h), 2);
    CLQHandleFile::Close(h);
    EXPECT_EQ(Written(viaHandle), viaProc);

    CLQArchiveManager copy;
    copy = m;
    EXPECT_EQ(Written(copy), viaProc);
    // The copied roots must name the copy as their manager; a pointer to m would dangle once m is
    // gone.
    EXPECT_EQ(copy.GetRootElement("")->GetArchiveManager(), &copy);
}

TEST(CLQArchiveManager, WrongHeaderEmptiesTheTree)
{
    Bytes b = RootWithA5();
    // Offset 4 is the first letter of the signature, after the 4-byte length.
    b[4] = 'l'; // "lQ ARCHIVE MANAGER"
    CLQArchiveManager m;
    // The old root makes the final count meaningful: 0 shows that the failed read cleared the
    // tree.
    m.AddRootElement("Old");
    EXPECT_EQ(ReadBytes(m, b), 0);
    EXPECT_EQ(m.GetRootCount(), 0);
}

TEST(CLQArchiveManager, VersionIsAcceptedAndKeptByStreamReads)
{
    Bytes b = RootWithA5();
    const float two = 2.0f;
    // Overwrites the version in place at offset 23.
    std::memcpy(b.data() + 23, &two, 4);
    CLQArchiveManager m;
    ASSERT_EQ(ReadBytes(m, b), 1);
    EXPECT_EQ(m.GetVersion(), 2.0f);
    EXPECT_EQ(Written(m), b);

    lqtest::TempDir dir;
    const QByteArray path = QByteArray::fromStdString(dir.File("v2.pff"));
    std::FILE* fp = std::fopen(path.constData(), "wb");
    std::fwrite(b.data(), 1, b.size(), fp);
    std::fclose(fp);
    // The same bytes read by path give version 1.0, not the stored 2.0, and the manager remembers
    // the path. Writing it again therefore yields the version 1 bytes.
    ASSERT_EQ(m.Read(path.constData()), 1);
    EXPECT_EQ(m.GetVersion(), 1.0f);
    EXPECT_EQ(m.GetPath(), CString(path.constData()));
    EXPECT_EQ(Written(m), RootWithA5());
}

// Files larger than the transfer blocks, with values on both sides of the in-cell size, a text longer
// than a short packet and a value larger than a block: the path forms give the same bytes as the
// callback form, and a file cut inside a block still reads as damaged.
TEST(CLQArchiveManager, PathFormsAgreeAcrossTransferBlocks)
{
    CLQArchiveManager m;
    CLQArchiveElement* root = m.AddRootElement("Big");
    for (int i = 0; i < 40000; ++i) {
        // Lengths run from 0 to 40 and start over, so empty values occur too. For i = 45 this is
        // four letters 't'.
        const std::string bytes(static_cast<std::size_t>(i % 41), static_cast<char>('a' + i % 26));
        CLQDataCell cell;
        cell.SetData(bytes.data(), static_cast<int>(bytes.size()));
        root->AddChild("n")->AddAttribute(cell, "v");
    }
    // The 400-letter name takes 401 bytes with its terminator, more than the 256-byte local array
    // in ReadPacket.
    root->AddAttribute(CLQDataCell(CString(std::string(300, 'x').c_str())), std::string(400, 'k').c_str());
    // 1572871 bytes: more than the 1 MiB stream block and not a multiple of it, so the value must
    // cross a block boundary.
    const std::vector<char> large((std::size_t{3} << 19) + 7, 'z');
    CLQDataCell block;
    block.SetData(large.data(), static_cast<int>(large.size()));
    root->AddAttribute(block, "block");
    m.AddRootElement("After")->AddAttribute(CLQDataCell(7), "seven");
    const Bytes viaProc = Written(m);
    // Guards the test itself: with a smaller file, fewer block boundaries would be crossed.
    ASSERT_GT(viaProc.size(), std::size_t{3} << 20);

    lqtest::TempDir dir;
    const std::string path = dir.File("big.dat");
    ASSERT_EQ(m.Write(path.c_str()), 1);
    std::FILE* fp = std::fopen(path.c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(FileBytes(fp), viaProc);
    std::fclose(fp);

    CLQArchiveManager back;
    EXPECT_EQ(back.Read(path.c_str()), 2);
    EXPECT_FALSE(back.IsDamaged());
    EXPECT_EQ(Written(back), viaProc);
    int seven = 0;
    EXPECT_EQ(back.GetRootElement("After")->GetAttribute("seven")->GetData().GetData(seven), 1);
    EXPECT_EQ(seven, 7);

    // Leaves one full block and 3 bytes. Attributes are stored before children, so the cut falls
    // in the large value of "Big"; that root still counts, and "After" is not reached.
    std::filesystem::resize_file(path, (std::size_t{1} << 20) + 3);
    CLQArchiveManager cut;
    EXPECT_EQ(cut.Read(path.c_str()), 1);
    EXPECT_TRUE(cut.IsDamaged());
    EXPECT_EQ(cut.GetRootElement("After"), nullptr);
}

TEST(CLQArchiveManager, CutOffFileYieldsThePartBeforeTheCut)
{
    CLQArchiveManager m;
    FillSample(m);
    const Bytes full = Written(m);
    // Every cut reads without fault; the roots read never exceed those stored before the cut.
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        CLQArchiveManager part;
        const int roots = ReadBytes(part, Bytes(full.begin(), full.begin() + cut));
        EXPECT_LE(roots, 2) << cut;
        EXPECT_EQ(roots, part.GetRootCount()) << cut;
        // The loop stops before the full size, so each part lacks at least one byte and must be
        // reported as damaged, even the empty one.
        EXPECT_TRUE(part.IsDamaged()) << cut;
    }
    // Cut inside the second root: the first one is whole.
    CLQArchiveManager part;
    // The missing 10 bytes are the last child count and the end of the attribute before it. The
    // second root already has its name by then, so it still counts.
    EXPECT_EQ(ReadBytes(part, Bytes(full.begin(), full.end() - 10)), 2);
    CLQArchiveElement* first = part.GetRootElement("Settings");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetChild("Tools")->GetChildCount(), 3);
    EXPECT_EQ(part.GetRootElement("Second")->GetName(), CString("Second"));
}

TEST(CLQArchiveManager, ReadStatusTellsWholeFilesFromDamagedOnes)
{
    CLQArchiveManager m;
    FillSample(m);
    const Bytes full = Written(m);
    const std::string whole(full.begin(), full.end());
    lqtest::TempDir dir;
    const std::string path = dir.File("store.dat");
    lqtest::PutFile(path, whole);

    CLQArchiveManager back;
    EXPECT_EQ(back.ReadWhole(path.c_str()), 2);
    EXPECT_EQ(back.GetReadStatus(), CLQArchiveManager::ReadStatus::Complete);
    EXPECT_EQ(ReadBytes(back, full), 2);
    EXPECT_EQ(back.GetReadStatus(), CLQArchiveManager::ReadStatus::Complete);

    std::vector<lqtest::DamagedFile> damaged = lqtest::DamagedArchives(whole);
    // Nothing is cut off here: the record is complete, and only the count of -1 is wrong.
    Bytes negative = Header(1);
    AppendPacket(negative, "R");
    AppendInt(negative, -1);
    AppendInt(negative, 0);
    damaged.push_back({"negative attribute count", std::string(negative.begin(), negative.end())});
    for (const lqtest::DamagedFile& c : damaged) {
        SCOPED_TRACE(c.what);
        lqtest::PutFile(path, c.bytes);
        // Removes the copy left by the previous case, so the check after Read speaks for this case
        // alone.
        std::filesystem::remove(path + ".damaged");
        // Read keeps the part before the damage; ReadWhole refuses it and keeps the file aside.
        CLQArchiveManager part;
        part.Read(path.c_str());
        EXPECT_TRUE(part.IsDamaged());
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
        // Uses the object that still holds the partial tree, so the root count of 0 below shows
        // that ReadWhole empties it.
        EXPECT_EQ(part.ReadWhole(path.c_str()), 0);
        EXPECT_EQ(part.GetRootCount(), 0);
        EXPECT_EQ(part.GetReadStatus(), CLQArchiveManager::ReadStatus::Damaged);
        EXPECT_EQ(lqtest::FileText(path + ".damaged"), c.bytes);
        EXPECT_EQ(lqtest::FileText(path), c.bytes);
    }

    // The same damage read again keeps its one copy; other damage replaces it.
    {
        lqtest::PutFile(path, damaged.front().bytes);
        std::filesystem::remove(path + ".damaged");
        CLQArchiveManager again;
        EXPECT_EQ(again.ReadWhole(path.c_str()), 0);
        const auto first = std::filesystem::last_write_time(path + ".damaged");
        // Sets the copy's time back an hour. Writing the copy again would give it a current time,
        // so finding the old time shows it was left alone.
        std::filesystem::last_write_time(path + ".damaged", first - std::chrono::hours(1));
        EXPECT_EQ(again.ReadWhole(path.c_str()), 0);
        EXPECT_EQ(std::filesystem::last_write_time(path + ".damaged"), first - std::chrono::hours(1));
        lqtest::PutFile(path, damaged.back().bytes);
        EXPECT_EQ(again.ReadWhole(path.c_str()), 0);
        EXPECT_EQ(lqtest::FileText(path + ".damaged"), damaged.back().bytes);
    }
    // A huge damaged file is moved aside, not copied.
    {
        const std::string huge = dir.File("huge.dat");
        lqtest::PutFile(huge, damaged.front().bytes);
        // Extends the small damaged file to 65 MiB, so the test need not build that much data.
        std::filesystem::resize_file(huge, std::uintmax_t{65} << 20);
        EXPECT_EQ(CLQArchiveManager::KeepDamagedCopy(huge.c_str()), 1);
        EXPECT_FALSE(std::filesystem::exists(huge));
        EXPECT_EQ(std::filesystem::file_size(huge + ".damaged"), std::uintmax_t{65} << 20);
    }

    // A missing file is no damage; the tree stays and nothing is copied.
    const std::string missing = dir.File("none.dat");
    EXPECT_EQ(back.ReadWhole(missing.c_str()), 0);
    EXPECT_EQ(back.GetReadStatus(), CLQArchiveManager::ReadStatus::Unopened);
    EXPECT_EQ(back.GetRootCount(), 2);
    EXPECT_FALSE(std::filesystem::exists(missing + ".damaged"));
}

TEST(CLQArchiveManager, HostileCountsLengthsAndNestingFailCleanly)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
        // Roots that Read should report. A root whose own reading fails still counts, which is why
        // most cases expect 1.
        int roots;
    };
    std::vector<Case> cases;
    {
        // No root record follows the header, so none is counted despite the promised 0x7FFFFFFF.
        cases.push_back({"huge root count, no roots", Header(0x7FFFFFFF), 0});
        Bytes b = Header(1);
        AppendPacket(b, "R");
        AppendInt(b, 0x7FFFFFFF); // attributes that are not there
        cases.push_back({"huge attribute count", b, 1});
        b = Header(1);
        AppendInt(b, 0x7FFFFFF0); // name length far beyond the file
        cases.push_back({"huge name length", b, 1});
        b = Header(1);
        AppendPacket(b, "R");
        AppendInt(b, 1);
        AppendPacket(b, "A");
        // Three integers precede the value's byte count, as in RootWithA5; only the fourth is out
        // of range.
        AppendInt(b, 0);
        AppendInt(b, 500);
        AppendInt(b, 0);
        AppendInt(b, 0x7FFFFFFF); // value byte count beyond the file
        cases.push_back({"huge value length", b, 1});
        b = Header(1);
        // Each level takes 12 bytes, so about 1.2 MB describes 100000 nested elements. Only a
        // depth limit keeps the reader from following them all.
        for (int level = 0; level < 100000; ++level) {
            AppendInt(b, 0); // name
            AppendInt(b, 0); // attributes
            AppendInt(b, 1); // one child, forever
        }
        cases.push_back({"nesting beyond any writer", b, 1});
        b = Header(-4);
        cases.push_back({"negative root count", b, 0});
    }
    for (const Case& c : cases) {
        CLQArchiveManager m;
        EXPECT_EQ(ReadBytes(m, c.bytes), c.roots) << c.what;
        std::FILE* fp = FileWith(c.bytes);
        // The callback stream cannot tell how much remains, while the FILE* can, so the two reads
        // cover both ways of bounding a length. The second read replaces the first tree, so the
        // count stays the same.
        EXPECT_EQ(m.Read(fp), c.roots) << c.what;
        std::fclose(fp);
    }
    // The deep file stops at the depth limit.
    CLQArchiveManager m;
    // Index 4 is the nesting case; inserting a case before it would change which file is tested
    // here.
    ReadBytes(m, cases[4].bytes);
    int depth = 0;
    // GetChild returns null on an element without children, which ends the walk at the deepest
    // one.
    for (CLQArchiveElement* e = m.GetRootElement(""); e; e = e->GetChild(0))
        ++depth;
    EXPECT_EQ(depth, CLQArchiveElement::kMaxReadDepth);
}

TEST(CLQArchiveManager, PathWriteReplacesTheFileOnlyWhenWhole)
{
    lqtest::TempDir dir;
    const QByteArray path = QByteArray::fromStdString(dir.File("tools.cfg"));
    CLQArchiveManager small;
    small.AddRootElement("Root")->AddAttribute(CLQDataCell(5), "A");
    ASSERT_EQ(small.Write(path.constData()), 1);

    CLQArchiveManager big;
    CLQArchiveElement* root = big.AddRootElement("Big");
    // 64 KiB, sixteen times the file size limit set below.
    const std::vector<std::uint8_t> block(1 << 16, 0xAB);
    root->AddAttribute(CLQDataCell(block.data(), static_cast<int>(block.size())), "Block");

    // Let the file system refuse bytes beyond 4 KiB: the write fails part way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    tight.rlim_cur = 4096;
    // With SIGXFSZ ignored, a write beyond the limit returns an error instead of ending the
    // process.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const int result = big.Write(path.constData());
    // Restored before the result is checked, so neither the test's report nor later file writes
    // run under the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(result, 0);

    CLQArchiveManager back;
    EXPECT_EQ(back.Read(path.constData()), 1);
    // The earlier, smaller archive must still be there byte for byte.
    EXPECT_EQ(Written(back), RootWithA5());
    EXPECT_EQ(QDir(QString::fromStdString(dir.Path().string())).entryList(QDir::Files),
              QStringList{"tools.cfg"}); // no temporary left

    // The same write succeeds without the limit, so the limit was what made it fail.
    EXPECT_EQ(big.Write(path.constData()), 1);
    EXPECT_EQ(back.Read(path.constData()), 1);
    EXPECT_NE(back.GetRootElement("Big"), nullptr);

    const QByteArray missing = QByteArray::fromStdString(dir.File("no/such/folder.cfg"));
    EXPECT_EQ(big.Write(missing.constData()), 0);
    EXPECT_EQ(back.Read(missing.constData()), 0);
    EXPECT_NE(back.GetRootElement("Big"), nullptr); // an unopened path leaves the tree
}

// The expected numbers depend on the steps before them: each call changes the same tree, so moving
// or adding a step changes the counts further down.
TEST(CLQArchiveElement, TreeOperations)
{
    CLQArchiveManager m;
    CLQArchiveElement* root = m.AddRootElement("Root");
    CLQArchiveElement* r2 = m.AddRootElement("R2");
    m.AddRootElement("R3");
    EXPECT_EQ(root->GetNeighbour(), r2);
    EXPECT_EQ(m.GetRootElement(""), root);
    EXPECT_EQ(m.GetRootElement("nothing"), nullptr);

    CLQArchiveElement* x1 = root->AddChild("X");
    CLQArchiveElement* x2 = root->AddChild("X");
    CLQArchiveElement* last = root->AddChild("Y");
    EXPECT_EQ(root->GetChild("X"), x1);
    EXPECT_EQ(last->GetNeighbour(), nullptr);
    EXPECT_EQ(x2->GetParent(), root);
    EXPECT_EQ(m.AddChild(root, "Z") != nullptr, true);
    // By now the element has five children (X, X, Y, Z and an unnamed one), yet the result is 3,
    // for Root, R2 and R3.
    EXPECT_EQ(m.AddChild(root, m.NewElement()), 3); // the root count, not the child count
    EXPECT_EQ(root->RemoveChild(x1), 1);
    EXPECT_EQ(root->GetChild("X"), x2);
    EXPECT_EQ(root->GetChildCount(), 4);
    // Y follows x2, so the four children become three: X, Z and the unnamed one.
    EXPECT_EQ(x2->RemoveNeighbour(nullptr), 1); // removes Y
    EXPECT_EQ(root->GetChildCount(), 3);
    // The last child has no neighbour to remove, hence 0.
    EXPECT_EQ(root->GetChild(root->GetChildCount() - 1)->RemoveNeighbour(nullptr), 0);
    // An element with children checks the index and throws, unlike the childless x2 in the next
    // check.
    EXPECT_THROW(root->GetChild(-1), CInvalidArgException);
    EXPECT_EQ(x2->GetChild(-1), nullptr); // no children: no bounds check

    for (int i = 0; i < 3; ++i)
        root->AddAttribute(CLQDataCell(i), "a");
    // An index past the end removes nothing and returns the unchanged count of 3, while a negative
    // one throws.
    EXPECT_EQ(root->RemoveAttribute(7), 3);
    EXPECT_THROW(root->RemoveAttribute(-1), CInvalidArgException);
    EXPECT_EQ(root->GetAttribute(7), nullptr);
    // Removes just one of the three attributes named "a" and returns the two left.
    EXPECT_EQ(root->RemoveAttribute("a"), 2);
    EXPECT_EQ(root->GetAttribute(0)->GetOwnershipMark(), 1);
    EXPECT_EQ(m.DeleteAttribute(root->GetAttribute(0)), 0); // owned by its constructor: refused
    EXPECT_EQ(m.DeleteAttribute(CLQArchiveManager::NewAttribute()), 1);

    // Reading a record into an element that has attributes keeps them first.
    CLQArchiveElement other;
    other.SetName("E");
    other.AddAttribute(CLQDataCell(9), "r");
    MemorySink sink;
    ASSERT_EQ(other.Write(&MemorySink::Proc, &sink), 1);
    MemorySource src{sink.bytes};
    EXPECT_EQ(root->Read(&MemorySource::Proc, &src), 1);
    // The two remaining attributes plus the one read, which lands at index 2. The name, in
    // contrast, is replaced by the one read.
    ASSERT_EQ(root->GetAttributeCount(), 3);
    int v = 0;
    root->GetAttribute(2)->GetData().GetData(v);
    EXPECT_EQ(v, 9);
    EXPECT_EQ(root->GetName(), CString("E"));

    // An empty name is stored as 00 00 00 00 and read back empty.
    CLQArchiveElement unnamed;
    MemorySink s2;
    unnamed.Write(&MemorySink::Proc, &s2);
    // Name length, attribute count and child count, 4 bytes each. A terminator after the empty
    // name would make it 13 bytes.
    EXPECT_EQ(s2.bytes, (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    EXPECT_EQ(m.RemoveElement(r2), 1);
    EXPECT_EQ(m.GetRootCount(), 2);
    EXPECT_EQ(m.AppendNeighbour(nullptr, nullptr), -1);
}
