/*
 * Turns the report's settings into bytes and back, and picks the settings file to use. Writing
 * builds the whole content in a string with PutInt and PutString and hands it to
 * win32::ReplaceFile in one piece; reading loads the whole file and walks it with a Reader that
 * checks the bytes left before it moves. The two sides have to agree field by field, because the
 * format carries no field tags. Paths start from NamedByLastFile, which both SettingsFileToRead
 * and SettingsFileToWrite ask first. The rest works in memory on column visibility, cell tables
 * and the bitmap bytes.
 */
#include "ReportGeneratorFiles.h"

#include "ReportBookProfile.h"

#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

namespace reportbook {
namespace {

constexpr char kHeader[] = "Report Generator"; // 16 characters; the file stores the NUL too
// The 16 characters plus the NUL. It is also the least header length the reader accepts, so
// comparing all of kHeader stays inside the stored header.
constexpr std::int32_t kHeaderLength = 17;

// Walks a byte string from front to back. It holds a reference, so the string must outlive it, and
// m_at stays at or below the size, which keeps the subtraction in Left() from wrapping.
class Reader
{
public:
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}

    std::optional<std::int32_t> Int()
    {
        if (Left() < 4)
            return std::nullopt;
        // Built from the highest byte down, so the result does not depend on the host's byte
        // order: 11 00 00 00 (hex) gives 17. The cast to unsigned char keeps bytes from 80 up from
        // being sign-extended over the others.
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(m_bytes[m_at + static_cast<std::size_t>(i)]);
        m_at += 4;
        return static_cast<std::int32_t>(v);
    }
    bool Skip(std::size_t n)
    {
        if (Left() < n)
            return false;
        m_at += n;
        return true;
    }
    // A length-prefixed string: the bytes before its first NUL. A length below 1, above the bytes left
    // or above kMaxStoredLength is damage.
    std::optional<CString> String()
    {
        // A refused length has already been consumed, so after a null result the position is of no
        // use and the callers give up the file.
        const std::optional<std::int32_t> n = Int();
        if (!n || *n < 1 || *n > kMaxStoredLength || static_cast<std::size_t>(*n) > Left())
            return std::nullopt;
        const char* p = m_bytes.data() + m_at;
        // Moves by the stored length even when a NUL comes earlier, so the next field is still
        // found at its place.
        m_at += static_cast<std::size_t>(*n);
        return CString(p, static_cast<int>(strnlen(p, static_cast<std::size_t>(*n))));
    }
    std::size_t Left() const { return m_bytes.size() - m_at; }
    const char* Here() const { return m_bytes.data() + m_at; }

private:
    const std::string& m_bytes;
    std::size_t m_at = 0;
};

void PutInt(std::string& out, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// The counterpart of Reader::String. The length counts the NUL: "abc" is stored as 4 and then four
// bytes, and an empty text as 1 and a single NUL.
void PutString(std::string& out, const CString& s)
{
    PutInt(out, s.GetLength() + 1);
    out.append(s.GetString(), static_cast<std::size_t>(s.GetLength()));
    out.push_back('\0');
}

// Null only when the file cannot be opened. An empty file gives an empty string, which both
// readers then treat as damaged, not missing.
std::optional<std::string> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Leaves the original in place and overwrites an earlier copy. A failed copy goes into ec and is
// ignored, so reading still ends with its normal result.
void KeepDamaged(const std::string& path)
{
    std::error_code ec;
    std::filesystem::copy_file(path, path + ".damaged", std::filesystem::copy_options::overwrite_existing,
                               ec);
}

} // namespace

ReadResult ReadSettingsFile(const std::string& path, CReportColumnList& rows, ChartOptions& options)
{
    rows.Clear();
    const std::optional<std::string> bytes = FileBytes(path);
    if (!bytes)
        return ReadResult::Missing;
    Reader in(*bytes);
    // Parsing fills these locals, and they reach the caller only after the last field was read;
    // damage halfway through leaves no half-read rows or options behind.
    CReportColumnList read;
    ChartOptions readOptions;
    const auto parse = [&]() -> bool {
        const std::optional<std::int32_t> headerLength = in.Int();
        // A header longer than 17 bytes is accepted: the first 17 must match and the rest is
        // skipped.
        if (!headerLength || *headerLength < kHeaderLength || *headerLength > kMaxStoredLength)
            return false;
        if (in.Left() < static_cast<std::size_t>(*headerLength) ||
            std::memcmp(in.Here(), kHeader, sizeof kHeader) != 0)
            return false;
        in.Skip(static_cast<std::size_t>(*headerLength));
        if (!in.Skip(sizeof(double))) // the version is not checked
            return false;
        // The count is tested by division, so a huge value cannot overflow a product. With 30
        // bytes left, 30 / 12 allows at most 2 rows.
        const std::optional<std::int32_t> count = in.Int();
        // Each row takes at least 12 bytes, so a count beyond what is left is damage.
        if (!count || *count < 0 || static_cast<std::size_t>(*count) > in.Left() / 12)
            return false;
        for (std::int32_t i = 0; i < *count; ++i) {
            const std::optional<std::int32_t> visible = in.Int();
            std::optional<CString> name;
            std::optional<CString> text;
            // The short circuit also fixes the reading order: visible, name, text.
            if (!visible || !(name = in.String()) || !(text = in.String()))
                return false;
            read.Add(*name, *text, *visible);
        }
        // The order of these pointers is the order in the file and must match the list in
        // SettingsFileBytes.
        int* fields[] = {&readOptions.saveMeasuredValues, &readOptions.saveComments,
                         &readOptions.sheetMeasuredValues, &readOptions.sheetStatistics};
        for (int* f : fields) {
            const std::optional<std::int32_t> v = in.Int();
            if (!v)
                return false;
            *f = *v;
        }
        // Whatever follows the last field is not part of the settings (a writer may pad the file): the
        // rows and options read are whole.
        return true;
    };
    if (!parse()) {
        KeepDamaged(path);
        return ReadResult::Damaged;
    }
    rows = read;
    options = readOptions;
    return ReadResult::Read;
}

// Without rows the result is 49 bytes: 4 for the header length, 17 for the header, 8 for the
// version, 4 for the count and 16 for the four options.
std::string SettingsFileBytes(const CReportColumnList& rows, const ChartOptions& options)
{
    std::string out;
    PutInt(out, kHeaderLength);
    out.append(kHeader, sizeof kHeader);
    const double version = 1.0;
    // The double's bits are copied into an integer so that they can be written lowest byte first
    // like the other numbers.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &version, sizeof bits);
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    PutInt(out, rows.GetCount());
    for (int i = 0; i < rows.GetCount(); ++i) {
        const ReportColumnInfo row = rows.Get(i);
        PutInt(out, row.visible);
        PutString(out, row.name);
        PutString(out, row.text);
    }
    for (int v : {options.saveMeasuredValues, options.saveComments, options.sheetMeasuredValues,
                  options.sheetStatistics})
        PutInt(out, v);
    return out;
}

bool WriteSettingsFile(const std::string& path, const CReportColumnList& rows, const ChartOptions& options)
{
    return win32::ReplaceFile(path, SettingsFileBytes(rows, options)) == ERROR_SUCCESS;
}

// The profile entry is written only after the file is in place, so it does not come to name a file
// whose writing failed. False can also mean that the file was written but the entry was not.
bool StoreSettingsFile(const std::string& path, const CReportColumnList& rows, const ChartOptions& options)
{
    return WriteSettingsFile(path, rows, options) &&
           WriteProfileString("VXP_REPORT_GENERATOR", "Last File Path", CString(path.c_str()));
}

CString ReadLastFile(const std::string& path)
{
    const std::optional<std::string> bytes = FileBytes(path);
    if (!bytes)
        return CString();
    Reader in(*bytes);
    const std::optional<CString> settings = in.String();
    // Stricter than the settings file: bytes after the one string count as damage here.
    if (!settings || in.Left() != 0) {
        KeepDamaged(path);
        return CString();
    }
    return *settings;
}

bool WriteLastFile(const std::string& path, const CString& settingsPath)
{
    std::string out;
    PutString(out, settingsPath);
    return win32::ReplaceFile(path, out) == ERROR_SUCCESS;
}

namespace {

// Empty when the pointer file gives no path or one outside the settings folder. Whether the named
// file exists is left to the caller.
std::string NamedByLastFile()
{
    const CString last = ReadLastFile(SettingsFile("LastFile"));
    const std::string path(last.GetString(), static_cast<std::size_t>(last.GetLength()));
    return !path.empty() && IsInsideSettingsFolder(path) ? path : std::string();
}

} // namespace

std::string SettingsFileToRead(const std::string& moduleFolder)
{
    // With an error code is_regular_file does not throw; a path that cannot be examined counts as
    // absent and the next choice is tried. The last choice is returned untested, so
    // ReadSettingsFile may still report Missing.
    std::error_code ec;
    if (const std::string last = NamedByLastFile();
        !last.empty() && std::filesystem::is_regular_file(last, ec))
        return last;
    if (const std::string user = SettingsFile("Default.rg"); std::filesystem::is_regular_file(user, ec))
        return user;
    return moduleFolder + "/Default.rg";
}

// Existence is not asked for, since the write may be what creates the file.
std::string SettingsFileToWrite()
{
    const std::string last = NamedByLastFile();
    return last.empty() ? SettingsFile("Default.rg") : last;
}

void ApplyVisibleList(const CString& visible, CReportColumnList& columns)
{
    const std::string list(visible.GetString(), static_cast<std::size_t>(visible.GetLength()));
    std::vector<std::string> names;
    // A name counts only with its ";": "A;B;" gives A and B, "A;B" gives A alone, and ";A;" stops
    // at once with no names.
    for (std::size_t at = 0;;) {
        const std::size_t end = list.find(';', at);
        if (end == std::string::npos || end == at)
            break;
        names.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    for (int i = 0; i < columns.GetCount(); ++i) {
        // Tests the text, not the parsed names: an empty text shows every column, while ";" has no
        // names either but hides them all.
        bool shown = list.empty();
        for (const std::string& n : names)
            shown = shown || n == columns.Get(i).name.GetString();
        columns.SetVisible(i, shown ? 1 : 0);
    }
}

CString VisibleList(const CReportColumnList& columns)
{
    CString out;
    for (int i = 0; i < columns.GetCount(); ++i)
        if (columns.Get(i).visible)
            out += columns.Get(i).name + ";";
    // An empty list reads as "every column visible": with every column hidden, a lone ";" (an empty first
    // name, which ends the list) says "none".
    if (out.IsEmpty() && columns.GetCount() > 0)
        out = ";";
    return out;
}

// The columns must already be in the list, because this only changes the visibility of those
// present.
void ReadDataColumnVisibility(const char* section, CReportColumnList& columns)
{
    ApplyVisibleList(GetProfileString(section, "VISIBLE"), columns);
}

bool WriteDataColumnVisibility(const char* section, const CReportColumnList& columns)
{
    return WriteProfileString(section, "VISIBLE", VisibleList(columns));
}

CellTable FilterByVisibleColumns(const CellTable& table, const CReportColumnList& columns)
{
    // One output row per input row from the start, so with no visible column the result still has
    // the same number of rows, all empty.
    CellTable out(table.size());
    if (table.empty())
        return out;
    for (std::size_t c = 0; c < table[0].size(); ++c) {
        if (!columns.IsVisibleByName(table[0][c]))
            continue;
        for (std::size_t r = 0; r < table.size(); ++r)
            out[r].push_back(c < table[r].size() ? table[r][c] : CString());
    }
    return out;
}

std::string BitmapFileBytes(int width, int height, int bitsPerPixel, int rowBytes, const void* pixels)
{
    if ((bitsPerPixel != 24 && bitsPerPixel != 32) || width <= 0 || height <= 0 || !pixels)
        return {};
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes. The 64-bit type keeps width times bits from overflowing.
    const std::int64_t row = (static_cast<std::int64_t>(width) * bitsPerPixel + 31) / 32 * 4;
    const std::int64_t size = row * height;
    // The file size with its 54 header bytes has to fit the signed 32-bit value that PutInt
    // writes.
    if (row != rowBytes || size > std::numeric_limits<std::int32_t>::max() - 54)
        return {};
    std::string out;
    out.reserve(static_cast<std::size_t>(54 + size));
    out += "BM";
    PutInt(out, static_cast<std::int32_t>(54 + size));
    PutInt(out, 0); // two reserved words
    // The pixels start after the 14-byte file header and the 40-byte information header.
    PutInt(out, 54);
    PutInt(out, 40);
    PutInt(out, width);
    PutInt(out, height);
    out.push_back(1); // planes
    out.push_back(0);
    out.push_back(static_cast<char>(bitsPerPixel));
    out.push_back(0);
    // Six 4-byte fields left at zero, among them the compression, where zero means uncompressed.
    out.append(24, '\0');
    out.append(static_cast<const char*>(pixels), static_cast<std::size_t>(size));
    return out;
}

} // namespace reportbook
