/*
 * Keeps one list of zoom percentages for the whole program, which starts empty until ResetZoomList
 * or AddZoom fills it.
 */
#include <quendalimage/GVLZoomList.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<int>& zooms()
{
    static std::vector<int> list;
    return list;
}

} // namespace

void ResetZoomList()
{
    std::vector<int>& list = zooms();
    // Assigning drops whatever AddZoom appended; the result is 18 ascending steps, 2 + 8 + 7 + 1.
    list = {5, 10};
    for (int percent = 25; percent <= 200; percent += 25)
        list.push_back(percent);
    for (int percent = 300; percent <= 900; percent += 100)
        list.push_back(percent);
    list.push_back(1000);
}

BOOL HasZoom(int percent)
{
    const std::vector<int>& list = zooms();
    return std::find(list.begin(), list.end(), percent) != list.end();
}

int AddZoom(int percent)
{
    // Appended at the end whatever its size, so the new entry's index is the returned count minus
    // one.
    zooms().push_back(percent);
    return GetZoomCount();
}

int GetZoomCount() { return static_cast<int>(zooms().size()); }

int GetZoomAt(int index)
{
    return index >= 0 && index < GetZoomCount() ? zooms()[static_cast<std::size_t>(index)] : 0;
}

CString GetZoomText(int index)
{
    CString text;
    if (index >= 0 && index < GetZoomCount())
        text.Format("%d%%", zooms()[static_cast<std::size_t>(index)]);
    return text;
}
