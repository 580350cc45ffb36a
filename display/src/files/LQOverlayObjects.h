#pragma once
// What the manager's overlay files and its paste share.

#include <cstddef>

class CLQGraphicObjectBase;

// The largest private clipboard payload a paste reads, and a copy writes.
constexpr std::size_t LQ_OVERLAY_MAX_PAYLOAD = std::size_t(256) << 20;

// Whether a new object accepts its creation (or is external-delete); otherwise it is destroyed.
int LQF_KeepCreated(CLQGraphicObjectBase* object);
