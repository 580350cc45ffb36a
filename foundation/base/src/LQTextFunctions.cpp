/*
 * Copies text within bounds and turns hex digits into bytes and back. The buffer copies cut to the
 * destination size and end with a zero byte, while the CString copies return a pointer into the
 * string just filled. The CString forms of MakeUnPack pass through the buffer form, which does the
 * digit work.
 */
#include <lqbase/LQTextFunctions.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMaxUnpackBytes = 16383;

unsigned hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    return 0;
}

} // namespace

char* Strcpy(char* dest, std::size_t destSize, const char* source)
{
    if (!dest || destSize == 0)
        return dest;
    // One byte is kept for the terminator: "abcdef" into destSize 4 gives "abc". A null source
    // gives empty text.
    const std::size_t length = source ? strnlen(source, destSize - 1) : 0;
    std::memcpy(dest, source ? source : "", length);
    dest[length] = '\0';
    return dest;
}

char* Strcpy(char* dest, std::size_t destSize, const char* source, int n)
{
    if (!dest || destSize == 0)
        return dest;
    const std::size_t limit = std::min(static_cast<std::size_t>(std::max(n, 0)), destSize - 1);
    const std::size_t length = source ? strnlen(source, limit) : 0;
    std::memcpy(dest, source ? source : "", length);
    // Zero-fills through index limit, terminator included: "ab" with n = 5 and destSize 10 writes
    // two letters and four zeros. A negative n writes just one zero.
    std::memset(dest + length, 0, limit - length + 1);
    return dest;
}

const char* Strcpy(CString& text, const char* source)
{
    text = source ? source : "";
    return text.GetString();
}

const char* Strcpy(CString& text, const char* source, int n)
{
    if (n <= 0 || !source) {
        text = CString(' ', n > 0 ? n : 0);
        return text.GetString();
    }
    const std::size_t length = strnlen(source, static_cast<std::size_t>(n));
    // Pads on the left, so "ab" with n = 5 becomes three spaces and "ab".
    text = CString(' ', n - static_cast<int>(length)) + CString(source, static_cast<int>(length));
    return text.GetString();
}

BYTE Asc2Byte(const char* digits, BYTE* out)
{
    BYTE value = 0;
    // A single digit is taken as the high half, since its terminator counts as 0: "A" gives 0xA0.
    if (digits && digits[0])
        value = static_cast<BYTE>((hexValue(digits[0]) << 4) | hexValue(digits[1]));
    if (out)
        *out = value;
    return value;
}

int MakeUnPack(const BYTE* bytes, char* output, int count, int upper)
{
    if (!bytes || !output || count <= 0)
        return 0;
    static constexpr char kUpper[] = "0123456789ABCDEF";
    for (int i = 0; i < count; ++i) {
        const unsigned hi = bytes[i] >> 4;
        const unsigned lo = bytes[i] & 0xFu;
        // Without upper, values above 9 run on past '9' in ASCII, so 0xAF gives ":?". No
        // terminator is written; output needs 2 * count characters.
        output[2 * i] = upper ? kUpper[hi] : static_cast<char>('0' + hi);
        output[2 * i + 1] = upper ? kUpper[lo] : static_cast<char>('0' + lo);
    }
    return 2 * count;
}

int MakeUnPack(const BYTE* bytes, CString& text, int count, int upper)
{
    // Keeps the digits inside the stack buffer below; bytes past the limit are dropped.
    count = std::min(count, kMaxUnpackBytes);
    if (!bytes || count <= 0) {
        text.Empty();
        return 0;
    }
    char buffer[2 * kMaxUnpackBytes];
    const int n = MakeUnPack(bytes, buffer, count, upper);
    text = CString(buffer, n);
    return n;
}

CString MakeUnPack(const BYTE* bytes, int count, int upper)
{
    CString text;
    MakeUnPack(bytes, text, count, upper);
    return text;
}
