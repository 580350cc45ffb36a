#pragma once
// The main program's own window messages and the partner program's registered ones.

#include <win32/Types.h>

// The diagram pane made constructions (wParam CLQGUIDArray* of the step's ids, lParam CGEMeasurePtrArray*).
constexpr UINT GVLMSG_USER_CONSTRUCTS_CREATED = 2145;
constexpr UINT GVLMSG_USER_RELATIONS_CREATED = 2146;
// The diagram pane made a coordinate system (wParam CLQGUIDArray*).
constexpr UINT GVLMSG_USER_ALIGN_CREATED = 2147;
// Results were deleted (wParam CLQGUIDArray* of measure ids) or all cleared (null).
constexpr UINT GVLMSG_RESULTS_DELETED = 2175;
// The stage property pages changed the setup (wParam change flags).
constexpr UINT LQMSG_STAGE_SETUP_CHANGED = 16026;
constexpr UINT GVLMSG_REFRESH_DIAGRAM = 25029;
constexpr UINT GVLMSG_REFRESH_DRO = 25030;
// The foot switch or the pedal: take the active input's point.
constexpr UINT GVLMSG_TAKE_POINT = 25033;

// The partner program's messages, registered by name before any window exists.
constexpr char kGVLStorageQuitMessageName[] = "Tolvan Storage Quit";
constexpr char kGVLSendToPartnerMessageName[] = "Tolvan Send to Gavrel";
constexpr char kGVLPropertyCheckMessageName[] = "Tolvan Property Check";
// Their numbers in this process.
UINT GVLGetStorageQuitMessage();
UINT GVLGetSendToPartnerMessage();
UINT GVLGetPropertyCheckMessage();
