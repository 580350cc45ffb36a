#pragma once
// The three blending masks of the mosaic: 8-bit weights, 255 takes the new tile alone, 0 keeps the canvas.
// The corner mask is low along its top row and left column, the edge mask along its top row; the whole
// mask is low along all four sides.

#include <mosaicbuilder/mosaicbuilder_export.h>

#include <opencv2/core.hpp>

#include <string>

class MOSAICBUILDER_EXPORT CMosaicMasks
{
public:
    enum Kind
    {
        Corner,
        Edge,
        Whole
    };

    // Mask files accepted from the folder: 8-bit BMP up to this size on each side.
    static constexpr int kMaxMaskSide = 4096;

    // Built-in masks until loaded.
    CMosaicMasks();
    // Reads "MaskLT.msk", "MaskT.msk" and "MaskTotal.msk" from the folder (ending in "/"); a file that is
    // missing or not an acceptable 8-bit BMP gives the built-in mask of its kind.
    void Load(const std::string& folder);
    const cv::Mat& Get(Kind kind) const { return m_masks[kind]; }
    // 1 when the mask of that kind came from its file.
    int FromFile(Kind kind) const { return m_fromFile[kind]; }

    // Generated masks: corner 362 x 362, edge and whole 256 x 256.
    static cv::Mat BuiltIn(Kind kind);
    // The grey image of an 8-bit BMP file within the size limit; empty otherwise.
    static cv::Mat ReadMaskFile(const std::string& path);

private:
    cv::Mat m_masks[3];
    int m_fromFile[3] = {0, 0, 0};
};
