/*
 * Checks how CLQLineFramer cuts a byte stream into lines: text ends at a carriage return, while
 * binary packets end at 0xFE and come out as upper-case hex. The frame helpers collect what Feed
 * passes to its callback. One overload takes a framer, so that a stream can arrive in pieces, and
 * the other starts with a fresh one.
 */
#include <lqbase/CLQLineFramer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> frame(const std::string& bytes, bool binary, CLQLineFramer& framer)
{
    std::vector<std::string> out;
    framer.Feed(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), binary,
                [&](const CString& line) { out.push_back(line.GetString()); });
    return out;
}

std::vector<std::string> frame(const std::string& bytes, bool binary)
{
    CLQLineFramer framer;
    return frame(bytes, binary, framer);
}

TEST(CLQLineFramer, CutsTextAndPacketsAsTheDriversReadThem)
{
    using V = std::vector<std::string>;
    struct Case
    {
        const char* name;
        std::string bytes;
        bool binary;
        V lines;
    };
    // One byte more than the sixteen that a packet may hold.
    const std::string seventeen(17, '\x01');
    std::string sixteenHex;
    for (int i = 0; i < 16; ++i)
        sixteenHex += "AB";
    // The control byte case passes its length, 7, because its data contains a zero byte that would
    // otherwise end the string.
    const Case cases[] = {
        {"CR ends a line, LF begins the next", "A\r\nB\r\n", false, V{"A", "\nB"}},
        {"control bytes become full stops", std::string("x\x07y\x00z\xFF\r", 7), false, V{"x.y.z."}},
        {"white space is kept", "a\tb c\r", false, V{"a\tb c"}},
        {"no CR, no line", "pending", false, V{}},
        {"empty line", "\r", false, V{""}},
        {"packet as upper-case hex", "\x12\x3A\xFE", true, V{"123A"}},
        {"empty packet", "\xFE", true, V{""}},
        {"sixteen bytes fit", std::string(16, '\xAB') + "\xFE", true, V{sixteenHex}},
        {"a longer packet is dropped, the next one framed", seventeen + "\xFE\x01\xFE", true, V{"01"}},
        {"CR is data in binary mode", "\r\n\xFE", true, V{"0D0A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frame(c.bytes, c.binary), c.lines);
    }
}

TEST(CLQLineFramer, KeepsStateAcrossReadsAndCapsLongLines)
{
    CLQLineFramer framer;
    EXPECT_TRUE(frame("12", false, framer).empty());
    // The "12" held from the previous call is completed to "123", and the "4" after the carriage
    // return waits for the next one.
    EXPECT_EQ(frame("3\r4", false, framer), std::vector<std::string>{"123"});
    EXPECT_EQ(frame("\r", false, framer), std::vector<std::string>{"4"});

    // The excess is thrown away, not split into further lines: three times the limit gives one
    // line of kMaxLine characters, and the line after it is intact.
    const std::string huge(3 * CLQLineFramer::kMaxLine, 'q');
    const auto lines = frame(huge + "\rok\r", false, framer);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(CLQLineFramer::kMaxLine, 'q'));
    EXPECT_EQ(lines[1], "ok");

    EXPECT_TRUE(frame("\x01\x02", true, framer).empty());
    EXPECT_EQ(frame("\x03\xFE", true, framer), std::vector<std::string>{"010203"});
}

} // namespace
