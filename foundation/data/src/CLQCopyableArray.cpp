#include <lqdata/CLQUIntArray.h>
#include <lqdata/CLQIntArray.h>
#include <lqdata/CLQFloatArray.h>
#include <lqdata/CLQDoubleArray.h>
#include <lqdata/CLQStringArray.h>
#include <lqdata/CLQCOLORREFArray.h>

// Out-of-line destructors give each array class its virtual table in this library.
CLQUIntArray::~CLQUIntArray() = default;
CLQIntArray::~CLQIntArray() = default;
CLQFloatArray::~CLQFloatArray() = default;
CLQDoubleArray::~CLQDoubleArray() = default;
CLQStringArray::~CLQStringArray() = default;
CLQCOLORREFArray::~CLQCOLORREFArray() = default;
