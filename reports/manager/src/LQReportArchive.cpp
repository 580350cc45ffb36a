#include "LQReportArchive.h"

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
        if (name.IsEmpty() || (name.GetLength() > 1 && name[0] == '0'))
            continue;
        int index = -1;
        const auto [end, error] = std::from_chars(first, last, index);
        if (error != std::errc() || end != last || index < 0 || index >= count)
            continue;
        if (!children[static_cast<std::size_t>(index)])
            children[static_cast<std::size_t>(index)] = child;
    }
    return children;
}

} // namespace LQReportArchive
