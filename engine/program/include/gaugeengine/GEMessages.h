#pragma once
// The window messages the engine sends to the main program. Unless noted they go to the receiver window
// a manager was given, synchronously (SendMessage); a pointer in wParam belongs to the sender and lives
// only during the call, and no sender looks at the result.

#include <win32/Types.h>

// wParam the input action (CGEActionInput*): the receiver sets up the recorded input.
constexpr UINT GEMSG_INPUT_ACTION = 2135;
// wParam 1: a built-in measure program finished; wParam 0: a measure of a part program completed.
constexpr UINT GEMSG_BUILTIN_MEASURE_DONE = 2136;
// The current measure failed to calculate and was reset.
constexpr UINT GEMSG_CALCULATE_FAILED = 2137;
// A measure action armed its measure; the program waits for device points.
constexpr UINT GEMSG_MEASURE_ACTION = 2138;
// A program was made active and started.
constexpr UINT GEMSG_ACTIVE_PROGRAM_CHANGED = 2139;
// wParam 1: a measure program that is not built in finished.
constexpr UINT GEMSG_USER_MEASURE_DONE = 2140;
// wParam 1: a measure completed and the program moved on without finishing.
constexpr UINT GEMSG_MEASURE_STEP_DONE = 2141;
// Device points of the current measure changed (also while a cross-hair input still collects).
constexpr UINT GEMSG_DEVICE_POINTS_CHANGED = 2142;
// Sent by the angle property page to its notify window when applied with other settings.
constexpr UINT GEMSG_ANGLE_PROPERTY_CHANGED = 2144;
// A part program became the held part program.
constexpr UINT GEMSG_PART_PROGRAM_SET = 2148;
// The held part program had finished and is being replaced (sent before GEMSG_PART_PROGRAM_SET).
constexpr UINT GEMSG_PART_PROGRAM_FINISHED = 2149;
// wParam the new measure (CGEMeasureBase*), once per measure a replayed construct or relation created.
constexpr UINT GEMSG_REPLAY_MEASURE_CREATED = 2150;
// A replayed align step created a coordinate system and made it active.
constexpr UINT GEMSG_ALIGN_CREATED = 2151;
// The shown tools of a tool manager were set.
constexpr UINT GEMSG_INPUT_TOOLS_CHANGED = 2155;
constexpr UINT GEMSG_ALIGN_TOOLS_CHANGED = 2156;
constexpr UINT GEMSG_CONSTRUCT_TOOLS_CHANGED = 2157;
constexpr UINT GEMSG_RELATION_TOOLS_CHANGED = 2158;
constexpr UINT GEMSG_PARTPROGRAM_TOOLS_CHANGED = 2159;
// A part program was added with AddNewProgram.
constexpr UINT GEMSG_PARTPROGRAMS_CHANGED = 2160;
constexpr UINT GEMSG_MEASUREPROGRAM_TOOLS_CHANGED = 2161;
// A measure program was added with AddNewProgram.
constexpr UINT GEMSG_MEASUREPROGRAMS_CHANGED = 2162;
constexpr UINT GEMSG_TEMPLATEPROGRAM_TOOLS_CHANGED = 2163;
// A template program was added with AddNewProgram.
constexpr UINT GEMSG_TEMPLATEPROGRAMS_CHANGED = 2164;
// wParam a CLQGUIDArray of measure ids: a replayed delete step; the receiver deletes them.
constexpr UINT GEMSG_DELETE_OBJECTS = 2174;
// Posted by the property pages to their owner when a setting changed.
constexpr UINT GEMSG_SPOT_EDGE_PROPERTY_CHANGED = 2184;
constexpr UINT GEMSG_LINE_PROPERTY_CHANGED = 2185;
constexpr UINT GEMSG_FONT_PROPERTY_CHANGED = 2186;
constexpr UINT GEMSG_MEASURE_PROPERTY_CHANGED = 2187;
// wParam the action (CLQAction*) the engine does not carry out itself; the list does not advance.
constexpr UINT GEMSG_HOST_ACTION = 4025;
// Sent to the application's main window: wParam the command id of the picked on-image menu entry.
constexpr UINT GEMSG_INPUT_MENU = 27025;
// Sent to the application's main window: an input was placed or moved while a measure program runs
// automatically.
constexpr UINT GEMSG_INPUT_PLACED = 27026;
