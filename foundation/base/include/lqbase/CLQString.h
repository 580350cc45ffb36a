#pragma once
// Number-to-text conversions and back, always in the "C" numeric locale, and cutting a text at delimiters.

#include <lqbase/lqbase_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQBASE_EXPORT CLQString
{
public:
    CLQString() = default;
    CLQString(const char* text) : m_strText(text) {}
    CLQString(const CString& text) : m_strText(text) {}
    CLQString(const CLQString&) = default;
    CLQString& operator=(const CLQString&) = default;
    virtual ~CLQString();

    // Signed and unsigned decimal texts.
    static CString IntToString(int value);
    static CString LongToString(LONG value);
    static CString LLongToString(LONGLONG value);
    static CString BYTEToString(BYTE value);
    static CString WORDToString(WORD value);
    static CString DWORDToString(DWORD value);
    static CString QWORDToString(ULONGLONG value);
    // "%.10g".
    static CString FloatToString(float value);
    // "%.<digits>g".
    static CString DoubleToString(double value, int digits);
    // "%.<decimals>f"; a negative count gives no decimals.
    static CString DataToString(const double& value, int decimals);

    // Leading decimal integer after blanks and an optional sign; 0 when there is none. Values beyond the
    // result's range saturate.
    static int StringToInt(const char* text);
    static LONG StringToLong(const char* text);
    static LONGLONG StringToLLong(const char* text);
    static ULONGLONG StringToQWORD(const char* text); // the same value as StringToLLong
    static BYTE StringToBYTE(const char* text);       // StringToInt cut to 8 bits
    static WORD StringToWORD(const char* text);       // StringToInt cut to 16 bits
    static DWORD StringToDWORD(const char* text);     // StringToLLong cut to 32 bits
    // Leading floating-point number (as strtod reads it); 0 when there is none.
    static float StringToFloat(const char* text);
    static double StringToDouble(const char* text);
    // Nonzero when the text is exactly one floating-point number between optional blanks (what a scan
    // of "%f%s" reads as one field); the number goes to `value` when given.
    static int IsOneNumber(const char* text, double* value = nullptr);

    // Hexadecimal digits after an optional 0x, up to the first other character; more than 8 digits wrap
    // modulo 2^32. 0 without digits.
    static int HexStringToInt(const char* text);
    // The text's value rounded half away from zero to `decimals` decimals (negative: to tens, hundreds...).
    // Scaled values beyond 32 bits saturate.
    static double StringToData(const char* text, int decimals);

    // The text before (FindNLeft) or after (FindNRight) the first occurrence of `ch`, the character included
    // when `include` is nonzero; empty when `ch` does not occur.
    CString FindNLeft(char ch, int include) const;
    CString FindNRight(char ch, int include) const;
    // The same for a delimiter text, which is never included.
    CString FindNLeft(const char* delimiter) const;
    CString FindNRight(const char* delimiter) const;
    // The text between the first `first` and the next `second`; empty when either is missing.
    CString FindNCenter(char first, char second, int include) const;

private:
    CString m_strText;
};
