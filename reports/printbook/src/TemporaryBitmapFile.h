#pragma once
// "temp.bmp" for the workbook: written into a folder of its own under the system's temporary folder,
// readable by the user alone (0700), and removed with the folder when the object goes.

#include <string>

class TemporaryBitmapFile
{
public:
    TemporaryBitmapFile() = default;
    ~TemporaryBitmapFile();
    TemporaryBitmapFile(const TemporaryBitmapFile&) = delete;
    TemporaryBitmapFile& operator=(const TemporaryBitmapFile&) = delete;

    // Writes the bitmap (rows bottom-up as they lie in memory, each ((w x bits + 31) / 32) x 4 bytes);
    // the file's path, empty when the bitmap does not match or the file cannot be made. A second call
    // replaces the first file.
    std::string Write(int width, int height, int bitsPerPixel, int rowBytes, const void* pixels);
    const std::string& Path() const { return m_path; }
    // Removes the file and its folder now.
    void Remove();

private:
    std::string m_folder;
    std::string m_path;
};
