#include "CLQUIntArray.h"
#include "CLQIntArray.h"
#include "CLQFloatArray.h"
#include "CLQDoubleArray.h"
#include "CLQStringArray.h"
#include "CLQCOLORREFArray.h"

// Out-of-line destructors give each array class its virtual table in this library.
CLQUIntArray::~CLQUIntArray() = default;
CLQIntArray::~CLQIntArray() = default;
CLQFloatArray::~CLQFloatArray() = default;
CLQDoubleArray::~CLQDoubleArray() = default;
CLQStringArray::~CLQStringArray() = default;
CLQCOLORREFArray::~CLQCOLORREFArray() = default;
