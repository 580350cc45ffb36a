// Copy, cut and paste of CLQGraphicObjectManager: the selection travels under the private format as the
// bytes of a "Graphic Copy Object" archive; texts and bitmaps of other programs paste as a text box or
// an image object.

#include <lqdisplay/CLQGraphicObjectManager.h>

#include "LQOverlayObjects.h"

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectImage.h>
#include <lqdisplay/CLQGraphicObjectTextBox.h>
#include <lqdisplay/LQGraphicObjectKinds.h>
#include <lqdisplay/LQGraphicObjectManagerMessages.h>

#include <lqbase/CLQClipboard.h>
#include <lqbase/CLQDIBHelper.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>

#include <mfcwnd/CWnd.h>

#include <win32/Clipboard.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Copied objects land this far (image pixels) from where they were copied.
const LQPointF kPasteOffset(10.0f, 10.0f);

// Sets the process-wide paste flag for a scope.
class PasteMode
{
public:
    explicit PasteMode(int& flag) : m_flag(flag) { m_flag = 1; }
    ~PasteMode() { m_flag = 0; }
    PasteMode(const PasteMode&) = delete;
    PasteMode& operator=(const PasteMode&) = delete;

private:
    int& m_flag;
};

bool archiveBytes(const CLQArchiveManager& archive, std::vector<BYTE>& bytes)
{
    char* buffer = nullptr;
    std::size_t length = 0;
    std::FILE* fp = open_memstream(&buffer, &length);
    if (!fp)
        return false;
    const int written = archive.Write(fp);
    const bool closed = std::fclose(fp) == 0;
    if (written && closed && buffer)
        bytes.assign(buffer, buffer + length);
    std::free(buffer);
    return written && closed && !bytes.empty();
}

// The bytes under the format, checked for size before anything is copied: 1 when read, 0 when they are
// empty, larger than the payload limit or cannot be read.
int clipboardBytes(UINT format, std::vector<BYTE>& bytes)
{
    if (!OpenClipboard(nullptr))
        return 0;
    int result = 0;
    HANDLE mem = GetClipboardData(format);
    const SIZE_T size = mem ? GlobalSize(mem) : 0;
    if (size >= 1 && size <= LQ_OVERLAY_MAX_PAYLOAD)
        if (const auto* p = static_cast<const BYTE*>(GlobalLock(mem))) {
            bytes.assign(p, p + size);
            GlobalUnlock(mem);
            result = 1;
        }
    CloseClipboard();
    return result;
}

std::string key(const CLQGUID& id)
{
    return std::string(reinterpret_cast<const char*>(&id.GetGUID()), sizeof(GUID));
}

} // namespace

LQPointF CLQGraphicObjectManager::PasteCentre() const
{
    if (!m_displayWnd)
        return LQPointF();
    const LQPoint c = m_displayWnd->GetViewCenter();
    return LQPointF(static_cast<float>(c.X), static_cast<float>(c.Y));
}

int CLQGraphicObjectManager::CopyToClipboard()
{
    if (m_selectedObjects.GetCount() == 0)
        return 1;
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Graphic Copy Object");
    root->AddAttribute(CLQDataCell(m_version), "Version");
    int written = 0;
    for (INT_PTR i = 0; i < m_selectedObjects.GetCount(); ++i)
        if (CLQGraphicObjectBase* object = m_selectedObjects[i])
            object->Write(root->AddChild(std::to_string(written++).c_str()));
    // The archive itself goes on the clipboard: no file, so nothing another user could replace.
    std::vector<BYTE> bytes;
    if (!archiveBytes(archive, bytes) || bytes.size() > LQ_OVERLAY_MAX_PAYLOAD)
        return 0;
    CLQClipboard clipboard;
    return clipboard.SetUserData(m_ClipboardFormat, bytes.data(), static_cast<UINT>(bytes.size()));
}

int CLQGraphicObjectManager::CutToClipboard()
{
    // Deleting what could not be copied would lose it.
    if (!CopyToClipboard())
        return 0;
    DeleteSelectedObjects();
    return 1;
}

int CLQGraphicObjectManager::IsClipboardAvailable() { return CLQClipboard::IsAvailable(m_ClipboardFormat); }

int CLQGraphicObjectManager::PasteText(CLQGraphicObjectPtrArray& added)
{
    CLQClipboard clipboard;
    CString text;
    if (!clipboard.GetText(text))
        return 0;
    CLQGraphicObjectBase* object = CreateObject(LQGUID_GRAPHIC_TEXTBOX);
    auto* box = dynamic_cast<CLQGraphicObjectTextBox*>(object);
    if (!box) {
        delete object;
        return 0;
    }
    if (CLQGraphicObjectBaseProperty* property = GetObjectDefaultProperty(LQGUID_GRAPHIC_TEXTBOX))
        box->SetObjectProperty(property);
    box->SetText(text);
    const LQSizeF size = box->GetTextBound();
    AddCentredCorners(box, size.Width, size.Height);
    if (LQF_KeepCreated(box)) {
        AddObject(box);
        added.Add(box);
    }
    return 1;
}

int CLQGraphicObjectManager::PasteBitmap(CLQGraphicObjectPtrArray& added)
{
    CLQClipboard clipboard;
    // GetImage hands out only a packed DIB whose header fits the bytes present.
    BITMAPINFOHEADER* header = clipboard.GetImage();
    if (!header)
        return 0;
    CLQGraphicObjectBase* object = CreateObject(LQGUID_GRAPHIC_IMAGE);
    auto* image = dynamic_cast<CLQGraphicObjectImage*>(object);
    if (!image || !image->SetImage(header, CLQDIBHelper::PackedDibBytes(header))) {
        delete object;
        return 0;
    }
    const float w = static_cast<float>(header->biWidth);
    const float h = static_cast<float>(header->biHeight < 0 ? -static_cast<double>(header->biHeight)
                                                            : static_cast<double>(header->biHeight));
    AddCentredCorners(image, w, h);
    if (LQF_KeepCreated(image)) {
        AddObject(image);
        added.Add(image);
    }
    return 1;
}

void CLQGraphicObjectManager::AddCentredCorners(CLQGraphicObjectBase* object, float w, float h)
{
    const LQPointF c = PasteCentre();
    object->AddPoint_Manual(LQPointF(c.X - w / 2, c.Y - h / 2));
    object->AddPoint_Manual(LQPointF(c.X + w / 2, c.Y - h / 2));
    object->AddPoint_Manual(LQPointF(c.X + w / 2, c.Y + h / 2));
    object->AddPoint_Manual(LQPointF(c.X - w / 2, c.Y + h / 2));
    object->SetFinished(1);
    object->PrepareDrawPath();
}

int CLQGraphicObjectManager::PasteArchiveBytes(const void* bytes, std::size_t size,
                                               CLQGraphicObjectPtrArray& added)
{
    if (!bytes || size < 1 || size > LQ_OVERLAY_MAX_PAYLOAD)
        return -1;
    std::FILE* fp = fmemopen(const_cast<void*>(bytes), size, "rb");
    if (!fp)
        return -1;
    CLQArchiveManager archive;
    const int roots = archive.Read(fp);
    std::fclose(fp);
    CLQArchiveElement* root = roots > 0 ? archive.GetRootElement("") : nullptr;
    if (!root)
        return -1;
    UnSelectObjects();
    // Every pasted object gets a new ID; parents and nested IDs are renamed inside the pasted set, so
    // pasted annotations belong to the pasted shapes and never to the originals.
    CLQGraphicObjectPtrArray loaded;
    std::map<std::string, CLQGUID> renamed;
    for (int i = 0; i < root->GetChildCount(); ++i)
        if (CLQGraphicObjectBase* object = LoadObject(root->GetChild(i))) {
            CLQGUID fresh;
            fresh.Create();
            renamed[key(object->GetID())] = fresh;
            object->SetID(fresh);
            loaded.Add(object);
        }
    for (INT_PTR i = 0; i < loaded.GetCount(); ++i) {
        CLQGraphicObjectBase* object = loaded[i];
        auto parent = renamed.find(key(object->GetParentID()));
        object->SetParentID(parent != renamed.end() ? parent->second : CLQGUID());
        CLQGUIDArray nested;
        for (int k = 0; k < object->GetNestedIDs().GetCount(); ++k)
            if (auto found = renamed.find(key(object->GetNestedIDs()[k])); found != renamed.end())
                nested.Add(found->second);
        object->ResetNestedIDs();
        object->SetNestedIDs(nested);
        // Moved one by one before their nesting is resolved, so nothing moves twice; annotations, which
        // never move on their own, move as part of their shape.
        if (GetDIMObject(object))
            object->MoveNestedOffset(kPasteOffset);
        else
            object->MoveOffset(kPasteOffset);
    }
    for (INT_PTR i = 0; i < loaded.GetCount(); ++i) {
        CLQGraphicObjectBase* object = loaded[i];
        if (!LQF_KeepCreated(object))
            continue;
        m_selectedObjects.Add(object);
        AddObject(object);
        added.Add(object);
    }
    CheckNesting(added);
    return static_cast<int>(added.GetCount());
}

int CLQGraphicObjectManager::PasteFromClipboard()
{
    PasteMode mode(m_bClipboardPasteMode);
    CLQGraphicObjectPtrArray added;
    bool fromPrivate = false;
    // Text first, then a bitmap, then this library's own format: only the first form found is used.
    if (CLQClipboard::IsAvailable(CF_TEXT)) {
        if (!PasteText(added))
            return 0;
    } else if (CLQClipboard::IsAvailable(CF_DIB)) {
        if (!PasteBitmap(added))
            return 0;
    } else if (m_ClipboardFormat && CLQClipboard::IsAvailable(m_ClipboardFormat)) {
        std::vector<BYTE> bytes;
        if (!clipboardBytes(m_ClipboardFormat, bytes) ||
            PasteArchiveBytes(bytes.data(), bytes.size(), added) < 0)
            return 0;
        fromPrivate = true;
    }
    if (added.GetCount() > 0) {
        m_modified = 1;
        NotifyObjects(LQGOM_CREATING, added, 1, true);
        NotifyObjects(LQGOM_CREATED, added, 1, true);
        if (fromPrivate)
            NotifyObjects(LQGOM_SELECTED, m_selectedObjects, 0, true);
        InvalidateWhenShown();
    }
    CancelCreatingObject();
    m_state = LQGOM_STATE_SELECT_EDIT;
    return 1;
}
