#include "CLQImageArray.h"

#include "CLQImage.h"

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
