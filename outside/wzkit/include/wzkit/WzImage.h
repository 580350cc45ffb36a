#pragma once
// Canvas, resampling, quarter turns and the block estimator of the image kit.

#include <wzkit/wzkit_export.h>

#include <opencv2/core.hpp>
