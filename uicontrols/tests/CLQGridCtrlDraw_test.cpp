#include <lquiex/CLQGridCtrl.h>
