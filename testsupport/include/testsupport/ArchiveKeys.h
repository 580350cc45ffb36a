#pragma once
// The attribute names of an archive element, in stored order, for tests that pin a file's keys.
// Header-only: a test that includes it links lqData.

#include <lqdata/CLQArchiveElement.h>

#include <string>
#include <vector>

namespace lqtest {

// Empty for a null element.
inline std::vector<std::string> AttributeNames(const CLQArchiveElement* element)
{
    std::vector<std::string> names;
    for (int i = 0; element && i < element->GetAttributeCount(); ++i)
        names.emplace_back(element->GetAttribute(i)->GetName().GetString());
    return names;
}

} // namespace lqtest
