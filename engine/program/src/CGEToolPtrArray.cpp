/*
 * Implements an array of tool pointers that owns its tools: emptying, destroying or overwriting it
 * deletes them. A tool has a position in the array, which sets the order, and an index, which
 * together with the manager's range start gives its command identifier; moving a tool changes the
 * first and not the second. Lookups by kind or by command both reduce to a position, on which
 * finding, removing and moving are built. Copying and reading go through AddTool, which can refuse
 * a tool, and refused tools are reported and deleted.
 */
#include <gaugeengine/CGEToolPtrArray.h>

#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolManager.h>
#include <gaugeengine/GEArchive.h>

#include <lqbase/CLQString.h>

#include <mfc/CImageList.h>

#include <memory>
#include <vector>

CGEToolPtrArray::~CGEToolPtrArray() { RemoveAll(); }

// Pointers obtained earlier from FindTool or GetAt are invalid after this. The base call at the
// end just drops the array's entries, so the deletes must come first.
void CGEToolPtrArray::RemoveAll()
{
    for (CGETool* tool : *this)
        delete tool;
    CArray::RemoveAll();
}

unsigned int CGEToolPtrArray::GetFreeIndex(const CGEToolPtrArray* other) const
{
    // One of 0 .. count is free; larger indexes cannot be the lowest.
    const std::size_t count = static_cast<std::size_t>(GetSize() + (other ? other->GetSize() : 0));
    // One slot more than there are tools, so at least one stays 0 and the search below must end.
    // Indexes 0, 1 and 3 leave slot 2 free; 0, 1 and 2 fill three of four slots and give 3. Larger
    // indexes, and tools without one, fall outside and are ignored.
    std::vector<char> used(count + 1, 0);
    for (const CGEToolPtrArray* list : {this, other})
        if (list)
            for (const CGETool* tool : *list)
                if (tool && tool->GetID() < used.size())
                    used[tool->GetID()] = 1;
    unsigned int index = 0;
    while (used[index])
        ++index;
    return index;
}

// Returns the position, or -1 when the tool is null or no index within the range is free. The list
// owns the tool after a success; after -1 it still belongs to the caller. Duplicate kinds are not
// looked for.
int CGEToolPtrArray::AddTool(CGETool* tool)
{
    if (!tool)
        return -1;
    // Only a new tool is held to the palette's command range: tools read from a file or copied keep their
    // indexes, so a palette that grew past its range loses none of them.
    if (tool->GetID() == CGETool::kNoIndex) {
        // Looks at this list alone. Where an index must be unique across a manager's two lists,
        // the caller sets it beforehand, as CGEToolManager::Update does.
        const unsigned int index = GetFreeIndex();
        if (m_manager && !m_manager->FitsRange(index))
            return -1;
        tool->SetID(index);
    }
    return static_cast<int>(Add(tool));
}

// Clamps the position: in a list of 4 tools, -3 inserts at the front and 9 at the end. The tool's
// index is neither assigned nor checked.
void CGEToolPtrArray::InsertTool(int position, CGETool* tool)
{
    if (!tool)
        return;
    if (position < 0)
        position = 0;
    if (position > GetSize())
        position = static_cast<int>(GetSize());
    InsertAt(position, tool);
}

int CGEToolPtrArray::FindToolIndex(const CLQGUID& toolId) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (GetAt(i) && GetAt(i)->GetToolID() == toolId)
            return static_cast<int>(i);
    return -1;
}

int CGEToolPtrArray::FindToolIndex(const unsigned int& cmdId) const
{
    // Without a manager the identifier is the index itself, as GetCmdID answers. Tools past the range's end
    // are still found by their identifiers; below its start there are none.
    if (m_manager && m_manager->HasCmdIDRange() && cmdId < m_manager->GetCmdIDRange().first)
        return -1;
    // With a range that starts at 1000, identifier 1003 means index 3. The subtraction is
    // unsigned, so an identifier below the start would wrap to a huge number; the test above
    // returns before that.
    const unsigned int index = m_manager ? cmdId - m_manager->GetCmdIDRange().first : cmdId;
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (GetAt(i) && GetAt(i)->GetID() == index)
            return static_cast<int>(i);
    return -1;
}

CGETool* CGEToolPtrArray::FindTool(const CLQGUID& toolId) const
{
    const int at = FindToolIndex(toolId);
    return at < 0 ? nullptr : GetAt(at);
}

CGETool* CGEToolPtrArray::FindTool(const unsigned int& cmdId) const
{
    const int at = FindToolIndex(cmdId);
    return at < 0 ? nullptr : GetAt(at);
}

namespace {

// With `del` 0 the tool leaves the list alive and the caller has to delete it, so a pointer to it
// must be fetched beforehand. A position below 0 is the lookup's "not found" and gives 0.
int removeAt(CGEToolPtrArray& list, int at, int del)
{
    if (at < 0)
        return 0;
    CGETool* tool = list.GetAt(at);
    list.RemoveAt(at);
    if (del)
        delete tool;
    return 1;
}

} // namespace

int CGEToolPtrArray::RemoveTool(const CLQGUID& toolId, int del)
{
    return removeAt(*this, FindToolIndex(toolId), del);
}

int CGEToolPtrArray::RemoveTool(const unsigned int& cmdId, int del)
{
    return removeAt(*this, FindToolIndex(cmdId), del);
}

// `to` counts positions after the tool has been taken out. Moving from 0 to 2 in A B C D first
// leaves B C D and then gives B C A D. A target out of bounds is clamped by InsertTool, and a
// negative `from` means the tool was not found.
int CGEToolPtrArray::MoveAt(int from, int to)
{
    if (from < 0)
        return 0;
    if (from == to)
        return 1;
    CGETool* tool = GetAt(from);
    RemoveAt(from);
    InsertTool(to, tool);
    return 1;
}

int CGEToolPtrArray::MoveTool(const CLQGUID& toolId, int to) { return MoveAt(FindToolIndex(toolId), to); }

int CGEToolPtrArray::MoveTool(const unsigned int& cmdId, int to) { return MoveAt(FindToolIndex(cmdId), to); }

int CGEToolPtrArray::GetImageList(CImageList& list, int large) const
{
    // The old images go first, so a caller can pass the same image list again, also for the other
    // size.
    list.DeleteImageList();
    const int side = large ? 32 : 16;
    list.Create(side, side, 0x0018 | ILC_MASK, 0, 1);
    for (const CGETool* tool : *this)
        if (tool)
            tool->AddToImageList(list, large);
    return 1;
}

CGEToolPtrArray& CGEToolPtrArray::operator=(const CGEToolPtrArray& other)
{
    // Without this test RemoveAll would delete the very tools that are to be copied.
    if (this == &other)
        return *this;
    RemoveAll();
    // Set before the loop, because AddTool asks this manager whether a newly assigned index fits
    // the range.
    m_manager = other.m_manager;
    for (const CGETool* tool : other) {
        if (!tool)
            continue;
        std::unique_ptr<CGETool> clone(tool->GetClone());
        if (AddTool(clone.get()) >= 0)
            clone.release();
        else
            CGEToolManager::ReportSkippedTool(*clone);
    }
    return *this;
}

// The caller owns the new array, and with it the cloned tools.
CGEToolPtrArray* CGEToolPtrArray::GetClone() const
{
    auto* clone = new CGEToolPtrArray;
    *clone = *this;
    return clone;
}

int CGEToolPtrArray::Write(CLQArchiveElement* parent)
{
    if (!parent)
        return 0;
    CLQArchiveElement* list = parent->AddChild("Tool");
    if (!list)
        return 0;
    // Each child is named by its position, since Read asks for the names "0", "1" and so on; this
    // is how the order survives a save.
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (CGETool* tool = GetAt(i))
            WriteArchiveChild(list, CLQString::IntToString(static_cast<int>(i)), *tool);
    return 1;
}

// Empties the list before looking at the element, so a null parent or a missing "Tool" child
// leaves it empty and returns 0. An entry that cannot be read is passed over and the rest still
// load.
int CGEToolPtrArray::Read(CLQArchiveElement* parent)
{
    RemoveAll();
    CLQArchiveElement* list = parent ? parent->GetChild("Tool") : nullptr;
    if (!list)
        return 0;
    const int count = list->GetChildCount();
    for (int i = 0; i < count; ++i) {
        auto tool = std::make_unique<CGETool>();
        if (!ReadArchiveChild(list, CLQString::IntToString(i), *tool))
            continue;
        // Comes before AddTool so that the tool already knows its manager when it joins the list.
        tool->SetToolManager(m_manager);
        if (AddTool(tool.get()) >= 0)
            tool.release();
        else
            CGEToolManager::ReportSkippedTool(*tool);
    }
    return 1;
}
