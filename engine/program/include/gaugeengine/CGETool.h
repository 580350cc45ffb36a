#pragma once
// One command of a tool palette: its kind (tool id), tool type, command index, a name and a description
// per display language, and three pictures (large 32 x 32, small 16 x 16, alpha 16 x 16 for align,
// construct and relation tools). Objects made with a tool keep their own copy (GetClone) and store it as
// a child of their element, so the stored form below is inside every part-program file:
//   "Tool Type" int, "Tool ID" GUID, "ID" unsigned int (the index, 4294967295 for none); for tool types
//   3 to 7 also "Name <language>" / "Description<language>" texts of the languages whose text is set, the
//   24-byte headers "Large/Small/Alpha Bitmap BM", the byte counts "Large/Small/Alpha Bitmap Size"
//   (unsigned long) and the raw bits "Large Bitmap", "Small Bitmap" and (types 3 and 4) "Alpha Bitmap".
// Input and align tools always take texts and pictures from the engine's resources.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEBitmapData.h>
#include <gaugeengine/GEToolType.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <vector>

class CGEToolManager;
class CImageList;
class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGETool
{
public:
    static constexpr unsigned int kNoIndex = 0xFFFFFFFFu;

    // An empty tool: type 0, a newly generated tool id, index kNoIndex, no manager, no texts or bitmaps.
    CGETool();
    // A built-in tool: texts and pictures from the resources; the manager is set last.
    CGETool(unsigned int index, const CLQGUID& id, CGEToolManager* manager, GEToolType type);
    CGETool(const CGETool& other);
    virtual ~CGETool();

    // Type 0, nil id, index kNoIndex, no texts, bitmaps or manager; the language slots stay.
    virtual void RemoveAll();
    virtual void Initialize();
    // From the resources of the current display language; see the .cpp for the answers.
    virtual int LoadName();
    virtual int LoadPrimitiveName();
    virtual int LoadDescription();
    virtual int LoadString();
    virtual int LoadLargeBitmap();
    virtual int LoadSmallBitmap();
    virtual int LoadAlphaBitmap();
    virtual int LoadBitmap();
    // Copies everything, the bitmaps deeply, and the manager pointer.
    virtual CGETool& operator=(const CGETool& other);
    // A new tool the caller owns.
    virtual CGETool* GetClone() const;
    // 1, or 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

    GEToolType GetToolType() const { return m_type; }
    void SetToolType(GEToolType type) { m_type = type; }
    const CLQGUID& GetToolID() const { return m_toolId; }
    // Loads texts and pictures of the new id again.
    void SetToolID(const CLQGUID& id);

    // The window command identifier: index + first value of the manager's range (the index itself
    // without a manager).
    unsigned int GetCmdID() const;
    // For an identifier inside the manager's range the index becomes id - first; any other id changes
    // nothing.
    void SetCmdID(unsigned int id);
    CGEToolManager* GetToolManager() const { return m_manager; }
    void SetToolManager(CGEToolManager* manager) { m_manager = manager; }

    CString GetName() const;
    void SetName(const CString& name);
    // All languages at once: arrays of GetLanguageCount() entries; setting leaves the flags as they are.
    void GetName(CString* names) const;
    void SetName(const CString* names);
    CString GetDescription() const;
    void SetDescription(const CString& text);
    int GetLanguageCount() const { return m_languageCount; }
    int GetCurrentLanguage() const { return m_currentLanguage; }
    // The storage keys of a language slot ("Name ENG", "DescriptionENG").
    CString GetNameKey(int language) const;
    CString GetDescriptionKey(int language) const;
    bool IsNameSet(int language) const;
    bool IsDescriptionSet(int language) const;

    // New handles the caller deletes; null when none is held.
    HBITMAP GetBitmap(int large) const;
    // A copy into the large (nonzero) or small bitmap; a null handle changes nothing.
    void SetBitmap(HBITMAP bitmap, int large);
    HBITMAP GetAlphaBitmap() const;
    void SetAlphaBitmap(HBITMAP bitmap);
    const CGEBitmapData& GetBitmapData(int which) const;
    // Replaces the list by 32 x 32 (large) or 16 x 16 images of this tool, light green transparent; 1.
    int GetImageList(CImageList& list, int large) const;
    // Adds this tool's picture to a list made by GetImageList.
    void AddToImageList(CImageList& list, int large) const;

    // The raw index, kNoIndex when not assigned.
    unsigned int GetID() const { return m_index; }
    void SetID(unsigned int index) { m_index = index; }

protected:
    static void RemoveBitmap(HBITMAP& bitmap);

private:
    void AllocateLanguages();
    int LoadBitmapInto(CGEBitmapData& data, UINT id);
    void ReadBitmaps(CLQArchiveElement* element);

    GEToolType m_type = GETOOL_NONE;
    CLQGUID m_toolId;
    unsigned int m_index = kNoIndex;
    int m_languageCount = 0;
    int m_currentLanguage = 0;
    std::vector<int> m_nameSet;
    std::vector<int> m_descriptionSet;
    std::vector<CString> m_names;
    std::vector<CString> m_descriptions;
    std::vector<CString> m_nameKeys;
    std::vector<CString> m_descriptionKeys;
    CGEBitmapData m_large;
    CGEBitmapData m_small;
    CGEBitmapData m_alpha;
    CGEToolManager* m_manager = nullptr;
};
