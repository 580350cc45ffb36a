#pragma once
// Texts, packed DIBs, blocks of registered formats and file lists on the clipboard. Every operation
// opens the clipboard without an owner and closes it again on every path. Results of GetImage,
// GetUserData and CreateDnDBuffer live in one buffer that the next such call or the destructor frees.

#include <lqbase/lqbase_export.h>

#include <gdi/Bitmap.h>
#include <mfc/CArray.h>
#include <mfc/CString.h>
#include <win32/Types.h>

#include <memory>

class LQBASE_EXPORT CLQClipboard
{
public:
    CLQClipboard();
    ~CLQClipboard();
    // One owner per result buffer.
    CLQClipboard(const CLQClipboard&) = delete;
    CLQClipboard& operator=(const CLQClipboard&) = delete;

    static int IsAvailable(UINT format);
    // 1, or 0 when the clipboard cannot be opened.
    static int Empty();
    // The format number (0xC000 on), 0 on failure.
    static WORD RegisterFormat(const char* name);

    // 1 (text empty when there is none), 0 when the clipboard cannot be opened.
    int GetText(CString& text);
    int SetText(const char* text);
    // A copy of the packed DIB (header, table or masks, pixels) as CF_DIB; 0 for a header that
    // CLQDIBHelper::PackedDibBytes refuses or when the clipboard cannot be opened.
    int SetImage(const BITMAPINFOHEADER* header);
    // The CF_DIB data, checked as a whole packed DIB; null when absent or malformed.
    BITMAPINFOHEADER* GetImage();
    int SetUserData(UINT format, const void* bytes, UINT count);
    // 1 when copied; 0 when absent, empty or the clipboard cannot be opened, and then neither
    // output is written.
    int GetUserData(UINT format, void*& data, UINT& size);

    // With move nonzero, adds "Preferred DropEffect" = DROPEFFECT_MOVE to what the clipboard holds.
    static void SetDnDMove(int move);
    static int IsDnDMove();
    // A DROPFILES block of the paths (narrow), its size rounded as ((S + 22) / 32 + 1) x 32.
    BYTE* CreateDnDBuffer(const CStringArray& paths);
    // The size of the block CreateDnDBuffer made last.
    UINT GetBufferSize() const { return m_size; }
    int PutDnDPathArray(const CStringArray& paths, int move);
    // Appends the files of the CF_HDROP list (whatever their length) and sets move; 1 when a list was read.
    int GetDnDPathArray(CStringArray& paths, int& move);

private:
    BYTE* newBuffer(UINT size);

    std::unique_ptr<BYTE[]> m_buffer;
    UINT m_size = 0;
};
