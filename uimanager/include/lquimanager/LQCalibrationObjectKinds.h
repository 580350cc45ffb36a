#pragma once
// Kind identifiers, cursors and colour of the calibration objects that the calibration wizards place on
// the image.

#include <win32/Types.h>
#include <win32/Uuid.h>

// CLQCalibrationObjectPoint {69CCA8F6-5CF0-4846-8644-FD227D027282}
inline constexpr GUID LQGUID_CALIBRATION_POINT = {
    0x69CCA8F6, 0x5CF0, 0x4846, {0x86, 0x44, 0xFD, 0x22, 0x7D, 0x02, 0x72, 0x82}};
// CLQCalibrationObjectLine {84D4237B-3960-4AF3-8D23-7F15BCC1D0DB}
inline constexpr GUID LQGUID_CALIBRATION_LINE = {
    0x84D4237B, 0x3960, 0x4AF3, {0x8D, 0x23, 0x7F, 0x15, 0xBC, 0xC1, 0xD0, 0xDB}};
// CLQCalibrationObjectLines {D894CFF5-34E7-401C-8A5C-5008FA446C62}
inline constexpr GUID LQGUID_CALIBRATION_LINES = {
    0xD894CFF5, 0x34E7, 0x401C, {0x8A, 0x5C, 0x50, 0x08, 0xFA, 0x44, 0x6C, 0x62}};
// CLQCalibrationObjectCircle {D6FFAD6C-C902-4FF3-AA9F-03B4B90015E1}
inline constexpr GUID LQGUID_CALIBRATION_CIRCLE = {
    0xD6FFAD6C, 0xC902, 0x4FF3, {0xAA, 0x9F, 0x03, 0xB4, 0xB9, 0x00, 0x15, 0xE1}};
// CLQCalibrationObjectEllipse {9D953F51-4FD5-4DE7-B488-C106DEF33E94}
inline constexpr GUID LQGUID_CALIBRATION_ELLIPSE = {
    0x9D953F51, 0x4FD5, 0x4DE7, {0xB4, 0x88, 0xC1, 0x06, 0xDE, 0xF3, 0x3E, 0x94}};
// CLQCalibrationObjectRectangle {198DD33C-95FC-4CF6-895C-ADC0F9B490D3}
inline constexpr GUID LQGUID_CALIBRATION_RECTANGLE = {
    0x198DD33C, 0x95FC, 0x4CF6, {0x89, 0x5C, 0xAD, 0xC0, 0xF9, 0xB4, 0x90, 0xD3}};
// CLQCalibrationObjectRectangles {EDBF6F6F-D417-4FA4-97E9-68513C722B5E}
inline constexpr GUID LQGUID_CALIBRATION_RECTANGLES = {
    0xEDBF6F6F, 0xD417, 0x4FA4, {0x97, 0xE9, 0x68, 0x51, 0x3C, 0x72, 0x2B, 0x5E}};
// CLQCalibrationObjectAOICircle {686405E9-9896-416E-BF3C-41153392A929}
inline constexpr GUID LQGUID_CALIBRATION_AOICIRCLE = {
    0x686405E9, 0x9896, 0x416E, {0xBF, 0x3C, 0x41, 0x15, 0x33, 0x92, 0xA9, 0x29}};

// Creation cursors, shown only while a wizard waits for an object.
constexpr UINT IDC_LQCAL_CREATE_LINE = 14180;
constexpr UINT IDC_LQCAL_CREATE_CIRCLE = 14181;
constexpr UINT IDC_LQCAL_CREATE_RECTANGLE = 14182;
constexpr UINT IDC_LQCAL_CREATE_ELLIPSE = 14183;
constexpr UINT IDC_LQCAL_CREATE_POINT = 14184;

// The line colour of the calibration shapes (light red), as a COLORREF.
constexpr COLORREF LQCAL_LIGHTRED = 0x008080FF;
// The line colour of Lines and Rectangles (blue).
constexpr COLORREF LQCAL_BLUE = 0x00FF0000;
