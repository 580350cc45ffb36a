#include <lqdata/CLQGImage.h>

#include "LQTypedImage.h"

BYTE CLQGImage::GetAt(int x, int y) const { return GetLine(y)[x]; }

void CLQGImage::SetAt(int x, int y, BYTE value) { GetLine(y)[x] = value; }

void CLQGImage::SetAll(BYTE value) { CLQImageBase::SetAll(value); }

void CLQGImage::ChangeValue(BYTE oldValue, BYTE newValue)
{
    lqdata::typedChange<BYTE>(*this, oldValue, newValue);
}
