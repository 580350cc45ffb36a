/*
 * Gives the report records a common way to order numbered children and to mark files with a header
 * text. AddHeadedRoot writes the "File Header" that ReadHeadedFile later demands, so both need the
 * same header string.
 */
#include "LQReportArchive.h"

#include <lqdata/LQArchiveFields.h>

#include <charconv>

namespace LQReportArchive {

std::vector<const CLQArchiveElement*> ChildrenByIndex(const CLQArchiveElement* element)
{
    const int count = element ? element->GetChildCount() : 0;
    std::vector<const CLQArchiveElement*> children(static_cast<std::size_t>(count), nullptr);
    for (int c = 0; c < count; ++c) {
        const CLQArchiveElement* child = element->GetChild(c);
        const CString name = child->GetName();
        const char* first = name.GetString();
        const char* last = first + name.GetLength();
        // "0" itself is accepted, but "01" is not, so each index has just one spelling.
        if (name.IsEmpty() || (name.GetLength() > 1 && name[0] == '0'))
            continue;
        int index = -1;
        const auto [end, error] = std::from_chars(first, last, index);
        // The whole name must be a number inside the list: "2x" stops before last, and "7" among
        // three children is out of range.
        if (error != std::errc() || end != last || index < 0 || index >= count)
            continue;
        // With duplicate names the first child wins.
        if (!children[static_cast<std::size_t>(index)])
            children[static_cast<std::size_t>(index)] = child;
    }
    return children;
}

const CLQArchiveElement* ReadHeadedFile(CLQArchiveManager& archive, const CString& path, const char* header)
{
    // A cut-off setting must not load as a shorter one that the next save makes permanent.
    if (archive.ReadWhole(path.GetString()) <= 0)
        return nullptr;
    const CLQArchiveElement* root = archive.GetRootElement("");
    CString text;
    if (!root || !LQF_ReadTypedAttribute(root, "File Header", LQDT_TEXT, text) || text != header)
        return nullptr;
    // The element belongs to the caller's archive, which must stay alive while it is used.
    return root;
}

CLQArchiveElement* AddHeadedRoot(CLQArchiveManager& archive, const char* name, const char* header)
{
    CLQArchiveElement* root = archive.AddRootElement(name);
    LQArchiveFields::Write(root, "File Header", CString(header));
    return root;
}

} // namespace LQReportArchive
