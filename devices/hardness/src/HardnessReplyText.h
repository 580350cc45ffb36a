#pragma once
// Text helpers of the testers' reply parsers.

#include <mfc/CString.h>

#include <charconv>
#include <cmath>
#include <string>

namespace HardnessReplyText {

// The line without the characters of `chars`.
inline std::string Without(const CString& line, const char* chars)
{
    std::string out;
    const char* text = line.GetString();
    for (int i = 0; i < line.GetLength(); ++i)
        if (!std::char_traits<char>::find(chars, std::char_traits<char>::length(chars), text[i]))
            out.push_back(text[i]);
    return out;
}

// The text with every occurrence of `word` removed.
inline std::string Erase(std::string text, const std::string& word)
{
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
        text.erase(at, word.size());
    return text;
}

// The finite number at the start of `text`; false without one.
inline bool LeadingNumber(const std::string& text, double& value)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin < end && *begin == '+')
        ++begin;
    double read = 0;
    const auto parsed = std::from_chars(begin, end, read);
    if (parsed.ec != std::errc() || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

} // namespace HardnessReplyText
