#include <lquimanager/CLQWindowLayoutManager.h>

#include "CLQUIManageState.h"
#include "UIResources.h"

#include <lqbase/CLQFileOperation.h>

#include <mfc/Exceptions.h>

#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr UINT IDS_LQLAYOUT_DEFAULT_NAME = 16251;

// The next line of at most `limit` characters; longer lines are skipped whole. False at the end.
bool NextLine(std::istream& in, std::size_t limit, std::size_t& budget, std::string* line)
{
    for (;;) {
        line->clear();
        bool tooLong = false;
        int c = 0;
        bool any = false;
        while (budget > 0 && (c = in.get()) != std::char_traits<char>::eof()) {
            --budget;
            any = true;
            if (c == '\n')
                break;
            if (line->size() < limit)
                line->push_back(static_cast<char>(c));
            else
                tooLong = true;
        }
        if (!any)
            return false;
        if (!line->empty() && line->back() == '\r')
            line->pop_back();
        if (!tooLong)
            return true;
    }
}

CString OneLine(const CString& text)
{
    std::string s = text.GetString();
    for (char& c : s)
        if (c == '\n' || c == '\r')
            c = ' ';
    return CString(s);
}

} // namespace

void CLQWindowLayoutManager::AddDefault()
{
    CLQUIManageState state;
    CLQWindowLayout layout;
    layout.SetName(UILoadString(IDS_LQLAYOUT_DEFAULT_NAME));
    CLQGUID id;
    id.FromString(kDefaultID);
    layout.SetID(id);
    AddLayout(layout);
}

LQStatus CLQWindowLayoutManager::Load(const CString& folder, BOOL useName, const CString& fileName)
{
    CString base = folder;
    if (!base.IsEmpty() && base[base.GetLength() - 1] != '/')
        base += "/";
    m_strLayoutFolder = base + "Layout";
    CLQFileOperation::Create(m_strLayoutFolder);
    m_strLayoutFolder += "/";

    const CString name = useName ? fileName : CString(kListFile);
    std::ifstream in((m_strLayoutFolder + name).GetString(), std::ios::binary);
    if (name.IsEmpty() || !in) {
        AddDefault();
        return LQ_SUCCESS;
    }
    m_layouts.clear();
    std::size_t budget = kMaxFileBytes;
    std::string line;
    while (NextLine(in, kMaxLine, budget, &line)) {
        const std::size_t open = line.find('[');
        // The name runs to the last ']' of its line: names are written as they are, and may hold one.
        const std::size_t close = open == std::string::npos ? open : line.rfind(']');
        if (close == std::string::npos || close <= open)
            continue;
        CLQWindowLayout layout;
        layout.SetName(CString(line.substr(open + 1, close - open - 1)));
        std::string idLine;
        if (NextLine(in, kMaxLine, budget, &idLine)) {
            const CString idText(idLine);
            if (CLQWindowLayout::IsIDText(idText)) {
                CLQGUID id;
                id.FromString(idText);
                layout.SetID(id);
                layout.SetID(id.ToString());
            }
        }
        AddLayout(layout);
    }
    if (m_layouts.empty())
        AddDefault();
    return LQ_SUCCESS;
}

LQStatus CLQWindowLayoutManager::Save()
{
    if (m_strLayoutFolder.IsEmpty())
        return -3;
    std::string text;
    for (const CLQWindowLayout& layout : m_layouts)
        text += std::string("[") + OneLine(layout.GetName()).GetString() + "]\n" +
                layout.GetID().ToString().GetString() + "\n";
    const CString path = m_strLayoutFolder + kListFile;
    return win32::ReplaceFile(path.GetString(), text) == ERROR_SUCCESS ? LQ_SUCCESS : -3;
}

void CLQWindowLayoutManager::AddLayout(CLQWindowLayout& layout)
{
    layout.SetManager(this);
    m_layouts.push_back(layout);
}

CLQWindowLayout& CLQWindowLayoutManager::GetLayout(int index)
{
    if (index < 0 || index >= GetLayoutCount())
        AfxThrowInvalidArgException();
    return m_layouts[static_cast<std::size_t>(index)];
}

CLQWindowLayout* CLQWindowLayoutManager::GetLayout(const CLQGUID& id)
{
    for (CLQWindowLayout& layout : m_layouts)
        if (layout.GetID() == id)
            return &layout;
    return nullptr;
}

void CLQWindowLayoutManager::DeleteLayout(int index)
{
    if (index < 0 || index >= GetLayoutCount())
        AfxThrowInvalidArgException();
    m_layouts.erase(m_layouts.begin() + index);
}

void CLQWindowLayoutManager::DeleteLayout(const CLQGUID& id)
{
    for (auto it = m_layouts.begin(); it != m_layouts.end(); ++it)
        if (it->GetID() == id) {
            m_layouts.erase(it);
            return;
        }
}

BOOL CLQWindowLayoutManager::DeleteConfigFile(const CString& path)
{
    const std::string p = path.GetString();
    const std::string folder = m_strLayoutFolder.GetString();
    // Only a file directly in the layout folder.
    if (folder.empty() || p.size() <= folder.size() || p.compare(0, folder.size(), folder) != 0 ||
        p.find('/', folder.size()) != std::string::npos || p.substr(folder.size()) == "..")
        return FALSE;
    return std::remove(p.c_str()) == 0;
}
