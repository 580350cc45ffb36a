#include <lqappinfo/CLQLanguageInfo.h>

#include <lqbase/CLQString.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace {

// A language file is a few hundred lines; anything far larger is not one.
constexpr std::uintmax_t kMaxLanguageFileBytes = 1u << 20;

bool readSmallFile(const std::filesystem::path& path, std::string& out)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxLanguageFileBytes)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool hasLanguageExtension(const std::filesystem::path& path)
{
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".lf";
}

void splitAtEquals(const CString& line, CString& key, CString& value)
{
    const int eq = line.Find('=');
    if (eq < 0) {
        key.Empty();
        value.Empty();
        return;
    }
    key = line.Left(eq);
    value = line.Mid(eq + 1);
}

} // namespace

CLQLanguageInfoItem CLQLanguageInfo::ParseLanguageFile(const CString& text)
{
    std::string s = text.str();
    if (s.compare(0, 3, "\xEF\xBB\xBF") == 0)
        s.erase(0, 3);

    CLQLanguageInfoItem item;
    std::size_t pos = 0;
    int lineNo = 0;
    while (pos < s.size()) {
        std::size_t end = s.find('\n', pos);
        if (end == std::string::npos)
            end = s.size();
        std::size_t stop = end;
        if (stop > pos && s[stop - 1] == '\r')
            --stop;
        const CString line(std::string_view(s).substr(pos, stop - pos));
        pos = end + 1;
        ++lineNo;

        CString key, value;
        splitAtEquals(line, key, value);
        if (lineNo == 1)
            item.SetID(static_cast<UINT>(CLQString::HexStringToInt(value)));
        else if (lineNo == 2)
            item.SetName(value);
        else
            item.AddEntry(static_cast<UINT>(CLQString::HexStringToInt(key)), value);
    }
    return item;
}

int CLQLanguageInfo::LoadLanguageInfo(const CString& folder)
{
    m_loaded = 1;
    m_items.clear();

    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(std::filesystem::path(folder.str()), ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (it->is_regular_file(fec) && hasLanguageExtension(it->path()))
            files.push_back(it->path());
    }
    if (files.empty())
        return 0;
    // Directory order is arbitrary here; name order keeps the language menu stable between runs.
    std::sort(files.begin(), files.end());

    for (const auto& path : files) {
        std::string content;
        // A file that matches but cannot be read describes no language; it is skipped.
        if (!readSmallFile(path, content))
            continue;
        m_items.push_back(ParseLanguageFile(CString(std::move(content))));
    }
    return 1;
}

CLQLanguageInfoItem CLQLanguageInfo::GetItem(UINT languageId) const
{
    for (const auto& item : m_items)
        if (item.GetID() == languageId)
            return item;
    return CLQLanguageInfoItem();
}

CLQLanguageInfoItem CLQLanguageInfo::GetItem(int index) const
{
    if (index < 0 || index >= GetLanguageInfoCount())
        return CLQLanguageInfoItem();
    return m_items[static_cast<std::size_t>(index)];
}

CLQLanguageInfo& LQF_GetLanguageInfo()
{
    static CLQLanguageInfo info;
    return info;
}
