/*
 * Reads a DXF, text or binary, and rewrites it as a reduced text DXF holding just the sections and
 * entities the import uses. Tokens splits the bytes into typed records; Screen groups them into
 * items, one per code 0, drops or repairs them, and sends the rest to Writer. While writing, it
 * notes per block and for the top level how many entities, points and inserts there are. Once all
 * is read, Expand totals these with the inserts unfolded, so a small input that would grow beyond
 * the limits is refused without being unfolded in memory.
 */
#include "GEDXFScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace {

// dime keeps a line of up to 4096 characters and reads a number into 512; ours stay well below both.
constexpr std::size_t kMaxLine = 2048;
constexpr std::size_t kMaxNumber = 64;
// Counts comment records (999) too, so they cannot stretch the reading without end.
constexpr long kMaxRecords = 8000000;
// Numbers dime would turn into infinities (it reads single precision) go over as this, far beyond any
// drawing, so the import skips the entity instead of dime refusing the file.
constexpr double kHuge = 1e30;

enum class Type
{
    String,
    Double,
    Int8,
    Int16,
    Int32
};

// The value type dime reads for a group code.
Type TypeOf(long code)
{
    // The type picks the number parser in text form and the width of the value in binary form. A
    // wrong type there would shift all records that follow: code 62 takes two bytes, code 90 four.
    if (code < 0 || code <= 9)
        return Type::String;
    if (code <= 59)
        return Type::Double;
    if (code <= 79)
        return Type::Int16;
    if (code <= 89)
        return Type::String;
    if (code <= 99)
        return Type::Int32;
    if (code < 140)
        return Type::String;
    if (code <= 147)
        return Type::Double;
    if (code < 170)
        return Type::String;
    if (code <= 178)
        return Type::Int16;
    if (code == 210 || code == 220 || code == 230)
        return Type::Double;
    if (code < 270)
        return Type::String;
    if (code <= 275)
        return Type::Int8;
    if (code < 280)
        return Type::String;
    if (code <= 289)
        return Type::Int8;
    if (code < 1060)
        return Type::String;
    if (code <= 1070)
        return Type::Int16;
    if (code == 1071)
        return Type::Int32;
    return Type::String;
}

// The type tells which of text, real and integer holds the value; the other two may be left over
// from an earlier record.
struct Record
{
    long code = 0;
    Type type = Type::String;
    std::string text; // strings as dime sees them
    double real = 0.0;
    long integer = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// What dime's string reading keeps of a line: leading blanks dropped (not for code 1), cut at a NUL.
std::string StringView(std::string_view line, long code)
{
    // Text (code 1) keeps its leading blanks; for other codes "  LINE" becomes "LINE", so names
    // compare equal.
    std::size_t i = 0;
    if (code != 1)
        while (i < line.size() && IsBlank(line[i]))
            ++i;
    std::size_t end = i;
    while (end < line.size() && line[end] != '\0')
        ++end;
    return std::string(line.substr(i, end - i));
}

// The number at the start of `line` (after blanks) in dime's grammar, with nothing but blanks after it.
bool NumberToken(std::string_view line, bool real, std::string& token)
{
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    const std::size_t start = i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+'))
        ++i;
    // Digits are needed on at least one side of the point: "5." and ".5" pass, "." does not.
    if (real) {
        std::size_t digits = 0;
        while (i < line.size() && IsDigit(line[i]))
            ++i, ++digits;
        if (i < line.size() && line[i] == '.') {
            ++i;
            while (i < line.size() && IsDigit(line[i]))
                ++i, ++digits;
        }
        if (digits == 0)
            return false;
        // An exponent mark without digits, as in "1.5e", fails the whole number instead of being
        // left off.
        if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
            ++i;
            if (i < line.size() && (line[i] == '-' || line[i] == '+'))
                ++i;
            std::size_t exponent = 0;
            while (i < line.size() && IsDigit(line[i]))
                ++i, ++exponent;
            if (exponent == 0)
                return false;
        }
    } else if (i + 1 < line.size() && line[i] == '0' && line[i + 1] == 'x') {
        i += 2;
        std::size_t digits = 0;
        while (i < line.size() && IsHexDigit(line[i]))
            ++i, ++digits;
        if (digits == 0)
            return false;
    } else {
        std::size_t digits = 0;
        while (i < line.size() && IsDigit(line[i]))
            ++i, ++digits;
        if (digits == 0)
            return false;
    }
    // A longer number is refused, not cut, since cutting would change its value.
    if (i - start > kMaxNumber)
        return false;
    token.assign(line.substr(start, i - start));
    // Trailing blanks are fine, but "10 mm" fails.
    for (; i < line.size(); ++i)
        if (!IsBlank(line[i]))
            return false;
    return true;
}

bool InRange(long value, Type type)
{
    switch (type) {
    // The limits are those of the signed types, matching the widths read in binary form.
    case Type::Int8:
        return value >= -128 && value <= 127;
    case Type::Int16:
        return value >= -32768 && value <= 32767;
    case Type::Int32:
        return value >= INT32_MIN && value <= INT32_MAX;
    default:
        return true;
    }
}

// Group codes and values, in the form the first bytes name.
class Tokens
{
public:
    explicit Tokens(std::string_view bytes) : m_bytes(bytes)
    {
        static constexpr char kBinary[] = "AutoCAD Binary DXF";
        const std::size_t n = sizeof kBinary - 1;
        // Needs 24 bytes because bytes 22 and 23 are looked at below. Anything without the binary
        // mark is read as text.
        if (m_bytes.size() >= 24 && m_bytes.substr(0, n) == kBinary) {
            m_binary = true;
            m_pos = 22;
            // dime takes the width of the codes from the first one, which must be 0 (SECTION).
            m_bad = m_bytes[22] != 0;
            // A two-byte code 0 has a second zero byte; with one-byte codes the S of SECTION
            // stands here.
            m_wide = m_bytes[23] == 0;
        }
    }

    // False at the end of the bytes or at the first malformed record (then Bad()).
    bool Next(Record& r)
    {
        if (m_bad || m_pos >= m_bytes.size())
            return false;
        if (!(m_binary ? NextBinary(r) : NextAscii(r))) {
            // Sticky: after one malformed record the position can no longer be relied on, so later
            // calls give nothing.
            m_bad = true;
            return false;
        }
        return true;
    }
    bool Bad() const { return m_bad; }

private:
    bool Line(std::string_view& line)
    {
        if (m_pos >= m_bytes.size())
            return false;
        // A line end is LF, or a run of CRs with at most one LF after it. So CR CR LF ends one
        // line, while LF LF leaves an empty line between.
        std::size_t end = m_pos;
        while (end < m_bytes.size() && m_bytes[end] != '\n' && m_bytes[end] != '\r')
            ++end;
        line = m_bytes.substr(m_pos, end - m_pos);
        if (line.size() > kMaxLine)
            return false;
        m_pos = end;
        if (m_pos < m_bytes.size()) {
            const char first = m_bytes[m_pos++];
            if (first == '\r') {
                while (m_pos < m_bytes.size() && m_bytes[m_pos] == '\r')
                    ++m_pos;
                if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
                    ++m_pos;
            }
        }
        return true;
    }

    bool NextAscii(Record& r)
    {
        std::string_view line;
        std::string token;
        // A record is two lines, code and value. A code line with no line after it makes the
        // record malformed.
        if (!Line(line) || !NumberToken(line, false, token))
            return false;
        // Base 0 lets strtol read the 0x form that NumberToken accepts: "0x0A" gives 10.
        r.code = std::strtol(token.c_str(), nullptr, 0);
        if (!InRange(r.code, Type::Int32))
            return false;
        r.type = TypeOf(r.code);
        if (!Line(line))
            return false;
        switch (r.type) {
        case Type::String:
            r.text = StringView(line, r.code);
            return true;
        case Type::Double:
            if (!NumberToken(line, true, token))
                return false;
            r.real = std::strtod(token.c_str(), nullptr);
            return true;
        default:
            if (!NumberToken(line, false, token))
                return false;
            r.integer = std::strtol(token.c_str(), nullptr, 0);
            // A value too wide for its type fails the record rather than being wrapped.
            return InRange(r.integer, r.type);
        }
    }

    bool Take(void* out, std::size_t n)
    {
        // Compares with the bytes left, which cannot overflow because m_pos never passes the size.
        // The copy works at any alignment and uses the machine's byte order.
        if (m_bytes.size() - m_pos < n)
            return false;
        std::memcpy(out, m_bytes.data() + m_pos, n);
        m_pos += n;
        return true;
    }

    bool NextBinary(Record& r)
    {
        if (m_wide) {
            uint16_t code = 0;
            if (!Take(&code, 2))
                return false;
            r.code = code;
        } else {
            uint8_t code = 0;
            if (!Take(&code, 1))
                return false;
            r.code = code;
        }
        // 255 is an escape: the real code follows as a signed 16-bit value.
        if (r.code == 255) {
            int16_t extended = 0;
            if (!Take(&extended, 2))
                return false;
            r.code = extended;
        }
        r.type = TypeOf(r.code);
        switch (r.type) {
        case Type::String: {
            // The text must end in a NUL within the line limit; without one the rest of the stream
            // would be taken as a single string.
            const std::size_t end = m_bytes.find('\0', m_pos);
            if (end == std::string_view::npos || end - m_pos > kMaxLine)
                return false;
            const std::string_view text = m_bytes.substr(m_pos, end - m_pos);
            // dime stops a binary string at a line end too and would lose its place in the stream.
            if (text.find_first_of("\r\n") != std::string_view::npos)
                return false;
            r.text.assign(text);
            // Steps over the NUL, which is not part of the text.
            m_pos = end + 1;
            return true;
        }
        case Type::Double:
            return Take(&r.real, 8);
        case Type::Int8: {
            int8_t v = 0;
            const bool ok = Take(&v, 1);
            r.integer = v;
            return ok;
        }
        case Type::Int16: {
            int16_t v = 0;
            const bool ok = Take(&v, 2);
            r.integer = v;
            return ok;
        }
        case Type::Int32: {
            int32_t v = 0;
            const bool ok = Take(&v, 4);
            r.integer = v;
            return ok;
        }
        }
        return false;
    }

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    bool m_binary = false;
    bool m_wide = false;
    bool m_bad = false;
};

// One entity (or structure record) of the drawing: its code-0 record's name and the records after it.
struct Item
{
    // Code-0 value such as LINE, SECTION or EOF; the record itself is not repeated in the list.
    std::string name;
    std::vector<Record> records;
};

// What a block (or the ENTITIES section) holds, for the expanded bounds.
struct Contents
{
    // Counts what stands directly in the block; nested inserts are listed below and unfolded later
    // by Expand.
    long entities = 0;
    long points = 0;
    std::vector<std::pair<std::string, long>> inserts; // block name, rows times columns
};

class Writer
{
public:
    // Output is text whatever form the input had: the code on one line, the value on the next.
    void Put(const Record& r)
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%ld\n", r.code);
        m_out += buffer;
        switch (r.type) {
        case Type::String:
            m_out += r.text;
            m_out += '\n';
            return;
        case Type::Double: {
            double v = r.real;
            // Infinities and oversized values keep their sign, so -1e300 goes over as -1e30. NaN
            // becomes plus 1e30.
            if (!std::isfinite(v) || std::fabs(v) > kHuge)
                v = std::signbit(v) && !std::isnan(v) ? -kHuge : kHuge;
            // Seventeen significant digits bring a double back unchanged when it is read again.
            std::snprintf(buffer, sizeof buffer, "%.17g\n", v);
            break;
        }
        default:
            std::snprintf(buffer, sizeof buffer, "%ld\n", r.integer);
            break;
        }
        m_out += buffer;
    }
    // The record keeps its default String type, so use this for string codes such as 0 and 2.
    void Put(long code, std::string_view text)
    {
        Record r;
        r.code = code;
        r.text.assign(text);
        Put(r);
    }
    void PutInt(long code, long value)
    {
        Record r;
        r.code = code;
        r.type = TypeOf(code);
        r.integer = value;
        Put(r);
    }
    std::string& Out() { return m_out; }

private:
    std::string m_out;
};

// Gives the first record with the code, or null. The pointer is good for as long as the item's
// records are not changed.
const Record* Find(const Item& item, long code)
{
    for (const Record& r : item.records)
        if (r.code == code)
            return &r;
    return nullptr;
}

bool IsKept(const std::string& name)
{
    // VERTEX, SEQEND, BLOCK and ENDBLK stand here too, but Entity takes them only in their proper
    // place.
    static const char* const kKept[] = {"POINT",  "LINE",   "CIRCLE",  "ARC",    "LWPOLYLINE", "POLYLINE",
                                        "VERTEX", "SEQEND", "ELLIPSE", "INSERT", "BLOCK",      "ENDBLK"};
    for (const char* k : kKept)
        if (name == k)
            return true;
    return false;
}

class Screen
{
public:
    // An item is complete only when the next code 0 arrives, so handling runs one item behind. For
    // SECTION, ENDSEC, EOF, the SECTION is handled when ENDSEC is read, and EOF after the loop.
    bool Run(std::string_view bytes)
    {
        Tokens tokens(bytes);
        Record r;
        Item item;
        bool haveItem = false;
        long records = 0;
        while (tokens.Next(r)) {
            if (++records > kMaxRecords)
                return false;
            // Comments are skipped before the test for values ahead of the first code 0, so a file
            // may begin with them.
            if (r.code == 999)
                continue;
            if (r.code == 0) {
                if (haveItem && !Handle(item))
                    return false;
                // Reached when something follows EOF; the rest of the bytes is not read.
                if (m_eof)
                    break;
                item.name = r.text;
                item.records.clear();
                haveItem = true;
            } else if (haveItem) {
                // Moving out of r is fine, as Next sets the code, the type and the matching value
                // anew.
                item.records.push_back(std::move(r));
            } else {
                return false; // values before the first code 0
            }
        }
        // The loop ends in the same way for a normal end and a malformed record; this tells them
        // apart.
        if (tokens.Bad())
            return false;
        if (haveItem && !m_eof && !Handle(item))
            return false;
        if (!m_eof)
            return false; // truncated
        // Closes whatever is still open when EOF comes without ENDSEC, so the output is always
        // properly nested.
        CloseSection();
        m_writer.Put(0, "EOF");
        return Bounded();
    }

    std::string& Out() { return m_writer.Out(); }

private:
    enum class Section
    {
        None,
        Blocks,
        Entities,
        Other
    };

    bool Handle(const Item& item)
    {
        if (item.name == "EOF") {
            m_eof = true;
            return true;
        }
        if (item.name == "SECTION") {
            // A SECTION without an ENDSEC before it closes the previous section first.
            CloseSection();
            const Record* name = Find(item, 2);
            const std::string section = name && name->type == Type::String ? name->text : std::string();
            // Sections other than these two get no output, not even their SECTION record, and
            // their items are dropped in Handle.
            m_section = section == "BLOCKS"     ? Section::Blocks
                        : section == "ENTITIES" ? Section::Entities
                                                : Section::Other;
            if (m_section != Section::Other) {
                m_writer.Put(0, "SECTION");
                m_writer.Put(2, section);
            }
            return true;
        }
        if (item.name == "ENDSEC") {
            CloseSection();
            return true;
        }
        if (m_section == Section::Blocks || m_section == Section::Entities)
            Entity(item);
        return true;
    }

    void CloseSection()
    {
        // Innermost first: polyline, block, section. The section must still be set here, because
        // ClosePolyline counts the added end and Count looks at the section.
        ClosePolyline();
        if (m_inBlock) {
            m_writer.Put(0, "ENDBLK");
            m_inBlock = false;
        }
        if (m_section == Section::Blocks || m_section == Section::Entities)
            m_writer.Put(0, "ENDSEC");
        m_section = Section::None;
    }

    void ClosePolyline()
    {
        if (!m_inPolyline)
            return;
        // Writes the SEQEND the input left out and counts it as an entity, just as one that was
        // there.
        m_writer.Put(0, "SEQEND");
        Count(0);
        m_inPolyline = false;
    }

    Contents& Current() { return m_inBlock ? m_blocks[m_blockName] : m_top; }

    void Count(long points)
    {
        // In BLOCKS but outside a block there is no owner to charge.
        if (m_section == Section::Blocks && !m_inBlock)
            return;
        // Charges the open block, otherwise the top level. Block contents cost nothing until a
        // reachable insert expands them.
        Contents& c = m_inBlock ? m_blocks[m_blockName] : m_top;
        c.entities += 1;
        c.points += points;
    }

    void Entity(const Item& item)
    {
        const std::string& name = item.name;
        if (m_inPolyline) {
            if (name == "VERTEX") {
                Put(item);
                Count(1);
                return;
            }
            if (name == "SEQEND") {
                Put(item);
                Count(0);
                m_inPolyline = false;
                return;
            }
            // Any other name ends the polyline, kept or not. For POLYLINE, VERTEX, LINE the SEQEND
            // is written before the LINE.
            ClosePolyline();
        }
        // A VERTEX or SEQEND that gets here has no open polyline and is dropped.
        if (!IsKept(name) || name == "VERTEX" || name == "SEQEND")
            return;
        if (name == "BLOCK") {
            if (m_section != Section::Blocks)
                return;
            // A new BLOCK closes one left open, as blocks do not nest in the file.
            if (m_inBlock)
                m_writer.Put(0, "ENDBLK");
            const Record* blockName = Find(item, 2);
            m_blockName = blockName && blockName->type == Type::String ? blockName->text : std::string();
            m_inBlock = true;
            // Creates the entry even for an empty block, so that inserts find it. A repeated name
            // keeps its entry and adds to it, so an insert is then charged for both bodies.
            m_blocks.try_emplace(m_blockName);
            Put(item);
            return;
        }
        if (name == "ENDBLK") {
            if (!m_inBlock)
                return;
            Put(item);
            m_inBlock = false;
            return;
        }
        // Between blocks an entity belongs to nothing, so it is left out.
        if (m_section == Section::Blocks && !m_inBlock)
            return;
        if (name == "LWPOLYLINE") {
            LWPolyline(item);
            return;
        }
        if (name == "POLYLINE") {
            m_writer.Put(0, name);
            for (const Record& r : item.records)
                if (r.code != 66)
                    m_writer.Put(r);
            // Code 66 says that vertices follow. Any given value is replaced by 1, since an end at
            // least is always written after the header.
            m_writer.PutInt(66, 1);
            m_inPolyline = true;
            Count(0);
            return;
        }
        if (name == "INSERT") {
            m_writer.Put(0, name);
            // On an insert, code 66 announces attributes; those are not kept, so the flag must go
            // as well.
            for (const Record& r : item.records)
                if (r.code != 66)
                    m_writer.Put(r);
            const Record* block = Find(item, 2);
            const Record* columns = Find(item, 70);
            const Record* rows = Find(item, 71);
            // Zero and negative counts become 1, as in the flattening. Both values fit 16 bits, so
            // the product is at most 32767 x 32767 and fits a 32-bit long.
            const long repeats =
                std::max(1L, columns ? columns->integer : 1L) * std::max(1L, rows ? rows->integer : 1L);
            // Stored by name and looked up after reading, so a block may be defined after the
            // insert that uses it.
            Current().inserts.emplace_back(block && block->type == Type::String ? block->text : std::string(),
                                           repeats);
            return;
        }
        Put(item);
        Count(GEDXFEntityPoints(name));
    }

    // The count written is the vertices the records give: the smaller of the 90 value and the number of
    // x and of y values; the vertices follow the count, as dime needs it before the first vertex.
    void LWPolyline(const Item& item)
    {
        // x and y are gathered separately and paired by position in the list, not by standing next
        // to each other.
        std::vector<double> xs, ys;
        long declared = 0;
        for (const Record& r : item.records) {
            if (r.code == 10)
                xs.push_back(r.real);
            else if (r.code == 20)
                ys.push_back(r.real);
            else if (r.code == 90)
                declared = r.integer;
        }
        // With 5 declared, four x and three y values, three vertices are written. A missing or
        // negative 90 gives none.
        const long count =
            std::max(0L, std::min({declared, static_cast<long>(xs.size()), static_cast<long>(ys.size())}));
        m_writer.Put(0, item.name);
        // Widths (40, 41) and bulges (42) are dropped along with the old count and coordinates, so
        // the segments go over straight.
        for (const Record& r : item.records)
            if (r.code != 10 && r.code != 20 && r.code != 40 && r.code != 41 && r.code != 42 && r.code != 90)
                m_writer.Put(r);
        m_writer.PutInt(90, count);
        for (long i = 0; i < count; ++i) {
            Record v;
            v.type = Type::Double;
            v.code = 10;
            v.real = xs[i];
            m_writer.Put(v);
            v.code = 20;
            v.real = ys[i];
            m_writer.Put(v);
        }
        Count(count);
    }

    void Put(const Item& item)
    {
        m_writer.Put(0, item.name);
        for (const Record& r : item.records)
            m_writer.Put(r);
    }

    // Adds what the list holds at `depth`, inserts expanded; false once a bound is passed. Every
    // expanded insert counts as an entity, so the work stays within the bound however deep the nesting.
    bool Expand(const Contents& c, int depth, std::vector<std::string>& stack)
    {
        // Runs once per expansion, so a block's contents are charged again for each copy.
        m_entities += c.entities;
        m_points += c.points;
        if (m_entities > kGEDXFMaxEntities || m_points > kGEDXFMaxPoints)
            return false;
        for (const auto& [name, repeats] : c.inserts) {
            const auto block = m_blocks.find(name);
            // The same three conditions as in the flattening: depth limit, known block, not
            // already being expanded. If one fails, the insert counts once, whatever its rows and
            // columns.
            const bool expand = depth < kGEDXFMaxInsertDepth && block != m_blocks.end() &&
                                std::find(stack.begin(), stack.end(), name) == stack.end();
            if (!expand) {
                if (++m_entities > kGEDXFMaxEntities)
                    return false;
                continue;
            }
            stack.push_back(name);
            // A block of three lines inserted 2 by 2 costs 4 x (1 + 3) = 16 entities and 4 x 6 =
            // 24 points. The check inside the loop stops a huge grid early.
            for (long i = 0; i < repeats; ++i)
                if (++m_entities > kGEDXFMaxEntities || !Expand(block->second, depth + 1, stack))
                    return false;
            // Popped after the last copy, so the same block may be expanded again beside this one,
            // just not inside it.
            stack.pop_back();
        }
        return true;
    }

    bool Bounded()
    {
        std::vector<std::string> stack;
        // Starts from the top level alone, at depth 0 with no block open.
        return Expand(m_top, 0, stack);
    }

    Writer m_writer;
    Section m_section = Section::None;
    bool m_eof = false;
    bool m_inPolyline = false;
    bool m_inBlock = false;
    std::string m_blockName;
    // Keyed by block name; Expand only looks entries up, so its references into the map stay valid
    // during the recursion.
    std::map<std::string, Contents> m_blocks;
    Contents m_top;
    // Running totals over the whole expansion, shared by all levels of Expand.
    long m_entities = 0;
    long m_points = 0;
};

} // namespace

// Points charged for one entity of a kind. Kinds not listed give 0; LWPOLYLINE is charged by its
// vertex count elsewhere.
long GEDXFEntityPoints(std::string_view kind)
{
    if (kind == "POINT" || kind == "VERTEX")
        return 1;
    if (kind == "LINE")
        return 2;
    if (kind == "CIRCLE" || kind == "ARC")
        return 4;
    if (kind == "ELLIPSE")
        return 6;
    return 0;
}

bool GEScreenDXF(std::string_view bytes, std::string& out)
{
    // Cleared first, so after a refusal the caller holds an empty string and no half-written
    // drawing.
    out.clear();
    if (bytes.empty() || bytes.size() > kGEDXFMaxBytes)
        return false;
    Screen screen;
    if (!screen.Run(bytes))
        return false;
    // Takes the finished text over without copying; the screen is discarded right after.
    out.swap(screen.Out());
    return true;
}
