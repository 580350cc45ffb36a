#pragma once
// The recorded step list of the program: every finished measuring step since start-up. A step the engine
// takes also becomes a row of the history pane at once; a refused step never does.

#include <gaugeengine/CGEActionManager.h>

class IGVLHubHistoryPane;

class CGVLActionManager : public CGEActionManager
{
public:
    CGVLActionManager() = default;
    ~CGVLActionManager() override;

    // The engine's AddAction, then the history row: 1; 0 (the action freed, no row) when refused.
    int AddAction(CLQAction* action) override;

    // The pane the rows go to; null for none.
    void SetHistoryPane(IGVLHubHistoryPane* pane) { m_pHistory = pane; }
    IGVLHubHistoryPane* GetHistoryPane() const { return m_pHistory; }

private:
    IGVLHubHistoryPane* m_pHistory = nullptr;
};

// The process-wide step list; callers never free it.
CGVLActionManager& GetGVLActionManager();

// Registers the program's action creator with the framework: it makes no action of any kind, so every
// kind comes from the engine's own creator. Start-up calls it once; a second call adds nothing.
void GVLRegisterActionCreator();
