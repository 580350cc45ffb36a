#pragma once
// The program's prepared file dialogs: one codec library per kind of file (images, TIFF images, diagrams,
// DXF drawings, CSV tables), each made and configured on first use and kept until Release.

#include <lqcodec/CLQCodecLibrary.h>

#include <mfc/CString.h>

#include <memory>

class CGVLFileDialogManager
{
public:
    CGVLFileDialogManager();
    ~CGVLFileDialogManager();
    CGVLFileDialogManager(const CGVLFileDialogManager&) = delete;
    CGVLFileDialogManager& operator=(const CGVLFileDialogManager&) = delete;

    // Every image format: BMP, GIF, JPEG, PNG, TIFF and the program's own layered format (codec
    // LQCODEC_QVI, read and written by the display library).
    CLQCodecLibrary& GetImageLibrary();
    CLQCodecLibrary& GetTIFFLibrary();
    // The same two libraries as the image window and the frame commands ask for them.
    CLQCodecLibrary* GetImageCodecLibrary() { return &GetImageLibrary(); }
    CLQCodecLibrary* GetTiffCodecLibrary() { return &GetTIFFLibrary(); }
    CLQCodecLibrary& GetDiagramLibrary();
    CLQCodecLibrary& GetDXFLibrary();
    CLQCodecLibrary& GetCSVLibrary();

    // Start-up: makes every library and takes the product's registry root as the key below which the
    // dialogs keep their last folder and choices.
    void Initialize();
    void SetDialogRootKey();
    CString GetDialogRootKey() const { return m_strRootKey; }
    // Frees every library; the next getter call makes it again.
    void Release();

private:
    struct Libraries;
    std::unique_ptr<Libraries> m_libraries;
    CString m_strRootKey;
};

CGVLFileDialogManager& GetGVLFileDialogManager();
