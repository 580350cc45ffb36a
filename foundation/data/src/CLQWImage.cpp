/*
 * Gives 16-bit pixel access to an image by handing each call to the shared typed helpers with WORD
 * as element type.
 */
#include <lqdata/CLQWImage.h>

#include "LQTypedImage.h"

WORD CLQWImage::GetAt(int x, int y) const { return lqdata::typedGet<WORD>(*this, x, y); }

void CLQWImage::SetAt(int x, int y, WORD value) { lqdata::typedSet<WORD>(*this, x, y, value); }

void CLQWImage::SetAll(WORD value) { lqdata::typedFill<WORD>(*this, value); }

void CLQWImage::ChangeValue(WORD oldValue, WORD newValue)
{
    lqdata::typedChange<WORD>(*this, oldValue, newValue);
}
