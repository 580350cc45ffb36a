#pragma once
// The image-processing library's facade; its panes are made directly by the main program.

#include <lquimanager/lquimanager_export.h>

class LQUIMANAGER_EXPORT CLQIPUI
{
};

LQUIMANAGER_EXPORT CLQIPUI& GetLQIPUI();
