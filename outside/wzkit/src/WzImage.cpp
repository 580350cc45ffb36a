#include <wzkit/WzImage.h>
