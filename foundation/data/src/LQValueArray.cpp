/*
 * Defines the destructors of the point, size and rectangle array classes, all defaulted, so
 * members and bases are destroyed in the usual way. The headers only declare them, which makes
 * this the one place that supplies them to the linker. An array class that declares its destructor
 * the same way needs its include and its line here, or programs using it fail to link.
 */
#include <lqdata/LQValueArray.h>
#include <lqdata/PointArray.h>
#include <lqdata/PointFArray.h>
#include <lqdata/LQPointArray.h>
#include <lqdata/LQPointFArray.h>
#include <lqdata/LQPointDArray.h>
#include <lqdata/LQPoint3Array.h>
#include <lqdata/LQPoint3FArray.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/SizeArray.h>
#include <lqdata/SizeFArray.h>
#include <lqdata/LQSizeArray.h>
#include <lqdata/LQSizeFArray.h>
#include <lqdata/LQSizeDArray.h>
#include <lqdata/LQSize3Array.h>
#include <lqdata/LQSize3FArray.h>
#include <lqdata/LQSize3DArray.h>
#include <lqdata/RectArray.h>
#include <lqdata/RectFArray.h>
#include <lqdata/LQRectArray.h>
#include <lqdata/LQRectFArray.h>
#include <lqdata/LQRectDArray.h>

// Out-of-line destructors give each array class its virtual table in this library.
PointArray::~PointArray() = default;
// The order of these lines has no effect.
PointFArray::~PointFArray() = default;
LQPointArray::~LQPointArray() = default;
LQPointFArray::~LQPointFArray() = default;
LQPointDArray::~LQPointDArray() = default;
LQPoint3Array::~LQPoint3Array() = default;
LQPoint3FArray::~LQPoint3FArray() = default;
LQPoint3DArray::~LQPoint3DArray() = default;
SizeArray::~SizeArray() = default;
SizeFArray::~SizeFArray() = default;
LQSizeArray::~LQSizeArray() = default;
LQSizeFArray::~LQSizeFArray() = default;
LQSizeDArray::~LQSizeDArray() = default;
LQSize3Array::~LQSize3Array() = default;
LQSize3FArray::~LQSize3FArray() = default;
LQSize3DArray::~LQSize3DArray() = default;
RectArray::~RectArray() = default;
RectFArray::~RectFArray() = default;
LQRectArray::~LQRectArray() = default;
LQRectFArray::~LQRectFArray() = default;
LQRectDArray::~LQRectDArray() = default;
