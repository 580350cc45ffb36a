#include <wzkit/WzProcessors.h>
