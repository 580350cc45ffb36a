#include <gaugeengine/CGETool.h>

#include <gaugeengine/CGEMapper.h>
#include <gaugeengine/GEArchive.h>

#include <gdi/Bitmap.h>
#include <gdi/GdiObject.h>

namespace {

HBITMAP copyBitmap(HBITMAP bitmap)
{
    return bitmap ? static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)) : nullptr;
}

// Texts and bitmaps of input and align tools always come from the resources.
bool storesTexts(GEToolType type) { return type >= GETOOL_CONSTRUCT && type <= GETOOL_TEMPLATE; }

} // namespace

CGETool::CGETool() { Initialize(); }

CGETool::CGETool(const CGETool& other) : CGETool() { *this = other; }

CGETool::~CGETool() { DeleteBitmaps(); }

void CGETool::Initialize()
{
    m_type = GETOOL_NONE;
    m_toolId = CLQGUID(1);
    m_index = 0xFFFFFFFFu;
    m_name.Empty();
    m_description.Empty();
    DeleteBitmaps();
}

void CGETool::RemoveAll()
{
    m_type = GETOOL_NONE;
    m_toolId = CLQGUID();
    m_index = 0xFFFFFFFFu;
    m_name.Empty();
    m_description.Empty();
    DeleteBitmaps();
}

void CGETool::DeleteBitmaps()
{
    if (m_large)
        DeleteObject(m_large);
    if (m_small)
        DeleteObject(m_small);
    m_large = nullptr;
    m_small = nullptr;
}

CGETool& CGETool::operator=(const CGETool& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    m_type = other.m_type;
    m_toolId = other.m_toolId;
    m_index = other.m_index;
    m_name = other.m_name;
    m_description = other.m_description;
    m_large = copyBitmap(other.m_large);
    m_small = copyBitmap(other.m_small);
    return *this;
}

int CGETool::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    RemoveAll();
    int type = m_type;
    if (ReadArchiveAttribute(element, "Tool Type", type))
        m_type = static_cast<GEToolType>(type);
    ReadArchiveAttribute(element, "Tool ID", m_toolId);
    unsigned long index = m_index;
    if (ReadArchiveAttribute(element, "ID", index))
        m_index = static_cast<unsigned int>(index);
    if (storesTexts(m_type)) {
        ReadArchiveAttribute(element, "Name", m_name);
        ReadArchiveAttribute(element, "Description", m_description);
    } else if (m_type == GETOOL_INPUT) {
        m_name = CGEMapper::GetInputName(m_toolId);
    } else if (m_type == GETOOL_ALIGN) {
        m_name = CGEMapper::GetAlignName(m_toolId);
    }
    return 1;
}

int CGETool::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Tool Type", static_cast<int>(m_type));
    WriteArchiveAttribute(element, "Tool ID", m_toolId);
    WriteArchiveAttribute(element, "ID", static_cast<unsigned long>(m_index));
    if (storesTexts(m_type)) {
        if (!m_name.IsEmpty())
            WriteArchiveAttribute(element, "Name", m_name);
        if (!m_description.IsEmpty())
            WriteArchiveAttribute(element, "Description", m_description);
    }
    return 1;
}

void CGETool::SetBitmap(HBITMAP bitmap, int large)
{
    if (!bitmap)
        return;
    HBITMAP& slot = large ? m_large : m_small;
    HBITMAP copy = copyBitmap(bitmap);
    if (!copy)
        return;
    if (slot)
        DeleteObject(slot);
    slot = copy;
}

HBITMAP CGETool::GetBitmap(int large) const { return copyBitmap(large ? m_large : m_small); }
