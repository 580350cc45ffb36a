#include "LQValueArray.h"
#include "PointArray.h"
#include "PointFArray.h"
#include "LQPointArray.h"
#include "LQPointFArray.h"
#include "LQPointDArray.h"
#include "LQPoint3Array.h"
#include "LQPoint3FArray.h"
#include "LQPoint3DArray.h"
#include "SizeArray.h"
#include "SizeFArray.h"
#include "LQSizeArray.h"
#include "LQSizeFArray.h"
#include "LQSizeDArray.h"
#include "LQSize3Array.h"
#include "LQSize3FArray.h"
#include "LQSize3DArray.h"
#include "RectArray.h"
#include "RectFArray.h"
#include "LQRectArray.h"
#include "LQRectFArray.h"
#include "LQRectDArray.h"

// Out-of-line destructors give each array class its virtual table in this library.
PointArray::~PointArray() = default;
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
