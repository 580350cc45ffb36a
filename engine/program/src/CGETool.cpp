/*
 * Holds one palette tool: its type, identifier, index, texts per language and up to three
 * pictures. Texts and pictures come from the resources, found through CGEMapper by identifier and
 * type, or from an archive element; Read falls back to the resources for what the element lacks.
 * The text tables are parallel arrays with one slot per language, sized by AllocateLanguages and
 * empty after RemoveAll, which is why the accessors check the size first. Type and identifier have
 * to be set before the Load methods run.
 */
#include <gaugeengine/CGETool.h>

#include <gaugeengine/CGEMapper.h>
#include <gaugeengine/CGEToolManager.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEResources.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqappinfo/CLQLanguageInfo.h>

#include <gdi/GdiObject.h>
#include <mfc/CBitmap.h>
#include <mfc/CImageList.h>
#include <win32/Resource.h>

namespace {

// Texts and pictures of these types are stored with the tool.
bool storesRecord(GEToolType type) { return type >= GETOOL_CONSTRUCT && type <= GETOOL_TEMPLATE; }
// Types for which LoadBitmap fetches a third picture. The stored form uses a narrower test of its
// own, which leaves out GETOOL_ALIGN.
bool hasAlpha(GEToolType type)
{
    return type == GETOOL_ALIGN || type == GETOOL_CONSTRUCT || type == GETOOL_RELATION;
}

// The engine's built-in language: the one slot a tool has when no language list was loaded.
constexpr const char* kBuiltInLanguage = "ENG";
// The toolkit's light green, the transparent colour of the palette pictures.
constexpr COLORREF kMaskColor = RGB(0, 255, 0);
constexpr UINT kColor24 = 0x0018;

// The attribute names under which one picture is stored. Write and ReadBitmaps share them; after a
// change of the header or bits name, pictures in existing archives would no longer be found and
// the resources would replace them.
struct BitmapKeys
{
    const char* header;
    const char* size;
    const char* bits;
};
constexpr BitmapKeys kLargeKeys{"Large Bitmap BM", "Large Bitmap Size", "Large Bitmap"};
constexpr BitmapKeys kSmallKeys{"Small Bitmap BM", "Small Bitmap Size", "Small Bitmap"};
constexpr BitmapKeys kAlphaKeys{"Alpha Bitmap BM", "Alpha Bitmap Size", "Alpha Bitmap"};

// The present flag tells a missing attribute from an empty one, as both give an empty vector.
std::vector<BYTE> rawBytes(CLQArchiveElement* element, const char* name, bool& present)
{
    present = false;
    const CLQArchiveAttribute* attribute = element->GetAttribute(name);
    if (!attribute)
        return {};
    present = true;
    int size = attribute->GetData().GetDataSize();
    if (size <= 0)
        return {};
    // The cell holds these bytes already, so the allocation follows what was read, not a stored count.
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    attribute->GetData().GetData(static_cast<void*>(bytes.data()), size);
    return bytes;
}

} // namespace

CGETool::CGETool() { Initialize(); }

CGETool::CGETool(unsigned int index, const CLQGUID& id, CGEToolManager* manager, GEToolType type)
{
    // Must come first: it creates the language slots that LoadString writes to and resets the
    // fields assigned below.
    Initialize();
    m_index = index;
    m_type = type;
    m_toolId = id;
    LoadString();
    LoadBitmap();
    m_manager = manager;
}

// Member by member: the default constructor's fresh identifier and language table would be replaced.
CGETool::CGETool(const CGETool& other)
    : m_type(other.m_type), m_toolId(other.m_toolId), m_index(other.m_index),
      m_languageCount(other.m_languageCount), m_currentLanguage(other.m_currentLanguage),
      m_nameSet(other.m_nameSet), m_descriptionSet(other.m_descriptionSet), m_names(other.m_names),
      m_descriptions(other.m_descriptions), m_nameKeys(other.m_nameKeys),
      m_descriptionKeys(other.m_descriptionKeys), m_large(other.m_large), m_small(other.m_small),
      m_alpha(other.m_alpha), m_manager(other.m_manager)
{
}

CGETool::~CGETool() = default;

// Sizes all text tables together, so one language index is valid in each of them, and clears their
// content. There is at least one slot, even without a language list.
void CGETool::AllocateLanguages()
{
    const CLQLanguageInfo& languages = LQF_GetLanguageInfo();
    const int count = languages.GetLanguageInfoCount();
    m_languageCount = count > 0 ? count : 1;
    m_nameSet.assign(m_languageCount, 0);
    m_descriptionSet.assign(m_languageCount, 0);
    m_names.assign(m_languageCount, CString());
    m_descriptions.assign(m_languageCount, CString());
    m_nameKeys.assign(m_languageCount, CString());
    m_descriptionKeys.assign(m_languageCount, CString());
    for (int i = 0; i < m_languageCount; ++i) {
        const CString name = count > 0 ? languages.GetItem(i).GetName() : CString(kBuiltInLanguage);
        // These keys are part of the stored form, including the space that the name key has and
        // the description key lacks: for ENG they are "Name ENG" and "DescriptionENG".
        m_nameKeys[i] = "Name " + name;
        m_descriptionKeys[i] = "Description" + name;
    }
}

void CGETool::Initialize()
{
    m_type = GETOOL_NONE;
    m_toolId = CLQGUID(1);
    m_index = kNoIndex;
    m_manager = nullptr;
    m_large.RemoveAll();
    m_small.RemoveAll();
    m_alpha.RemoveAll();
    AllocateLanguages();
    // A list without the current language keeps the first slot current.
    m_currentLanguage = 0;
    const CLQLanguageInfo& languages = LQF_GetLanguageInfo();
    const UINT current = LQF_GetGlobalAppInfo().GetCurrentLanguage();
    for (int i = 0; i < languages.GetLanguageInfoCount(); ++i)
        if (languages.GetItem(i).GetID() == current) {
            m_currentLanguage = i;
            break;
        }
}

// Leaves m_languageCount and m_currentLanguage alone; Read depends on this to keep the language.
// The text tables must be refilled before texts can be set again.
void CGETool::RemoveAll()
{
    m_type = GETOOL_NONE;
    m_toolId = CLQGUID();
    m_index = kNoIndex;
    m_nameSet.clear();
    m_descriptionSet.clear();
    m_names.clear();
    m_descriptions.clear();
    m_nameKeys.clear();
    m_descriptionKeys.clear();
    m_large.RemoveAll();
    m_small.RemoveAll();
    m_alpha.RemoveAll();
    m_manager = nullptr;
}

CGETool& CGETool::operator=(const CGETool& other)
{
    // Without this test RemoveAll would clear the source before it is copied.
    if (this == &other)
        return *this;
    RemoveAll();
    m_type = other.m_type;
    m_toolId = other.m_toolId;
    m_index = other.m_index;
    m_languageCount = other.m_languageCount;
    m_currentLanguage = other.m_currentLanguage;
    m_nameSet = other.m_nameSet;
    m_descriptionSet = other.m_descriptionSet;
    m_names = other.m_names;
    m_descriptions = other.m_descriptions;
    m_nameKeys = other.m_nameKeys;
    m_descriptionKeys = other.m_descriptionKeys;
    m_large = other.m_large;
    m_small = other.m_small;
    m_alpha = other.m_alpha;
    m_manager = other.m_manager;
    return *this;
}

// The caller owns the copy, which keeps the identifier and the manager of the original.
CGETool* CGETool::GetClone() const { return new CGETool(*this); }

// Texts and pictures are looked up by identifier, so both are loaded again. Where the mapper gives
// no resource number, the old ones stay.
void CGETool::SetToolID(const CLQGUID& id)
{
    m_toolId = id;
    LoadString();
    LoadBitmap();
}

// Counts the index from the start of the manager's range: with a range from 1000, index 3 gives
// 1003. Without a manager the bare index is returned.
unsigned int CGETool::GetCmdID() const
{
    return m_manager ? m_manager->GetCmdIDRange().first + m_index : m_index;
}

// Reverse of GetCmdID: 1003 in a range from 1000 gives index 3. Without a manager, or outside its
// range, the index stays as it was.
void CGETool::SetCmdID(unsigned int id)
{
    if (!m_manager || !m_manager->IsCmdIDInRange(id))
        return;
    m_index = id - m_manager->GetCmdIDRange().first;
}

// --- texts ---------------------------------------------------------------------------------------------

CString CGETool::GetName() const
{
    return m_currentLanguage < static_cast<int>(m_names.size()) ? m_names[m_currentLanguage] : CString();
}

// Changes the current language alone and marks its slot, which makes Write store the text.
void CGETool::SetName(const CString& name)
{
    if (m_currentLanguage >= static_cast<int>(m_names.size()))
        return;
    m_names[m_currentLanguage] = name;
    m_nameSet[m_currentLanguage] = 1;
}

// Copies one string per language slot, so the caller's array must have room for all of them.
void CGETool::GetName(CString* names) const
{
    if (!names)
        return;
    for (std::size_t i = 0; i < m_names.size(); ++i)
        names[i] = m_names[i];
}

// Expects one string per language slot, in slot order.
void CGETool::SetName(const CString* names)
{
    if (!names)
        return;
    for (std::size_t i = 0; i < m_names.size(); ++i)
        m_names[i] = names[i];
}

CString CGETool::GetDescription() const
{
    return m_currentLanguage < static_cast<int>(m_descriptions.size()) ? m_descriptions[m_currentLanguage]
                                                                       : CString();
}

void CGETool::SetDescription(const CString& text)
{
    if (m_currentLanguage >= static_cast<int>(m_descriptions.size()))
        return;
    m_descriptions[m_currentLanguage] = text;
    m_descriptionSet[m_currentLanguage] = 1;
}

CString CGETool::GetNameKey(int language) const
{
    return language >= 0 && language < static_cast<int>(m_nameKeys.size()) ? m_nameKeys[language] : CString();
}

CString CGETool::GetDescriptionKey(int language) const
{
    return language >= 0 && language < static_cast<int>(m_descriptionKeys.size())
               ? m_descriptionKeys[language]
               : CString();
}

// The mark says that a text was assigned, not that it has content: LoadName sets it even when the
// loaded string is empty.
bool CGETool::IsNameSet(int language) const
{
    return language >= 0 && language < static_cast<int>(m_nameSet.size()) && m_nameSet[language];
}

bool CGETool::IsDescriptionSet(int language) const
{
    return language >= 0 && language < static_cast<int>(m_descriptionSet.size()) &&
           m_descriptionSet[language];
}

namespace {

// The string table has no texts for the template tools: they are named by their shape.
CString nameText(UINT id, const CLQGUID& kind, GEToolType type)
{
    CString name = GELoadString(id);
    if (name.IsEmpty() && type == GETOOL_TEMPLATE)
        name = GELoadString(CGEMapper::GetPrimitiveNameID(kind));
    return name;
}

} // namespace

// The description follows the name in the string table: a name at 500 has its description at 501.
// Without a resource number or a language slot the texts stay untouched and the result is 0.
int CGETool::LoadString()
{
    const UINT id = CGEMapper::GetStringID(m_toolId, m_type);
    if (id == 0 || m_currentLanguage >= static_cast<int>(m_names.size()))
        return 0;
    SetName(nameText(id, m_toolId, m_type));
    SetDescription(GELoadString(id + 1));
    return 1;
}

int CGETool::LoadName()
{
    const UINT id = CGEMapper::GetStringID(m_toolId, m_type);
    if (id == 0 || m_currentLanguage >= static_cast<int>(m_names.size()))
        return 0;
    SetName(nameText(id, m_toolId, m_type));
    return 1;
}

// Takes the name by GetPrimitiveNameID, which depends on the identifier and not on the type. Read
// uses it for measure programs.
int CGETool::LoadPrimitiveName()
{
    const UINT id = CGEMapper::GetPrimitiveNameID(m_toolId);
    if (id == 0 || m_currentLanguage >= static_cast<int>(m_names.size()))
        return 0;
    SetName(GELoadString(id));
    return 1;
}

int CGETool::LoadDescription()
{
    const UINT id = CGEMapper::GetStringID(m_toolId, m_type);
    // The highest value is excluded because id + 1 would wrap around to 0.
    if (id == 0 || id == 0xFFFFFFFFu || m_currentLanguage >= static_cast<int>(m_descriptions.size()))
        return 0;
    SetDescription(GELoadString(id + 1));
    return 1;
}

// --- bitmaps -------------------------------------------------------------------------------------------

int CGETool::LoadBitmapInto(CGEBitmapData& data, UINT id)
{
    // The resource module is searched before the engine, so its picture wins when both have the
    // number. A picture that is found but cannot be decoded ends the search with 0.
    for (HMODULE module : {GEGetResourceModule(), GEGetEngineModule()}) {
        HRSRC resource = FindResource(module, MAKEINTRESOURCE(id), MAKEINTRESOURCE(RT_BITMAP));
        if (resource) {
            // Decoded into a local object, so that data keeps its old picture on failure.
            CGEBitmapData loaded;
            if (!loaded.SetBitmapBytes(LockResource(resource), SizeofResource(module, resource)))
                return 0;
            data = loaded;
            return 1;
        }
    }
    return 0;
}

// The pictures are numbered in a row: with the large one at 200, the small one is 201 and the
// alpha one 202.
int CGETool::LoadBitmap()
{
    const UINT id = CGEMapper::GetBitmapID(m_toolId, m_type);
    if (id == 0)
        return 0;
    CGEBitmapData large;
    CGEBitmapData small;
    // Both are loaded before either is assigned, so a failure leaves the old pair complete.
    if (!LoadBitmapInto(large, id) || !LoadBitmapInto(small, id + 1))
        return 0;
    m_large = large;
    m_small = small;
    // Large and small are already replaced here, so for these types a result of 0 can also mean
    // that just the alpha picture failed.
    if (hasAlpha(m_type))
        return LoadBitmapInto(m_alpha, id + 2);
    return 1;
}

// Leaves the current picture in place when no usable resource is found. ReadBitmaps calls this and
// its two siblings for single pictures that the archive could not supply.
int CGETool::LoadLargeBitmap()
{
    if (const UINT id = CGEMapper::GetBitmapID(m_toolId, m_type))
        LoadBitmapInto(m_large, id);
    return 0;
}

int CGETool::LoadSmallBitmap()
{
    if (const UINT id = CGEMapper::GetBitmapID(m_toolId, m_type))
        LoadBitmapInto(m_small, id + 1);
    return 0;
}

int CGETool::LoadAlphaBitmap()
{
    if (const UINT id = CGEMapper::GetBitmapID(m_toolId, m_type))
        LoadBitmapInto(m_alpha, id + 2);
    return 0;
}

HBITMAP CGETool::GetBitmap(int large) const { return (large ? m_large : m_small).GetBitmap(); }

// Goes through a local copy, so a bitmap that cannot be taken over leaves the current picture in
// place.
void CGETool::SetBitmap(HBITMAP bitmap, int large)
{
    CGEBitmapData copy;
    if (copy.SetBitmap(bitmap))
        (large ? m_large : m_small) = copy;
}

HBITMAP CGETool::GetAlphaBitmap() const { return m_alpha.GetBitmap(); }

void CGETool::SetAlphaBitmap(HBITMAP bitmap)
{
    CGEBitmapData copy;
    if (copy.SetBitmap(bitmap))
        m_alpha = copy;
}

// Small is 0 and large is 1, matching the flag of GetBitmap; other values give the alpha picture.
// The arrays in Write and ReadBitmaps are ordered differently, with large first.
const CGEBitmapData& CGETool::GetBitmapData(int which) const
{
    return which == 0 ? m_small : which == 1 ? m_large : m_alpha;
}

// Clears the caller's variable too, so a second call with it does nothing.
void CGETool::RemoveBitmap(HBITMAP& bitmap)
{
    if (bitmap)
        DeleteObject(bitmap);
    bitmap = nullptr;
}

void CGETool::AddToImageList(CImageList& list, int large) const
{
    HBITMAP handle = GetBitmap(large);
    if (!handle)
        return;
    CBitmap bitmap;
    // The CBitmap owns the handle from here and deletes it at the end of the scope; the image list
    // keeps its own copy of the pixels.
    bitmap.Attach(handle);
    list.Add(&bitmap, kMaskColor);
}

// Builds a list for this tool's picture alone and discards what the list held before.
int CGETool::GetImageList(CImageList& list, int large) const
{
    list.DeleteImageList();
    const int side = large ? 32 : 16;
    list.Create(side, side, kColor24 | ILC_MASK, 0, 1);
    AddToImageList(list, large);
    return 1;
}

// --- stored form ---------------------------------------------------------------------------------------

int CGETool::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Tool Type", static_cast<int>(m_type));
    WriteArchiveAttribute(element, "Tool ID", m_toolId);
    WriteArchiveAttribute(element, "ID", m_index);
    // For the other types the three values above are enough, as their texts and pictures are not
    // stored.
    if (!storesRecord(m_type))
        return 1;
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        // Unmarked slots are left out, so Read can tell a language without a text from one whose
        // text is empty.
        if (m_nameSet[i])
            WriteArchiveAttribute(element, m_nameKeys[i], m_names[i]);
        if (m_descriptionSet[i])
            WriteArchiveAttribute(element, m_descriptionKeys[i], m_descriptions[i]);
    }
    const CGEBitmapData* bitmaps[] = {&m_large, &m_small, &m_alpha};
    const BitmapKeys* keys[] = {&kLargeKeys, &kSmallKeys, &kAlphaKeys};
    for (int i = 0; i < 3; ++i) {
        const std::vector<BYTE> header = CGEBitmapData::PackHeader(bitmaps[i]->GetHeader());
        element->AddAttribute(CLQDataCell(header.data(), static_cast<int>(header.size())), keys[i]->header);
    }
    for (int i = 0; i < 3; ++i)
        WriteArchiveAttribute(element, keys[i]->size, static_cast<unsigned long>(bitmaps[i]->GetByteCount()));
    // Alpha bits are stored for these two types. For the others the alpha header and size are
    // written without bits, and ReadBitmaps takes that picture from the resources.
    const int withBits = m_type == GETOOL_CONSTRUCT || m_type == GETOOL_RELATION ? 3 : 2;
    for (int i = 0; i < withBits; ++i) {
        // An empty picture still stores its (empty) raw value.
        static const BYTE none = 0;
        const std::vector<BYTE>& bits = bitmaps[i]->GetBits();
        element->AddAttribute(CLQDataCell(bits.empty() ? &none : bits.data(), static_cast<int>(bits.size())),
                              keys[i]->bits);
    }
    return 1;
}

// Decides for each picture separately, so one unusable entry does not cost the others that the
// archive holds.
void CGETool::ReadBitmaps(CLQArchiveElement* element)
{
    CGEBitmapData* bitmaps[] = {&m_large, &m_small, &m_alpha};
    const BitmapKeys* keys[] = {&kLargeKeys, &kSmallKeys, &kAlphaKeys};
    const bool withAlphaBits = m_type == GETOOL_CONSTRUCT || m_type == GETOOL_RELATION;
    for (int i = 0; i < 3; ++i) {
        bool headerPresent = false;
        bool bitsPresent = false;
        const std::vector<BYTE> headerBytes = rawBytes(element, keys[i]->header, headerPresent);
        std::vector<BYTE> bits;
        // For types without stored alpha bits bitsPresent stays false, which leads to
        // LoadAlphaBitmap below.
        if (i < 2 || withAlphaBits)
            bits = rawBytes(element, keys[i]->bits, bitsPresent);
        BITMAP header{};
        // A header that disagrees with its bytes is not trusted: the picture comes from the resources.
        if (!headerPresent || !bitsPresent ||
            !CGEBitmapData::UnpackHeader(headerBytes.data(), headerBytes.size(), header) ||
            !bitmaps[i]->SetStored(header, std::move(bits))) {
            if (i == 0)
                LoadLargeBitmap();
            else if (i == 1)
                LoadSmallBitmap();
            else
                LoadAlphaBitmap();
        }
    }
}

// Replaces the whole tool, including the manager link, which is null afterwards. The result is 0
// for a null element alone; missing attributes leave the values set by RemoveAll.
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

    // The slots of the languages this tool was made with; the current one is not looked up again.
    const int current = m_currentLanguage;
    AllocateLanguages();
    // The language list may have become shorter: slot 2 falls back to slot 0 when there are now 2
    // slots.
    m_currentLanguage = current < m_languageCount ? current : 0;

    // Outside the known types there is nothing to look up; the tool keeps empty texts and
    // pictures, and the read still counts as done.
    if (m_type < GETOOL_INPUT || m_type > GETOOL_TEMPLATE)
        return 1;
    if (!storesRecord(m_type)) {
        LoadString();
        LoadBitmap();
        return 1;
    }
    // The results mark which languages the element held; the steps below fill the current one if
    // it was absent.
    for (int i = 0; i < m_languageCount; ++i) {
        m_nameSet[i] = ReadArchiveAttribute(element, m_nameKeys[i], m_names[i]);
        m_descriptionSet[i] = ReadArchiveAttribute(element, m_descriptionKeys[i], m_descriptions[i]);
    }
    const int c = m_currentLanguage;
    // For the current language a resource text is tried first, then the first other language that
    // was stored. If slot 1 is current, just slot 0 was stored and the resource text is empty,
    // slot 1 takes the name of slot 0.
    if (!m_nameSet[c]) {
        const int loaded = m_type == GETOOL_MEASURE_PROGRAM ? LoadPrimitiveName() : LoadName();
        if (!loaded || m_names[c].IsEmpty()) {
            for (int i = 0; i < m_languageCount; ++i)
                if (m_nameSet[i] && i != c) {
                    m_names[c] = m_names[i];
                    // Marked as set, so the next Write stores the borrowed name under the key of
                    // the current language.
                    m_nameSet[c] = 1;
                    break;
                }
        }
    }
    // Same order as for the name: the resource first, then another stored language.
    if (!m_descriptionSet[c]) {
        if (!LoadDescription() || m_descriptions[c].IsEmpty()) {
            for (int i = 0; i < m_languageCount; ++i)
                if (m_descriptionSet[i] && i != c) {
                    m_descriptions[c] = m_descriptions[i];
                    m_descriptionSet[c] = 1;
                    break;
                }
        }
    }
    // Needs the type and identifier read above, both to decide about the alpha bits and to find
    // the resources for missing pictures.
    ReadBitmaps(element);
    return 1;
}
