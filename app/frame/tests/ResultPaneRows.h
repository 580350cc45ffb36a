#pragma once
// Result rows for the frame tests, kept apart from the frame's headers (the report control's headers
// and the frame's own do not mix in one file).

#include <vector>

class CGVLResultWnd;
class CWnd;

// Creates the pane under `parent` with the Icon and Align columns and one column per caption (item
// index = position), then rows of texts "<row>/<column>". FALSE when the pane cannot be made.
bool FillResultPane(CGVLResultWnd& pane, CWnd* parent, const std::vector<const char*>& captions, int rows);
// Hides the pane's column at that position.
void HideResultColumn(CGVLResultWnd& pane, int position);
