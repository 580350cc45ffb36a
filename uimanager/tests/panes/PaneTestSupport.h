#pragma once
// What the pane tests share: a window that collects the messages posted to it, and the steps a user
// takes on a pane's controls.

#include <mfcwnd/CDialog.h>
#include <mfcwnd/CWnd.h>

#include <functional>
#include <vector>

class CLQPreferencePage;

namespace panetest {

struct Posted
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Posted&) const = default;
};

// Makes the test application before any window of the class that derives from it.
struct AppFirst
{
    AppFirst();
};

// Collects the pane messages (23000 to 23099) that reach it.
class MessageLog : private AppFirst, public CWnd
{
public:
    MessageLog();
    ~MessageLog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Delivers what is queued, then hands over and forgets what arrived.
    std::vector<Posted> Take();

    std::vector<Posted> posted;
    // Runs for each message as it arrives (the handler of the main program).
    std::function<void(const Posted&)> onMessage;
};

// Runs the posted events.
void Pump();
// As a user's click on the title of a check-box group.
void ClickGroup(CDialog* dialog, UINT id);
// WM_COMMAND from the control, as its notification.
void Notify(CDialog* dialog, UINT id, UINT code);
// A page created alone (not embedded) from its template, shown.
void CreateAlone(CLQPreferencePage& page);

} // namespace panetest

namespace panetest {
// The check state of a button of the dialog, -1 when it has none of that id.
int IsChecked(CDialog* dialog, UINT id);
} // namespace panetest
