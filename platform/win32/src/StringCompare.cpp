#include <win32/StringCompare.h>

#include <array>
#include <cctype>
#include <string_view>

namespace {

constexpr int kIgnored = 0;

// Primary weights: control characters, then symbols in the order lists show them, digits, letters
// (case folded), and the bytes above ASCII in their own order.
constexpr std::array<int, 256> makeWeights()
{
    std::array<int, 256> w{};
    int next = 1;
    for (int c = 1; c < 32; ++c)
        w[c] = next++;
    w[127] = next++;
    constexpr std::string_view symbols = " !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>";
    for (const char c : symbols)
        w[static_cast<unsigned char>(c)] = next++;
    for (int c = '0'; c <= '9'; ++c)
        w[c] = next++;
    for (int c = 'a'; c <= 'z'; ++c) {
        w[c] = next;
        w[c - 'a' + 'A'] = next++;
    }
    for (int c = 128; c < 256; ++c)
        w[c] = next++;
    w['-'] = kIgnored;
    w['\''] = kIgnored;
    return w;
}

constexpr std::array<int, 256> kWeights = makeWeights();

int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

int compare(const char* a, const char* b, bool caseSensitive)
{
    const std::string_view sa = a ? a : "", sb = b ? b : "";
    auto weight = [](char c) { return kWeights[static_cast<unsigned char>(c)]; };
    size_t i = 0, j = 0;
    int caseOrder = 0;
    for (;;) {
        while (i < sa.size() && weight(sa[i]) == kIgnored)
            ++i;
        while (j < sb.size() && weight(sb[j]) == kIgnored)
            ++j;
        if (i == sa.size() || j == sb.size())
            break;
        if (const int d = weight(sa[i]) - weight(sb[j]))
            return sign(d);
        // The first difference in case decides only between names equal letter by letter.
        if (caseSensitive && caseOrder == 0 && sa[i] != sb[j])
            caseOrder = sa[i] >= 'a' && sa[i] <= 'z' ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < sa.size() || j < sb.size())
        return i < sa.size() ? 1 : -1;
    if (caseOrder)
        return caseOrder;
    // Equal but for hyphens and apostrophes: the name with fewer of them first, then byte order.
    auto ignored = [&](std::string_view s) {
        size_t n = 0;
        for (const char c : s)
            n += weight(c) == kIgnored;
        return n;
    };
    if (const size_t na = ignored(sa), nb = ignored(sb); na != nb)
        return na < nb ? -1 : 1;
    if (!caseSensitive) {
        for (size_t k = 0; k < sa.size() && k < sb.size(); ++k)
            if (const int d = std::tolower(static_cast<unsigned char>(sa[k])) -
                              std::tolower(static_cast<unsigned char>(sb[k])))
                return sign(d);
        return sign(static_cast<int>(sa.size()) - static_cast<int>(sb.size()));
    }
    return sign(sa.compare(sb));
}

} // namespace

int lstrcmpA(const char* a, const char* b) { return compare(a, b, true); }

int lstrcmpiA(const char* a, const char* b) { return compare(a, b, false); }
