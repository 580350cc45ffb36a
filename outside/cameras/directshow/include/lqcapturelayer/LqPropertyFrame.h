#pragma once
// The property frame of a capture device: Qt pages over its stream formats, its controls and its video
// inputs, shown modally at 30, 30 of the owner without a caption. Controls and inputs act at once; a
// format chosen on the format page is set when the frame closes with OK (the caller has disconnected the
// pin). Tests answer the frame through the hook instead of a person.

#include <lqcapturelayer/lqcapturelayer_export.h>

#include <functional>

class LqCaptureDevice;
class QDialog;
class QWidget;

enum class LqPropertyPages
{
    Format,
    Controls,
    Crossbar,
};

// False, nothing shown, when the device has no page of that kind.
LQCAPTURELAYER_EXPORT bool LqHasPropertyPages(LqCaptureDevice& device, LqPropertyPages pages);
// The frame's result (1 OK, 0 Cancel); -1 when there is no page to show.
LQCAPTURELAYER_EXPORT int LqShowPropertyFrame(QWidget* owner, LqCaptureDevice& device, LqPropertyPages pages);

// Runs in place of the modal loop: gets the frame (its pages are built), returns its result.
using LqPropertyFrameHook = std::function<int(QDialog& frame)>;
LQCAPTURELAYER_EXPORT LqPropertyFrameHook LqSetPropertyFrameHook(LqPropertyFrameHook hook);
