#include <quendalpanes/CGVLPaneLinks.h>

namespace {
struct Links
{
    CGVLPaneHooks hooks;
    CGVLMeasureWnd* measure = nullptr;
    CGVLPartProgramWnd* partProgram = nullptr;
};

Links& links()
{
    static Links l;
    return l;
}

template <typename... Args> void call(const std::function<void(Args...)>& f, Args... args)
{
    if (f)
        f(args...);
}
} // namespace

void CGVLPaneLinks::SetHooks(CGVLPaneHooks hooks) { links().hooks = std::move(hooks); }
CGVLPaneHooks& CGVLPaneLinks::Hooks() { return links().hooks; }

void CGVLPaneLinks::InputToolArmed(const CLQGUID& toolId)
{
    call<const CLQGUID&>(Hooks().inputToolArmed, toolId);
}
void CGVLPaneLinks::ShowPane(UINT paneId) { call<UINT>(Hooks().showPane, paneId); }
void CGVLPaneLinks::ClosePartProgramStatus() { call(Hooks().closePartProgramStatus); }
void CGVLPaneLinks::RepaintDiagram() { call(Hooks().repaintDiagram); }
void CGVLPaneLinks::ClearResults() { call(Hooks().clearResults); }
void CGVLPaneLinks::PlayConfirmSound() { call(Hooks().playConfirmSound); }

CGVLMeasureWnd* CGVLPaneLinks::GetMeasurePane() { return links().measure; }
CGVLPartProgramWnd* CGVLPaneLinks::GetPartProgramPane() { return links().partProgram; }
void CGVLPaneLinks::Register(CGVLMeasureWnd* pane) { links().measure = pane; }
void CGVLPaneLinks::Register(CGVLPartProgramWnd* pane) { links().partProgram = pane; }

void CGVLPaneLinks::Unregister(const void* pane)
{
    if (links().measure == pane)
        links().measure = nullptr;
    if (links().partProgram == pane)
        links().partProgram = nullptr;
}
