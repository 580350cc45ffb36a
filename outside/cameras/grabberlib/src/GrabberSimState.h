#pragma once
// The process-wide camera state shared by the grabber and the scripting interface.

#include <lqgrabberlib/LqGrabberSim.h>

#include <condition_variable>
#include <mutex>

namespace grabbersim {

std::mutex& Lock();
LqGrabberSimState& State(); // under Lock()
std::condition_variable& FramesChanged();
void Log(const std::string& entry); // under Lock()

} // namespace grabbersim
