#pragma once
// Library images of focus series from OpenCV pictures (testsupport/ImageMat.h reads them back).

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <opencv2/core.hpp>

#include <cstring>
#include <memory>

namespace mergetest {

// An 8-bit picture of 1, 3 or 4 channels as an image of model 8, 106 or 155.
inline std::unique_ptr<CLQImage> ToImage(const cv::Mat& picture)
{
    const int model = picture.channels() == 1 ? LQCM_GRAY8 : picture.channels() == 3 ? LQCM_RGB8 : LQCM_RGBA8;
    auto image = std::make_unique<CLQImage>();
    image->Create(model, picture.cols, picture.rows, 1);
    for (int y = 0; y < picture.rows; ++y)
        std::memcpy(image->GetLine(y), picture.ptr(y),
                    static_cast<std::size_t>(picture.cols) * picture.elemSize());
    return image;
}

} // namespace mergetest
