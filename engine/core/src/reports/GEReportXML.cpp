/*
 * Turns text into what an XML report can hold. Both text functions decode UTF-8 to code points,
 * drop those XML does not allow and encode the rest again; one keeps markup characters as they
 * are, the other escapes them. The tag helpers insert the name as given, without escaping.
 */
#include <gaugeengine/GEReportXML.h>

#include <QList>
#include <QString>

#include <string>

namespace {

// Below 0x20 just tab, line feed and carriage return pass. Surrogates, 0xFFFE and 0xFFFF are
// refused, since a parser would reject the whole report over one of them.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Expects a code point that isXmlChar has let through. Example: 0xE9 takes the two-byte branch and
// gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Works on whole code points: in UTF-16 a character above 0xFFFF would come as two surrogates, and
// the filter would drop both.
template <typename Put> void forEachXmlChar(const CString& text, Put put)
{
    const QString decoded = QString::fromUtf8(text.GetString(), text.GetLength());
    for (char32_t c : decoded.toUcs4())
        if (isXmlChar(c))
            put(c);
}

} // namespace

CString sTAG(CString name) { return CString("<") + name + ">\n"; }

CString eTAG(CString name) { return CString("</") + name + ">\n"; }

CString GEReportCleanText(const CString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.GetLength()));
    forEachXmlChar(text, [&](char32_t c) { appendUtf8(out, c); });
    return CString(std::move(out));
}

CString GEReportXMLText(const CString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.GetLength()));
    forEachXmlChar(text, [&](char32_t c) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        // Readers fold these into blanks or line feeds in attributes and line ends.
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            appendUtf8(out, c);
        }
    });
    return CString(std::move(out));
}
