/*
 * Provides one shared CLQIPUI, constructed on the first call.
 */
#include <lquimanager/CLQIPUI.h>

CLQIPUI& GetLQIPUI()
{
    static CLQIPUI ui;
    return ui;
}
