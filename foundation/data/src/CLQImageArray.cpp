#include <lqdata/CLQImageArray.h>

#include <lqdata/CLQImage.h>

void CLQImageArray::DeleteAll()
{
    for (CLQImage* image : *this) {
        if (image) {
            image->Remove();
            delete image;
        }
    }
    RemoveAll();
    FreeExtra();
}
