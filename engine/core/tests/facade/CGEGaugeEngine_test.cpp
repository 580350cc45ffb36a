/*
 * Checks the engine's outer surface: its dialogs, message and idle hooks, language modules and
 * codec library. Dialogs and the thread object are replaced by fakes that register themselves in a
 * process-wide slot for as long as they live, so the engine calls reach them and report back what
 * they were given. Several tests also compare the resource handle in force during a call with the
 * engine's own, since dialogs and hooks must run with the engine's resources. The language tests
 * work on a temporary folder with real module files and put the application info back afterwards.
 */
#include <gaugeengine/CGEGaugeEngine.h>

#include <gaugeengine/CGECodecManager.h>
#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEGaugeEngineApp.h>
#include <gaugeengine/CGEGaugeEngineUI.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEMultiLingualInfo.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>
#include <gaugeengine/GEFacadeResources.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResources.h>

#include "../bases/GETestMeasure.h"

#include <lquiex/CLQResourceManager.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/LanguageFolder.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Answers each dialog with a set result, recording what it was given and the resources in force.
class FakeDialogs : public CGEEngineDialogs
{
public:
    // Construction installs the fake and destruction removes it, so a test that ends early at an
    // ASSERT still leaves no pointer to a dead object behind. The slot holds one object, so two
    // fakes should not live at once.
    FakeDialogs() { GESetEngineDialogs(this); }
    ~FakeDialogs() override { GESetEngineDialogs(nullptr); }

    INT_PTR RunDetailResult(CGEMeasureBase*) override { return record("detail measure"); }
    INT_PTR RunDetailResult(CGEProgramBase*) override { return record("detail program"); }
    INT_PTR RunEditInputObject(CGEInputBase*) override { return record("edit input"); }
    INT_PTR RunAngleProperty(CGEAngleProperty*) override { return record("angle"); }
    INT_PTR RunOptimumLine(CGEMeasurePtrArray& measures, int& m) override
    {
        // The measure is noted only when the array holds exactly one, so a wrong array size shows
        // up as null.
        given = measures.GetSize() == 1 ? measures[0] : nullptr;
        // The method is written even when the set result is a cancel, so the caller has to judge
        // by the returned code and not by this value.
        m = method;
        return record("line");
    }
    INT_PTR RunOptimumCircle(CGEMeasurePtrArray& measures, GEObjectType type, int& m) override
    {
        given = measures.GetSize() == 1 ? measures[0] : nullptr;
        m = method;
        // The object type goes into the text as a number, which lets a test tell a circle from an
        // arc by the recorded call alone.
        return record("circle " + std::to_string(type));
    }
    INT_PTR RunProgramProperty(CGEProgramBase*, CGEProgramPropertyUIOption* option, UINT icon) override
    {
        // The title is copied during the call, because the option may be a temporary of the
        // caller. A missing option is noted as "(none)", which differs from an option with an
        // empty title.
        title = option ? option->GetTitle().str() : "(none)";
        this->icon = icon;
        return record("program");
    }

    // The code returned by every dialog until a test changes it.
    INT_PTR result = IDOK;
    int method = 4;
    std::vector<std::string> calls;
    std::vector<HINSTANCE> resources;
    CGEMeasureBase* given = nullptr;
    std::string title;
    // Starts at a value other than 0, so that an icon of 0 can only have come from a call.
    UINT icon = 99;

private:
    INT_PTR record(const std::string& call)
    {
        calls.push_back(call);
        // Read while the dialog would be open; the handle may be a different one once the call has
        // returned.
        resources.push_back(AfxGetModuleState()->m_hCurrentResourceHandle);
        return result;
    }
};

TEST(CGEGaugeEngineUI, WithoutDialogsEveryOneIsClosedWithoutOK)
{
    CGEGaugeEngineUI* ui = GetGEGaugeEngineUI();
    EXPECT_EQ(ui, GetGEGaugeEngineUI());
    GETestMeasure line(GEID_MEASURE_LINE, 1, 2);
    CGEProgramBase program(GETOOL_PART_PROGRAM);
    CGEAngleProperty* angle = reinterpret_cast<CGEAngleProperty*>(&program); // only passed on
    // No fake is installed here. The answer for a dialog that did not run depends on the function:
    // 0 for the plain ones, -1 where a method number is expected, and IDCANCEL for the program
    // property.
    EXPECT_EQ(ui->ShowDetailResultWnd(&line.measure()), 0);
    EXPECT_EQ(ui->ShowDetailResultWnd(&program), 0);
    EXPECT_EQ(ui->ShowAnglePropertyWnd(angle), 0);
    EXPECT_EQ(ui->ShowCalculateMethodWnd(&line.measure()), -1);
    EXPECT_EQ(ui->ShowProgramPropertyWnd(&program, nullptr), IDCANCEL);
    EXPECT_FALSE(program.IsModified());
}

TEST(CGEGaugeEngineUI, DialogsRunInTheEngineResources)
{
    FakeDialogs dialogs;
    CGEGaugeEngineUI* ui = GetGEGaugeEngineUI();
    GETestMeasure line(GEID_MEASURE_LINE, 1, 2);
    CGEProgramBase program;
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // Kept to show at the end that the calls put the caller's resource handle back.
    HINSTANCE before = state->m_hCurrentResourceHandle;
    EXPECT_EQ(ui->ShowDetailResultWnd(&line.measure()), 1);
    EXPECT_EQ(ui->ShowDetailResultWnd(&program), 1);
    // A cancelled dialog did run, so it answers 0 but still adds the third entry to the calls.
    dialogs.result = IDCANCEL;
    EXPECT_EQ(ui->ShowDetailResultWnd(&program), 0);
    // The casts pick the overload, as a bare nullptr would fit both.
    EXPECT_EQ(ui->ShowDetailResultWnd(static_cast<CGEMeasureBase*>(nullptr)), 0);
    EXPECT_EQ(ui->ShowDetailResultWnd(static_cast<CGEProgramBase*>(nullptr)), 0);
    EXPECT_EQ(ui->ShowEditInputObjectWnd(nullptr), 0);
    EXPECT_EQ(ui->ShowAnglePropertyWnd(nullptr), 0);
    // The four calls with null have left no entry: they return before any dialog is asked.
    EXPECT_EQ(dialogs.calls,
              (std::vector<std::string>{"detail measure", "detail program", "detail program"}));
    for (HINSTANCE r : dialogs.resources)
        EXPECT_EQ(r, GEGetResourceModule());
    EXPECT_EQ(state->m_hCurrentResourceHandle, before);
}

TEST(CGEGaugeEngineUI, FittingMethodByElementKind)
{
    FakeDialogs dialogs;
    CGEGaugeEngineUI* ui = GetGEGaugeEngineUI();
    // The text is what the fake records for the kind, including the object type passed on: 3 for a
    // circle and 7 for an arc. Kinds with null have no choice of method.
    const struct
    {
        CLQGUID kind;
        const char* dialog; // null: no dialog, -1
    } cases[] = {
        {GEID_MEASURE_LINE, "line"},   {GEID_MEASURE_CIRCLE, "circle 3"}, {GEID_MEASURE_ARC, "circle 7"},
        {GEID_MEASURE_POINT, nullptr}, {GEID_MEASURE_ELLIPSE, nullptr},   {GEID_MEASURE_SLOT, nullptr},
    };
    for (const auto& c : cases) {
        GETestMeasure measure(c.kind, 1, 1);
        dialogs.calls.clear();
        dialogs.result = IDOK;
        // 4 is the method the fake hands out, so the number chosen in the dialog comes back
        // unchanged.
        EXPECT_EQ(ui->ShowCalculateMethodWnd(&measure.measure()), c.dialog ? 4 : -1);
        if (!c.dialog) {
            EXPECT_TRUE(dialogs.calls.empty());
            continue;
        }
        EXPECT_EQ(dialogs.calls, (std::vector<std::string>{c.dialog}));
        EXPECT_EQ(dialogs.given, &measure.measure());
        // The fake still writes 4 on a cancel, yet the answer must be -1.
        dialogs.result = IDCANCEL;
        EXPECT_EQ(ui->ShowCalculateMethodWnd(&measure.measure()), -1) << c.dialog;
    }
    EXPECT_EQ(ui->ShowCalculateMethodWnd(nullptr), -1);
}

TEST(CGEGaugeEngineUI, ProgramPropertyWizard)
{
    FakeDialogs dialogs;
    CGEGaugeEngineUI* ui = GetGEGaugeEngineUI();
    // A null program gives 2, the value of IDCANCEL, without running a dialog.
    EXPECT_EQ(ui->ShowProgramPropertyWnd(nullptr, nullptr), 2);
    EXPECT_TRUE(dialogs.calls.empty());

    // The template type has neither an icon nor a title of its own, yet its dialog still runs.
    const struct
    {
        GEToolType type;
        UINT icon;
        const char* title;
    } cases[] = {
        {GETOOL_MEASURE_PROGRAM, IDI_GE_MEASURE_PROGRAM, "Measure Tool Property"},
        {GETOOL_PART_PROGRAM, IDI_GE_PART_PROGRAM, "Part Program Tool Property"},
        {GETOOL_TEMPLATE, 0, ""},
    };
    for (const auto& c : cases) {
        CGEProgramBase program(c.type);
        CGEProgramPropertyUIOption option;
        // An old title shows that the option is overwritten, for the template type even with an
        // empty text.
        option.SetTitle("old");
        dialogs.result = IDOK;
        EXPECT_EQ(ui->ShowProgramPropertyWnd(&program, &option), IDOK);
        EXPECT_EQ(option.GetTitle(), c.title);
        EXPECT_EQ(dialogs.icon, c.icon);
        EXPECT_FALSE(program.IsModified()) << "only Finish marks the program";
        dialogs.result = GE_ID_WIZFINISH;
        // Cleared so that the title of the previous call cannot satisfy the check. For the
        // template type the expected title is empty as well, but a missing option would have been
        // recorded as "(none)".
        dialogs.title.clear();
        EXPECT_EQ(ui->ShowProgramPropertyWnd(&program, nullptr), GE_ID_WIZFINISH);
        EXPECT_EQ(dialogs.title, c.title) << "a default option carries the title";
        EXPECT_TRUE(program.IsModified());
    }
}

// A thread object that answers, counts and throws as told.
class FakeThread : public CWinThread
{
public:
    // Installed and removed with the object's life, as the dialogs above are.
    FakeThread() { GESetEngineThread(this); }
    ~FakeThread() override { GESetEngineThread(nullptr); }

    BOOL PreTranslateMessage(MSG* msg) override
    {
        // Noted before the possible throw, so the handle is known in both cases.
        resource = AfxGetModuleState()->m_hCurrentResourceHandle;
        if (throwing)
            throw std::runtime_error("pretranslate");
        return msg && msg->message == 0x100;
    }
    BOOL OnIdle(LONG count) override
    {
        // The count is stored before the throw, so a call that fails is still on the list.
        counts.push_back(count);
        if (throwing && count == 1)
            throw std::runtime_error("idle");
        // Asks for more idle time after counts 0 and 1 and stops at 2, which makes a complete idle
        // run 0, 1, 2.
        return count < 2;
    }

    bool throwing = false;
    HINSTANCE resource = nullptr;
    std::vector<LONG> counts;
};

TEST(CGEGaugeEngine, HooksDriveTheThreadObjectAndContainExceptions)
{
    EXPECT_EQ(GetGEGaugeEngine(), GetGEGaugeEngine());
    MSG key{};
    key.message = 0x100;
    EXPECT_EQ(CGEGaugeEngine::PretranslateMessage(&key), 0) << "the application object takes nothing";
    // Nothing to compare here; the call has to come to an end with the application object in
    // place.
    CGEGaugeEngine::OnIdle();
    {
        // The block limits the fake's life, so the last check sees the thread object that takes
        // over after it.
        FakeThread thread;
        EXPECT_EQ(CGEGaugeEngine::PretranslateMessage(&key), 1);
        EXPECT_EQ(thread.resource, GEGetResourceModule());
        MSG other{};
        EXPECT_EQ(CGEGaugeEngine::PretranslateMessage(&other), 0);
        CGEGaugeEngine::OnIdle();
        EXPECT_EQ(thread.counts, (std::vector<LONG>{0, 1, 2}));

        thread.throwing = true;
        thread.counts.clear();
        // The key that was taken before now counts as not taken: the exception stays inside the
        // hook and becomes 0.
        EXPECT_EQ(CGEGaugeEngine::PretranslateMessage(&key), 0);
        EXPECT_NO_THROW(CGEGaugeEngine::OnIdle());
        // The throw at count 1 ends the idle run, so count 2 is never reached.
        EXPECT_EQ(thread.counts, (std::vector<LONG>{0, 1}));
    }
    // With the fake gone, the engine falls back to its own application object.
    EXPECT_NE(dynamic_cast<CGEGaugeEngineApp*>(GEGetEngineThread()), nullptr);
}

// The engine's English module in the UI folder (language 9), a language file without a module (1) and a
// link to a module outside the folder (5).
class EngineLanguages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before anything else, because TearDown runs and restores it even if the ASSERT
        // below ends SetUp early.
        m_saved = LQF_GetGlobalAppInfo();
        ASSERT_TRUE(m_folder.Install({{9, "ENG"}, {1, "ALT"}, {5, "OUT"}}));
        fs::copy_file(fs::path(GE_MODULES) / "libGaugeEngine ENG.so", Module("ENG"));
        // This copy lies in the root of the temporary folder, not among the modules, and only the
        // link named OUT leads to it.
        fs::copy_file(fs::path(GE_MODULES) / "libGaugeEngine ENG.so", m_folder.Root() / "outside.so");
        fs::create_symlink(m_folder.Root() / "outside.so", Module("OUT"));
    }
    void TearDown() override { LQF_GetProductManager().SetAppInfo(m_saved); }

    fs::path Module(const char* name) const { return m_folder.Module(GEGetEngineModule(), name); }

    lqtest::LanguageFolder m_folder;
    CLQAppInfo m_saved;
};

TEST_F(EngineLanguages, SwitchingLoadsOneContainedModule)
{
    {
        // The block ends the object's life before the checks on what stays loaded.
        CGEMultiLingualInfo info;
        EXPECT_EQ(info.GetLanguage(), 9u);
        EXPECT_EQ(info.GetInstance(), nullptr);
        // Three ways to fail: 1 has a language file but no module, 5 leads out of the folder, and
        // 0x77 is not installed at all. None may change the language or leave a module set.
        for (UINT missing : {1u, 5u, 0x77u}) {
            EXPECT_EQ(info.SetLanguage(missing), 0) << missing;
            EXPECT_EQ(info.GetLanguage(), 9u);
            EXPECT_EQ(info.GetInstance(), nullptr);
        }
        // Refusing the link must also leave its target unloaded, since loading a library already
        // runs its start-up code.
        EXPECT_FALSE(lqtest::LanguageFolder::IsLoaded(m_folder.Root() / "outside.so"));

        ASSERT_EQ(info.SetLanguage(9), 1);
        HINSTANCE module = info.GetInstance();
        ASSERT_NE(module, nullptr);
        // Choosing the language in use succeeds and keeps the same module handle.
        EXPECT_EQ(info.SetLanguage(9), 1);
        EXPECT_EQ(info.GetInstance(), module);
        // One switch has to reach the engine's resources, its texts and the resource manager of
        // the UI library together.
        EXPECT_EQ(GEGetResourceModule(), module);
        EXPECT_EQ(GELoadString(IDS_GE_CODEC_OPEN), "Open...");
        auto* kit = dynamic_cast<CLQResourceManager*>(&LQUiGetResourceManager());
        ASSERT_NE(kit, nullptr);
        EXPECT_EQ(kit->GetInstance(), module);

        EXPECT_EQ(info.SetLanguage(1), 0) << "a missing module keeps the one in use";
        EXPECT_EQ(info.GetLanguage(), 9u);
        EXPECT_EQ(GEGetResourceModule(), module);
        EXPECT_TRUE(lqtest::LanguageFolder::IsLoaded(Module("ENG")));
    }
    // The loader counts references, so a second one taken by the repeated switch would keep the
    // module loaded here.
    EXPECT_FALSE(lqtest::LanguageFolder::IsLoaded(Module("ENG"))) << "two switches hold the module once";
    EXPECT_EQ(GEGetResourceModule(), GEGetEngineModule());
    // The switch set this process-wide manager; it is taken out again so that later tests do not
    // meet it.
    LQUiSetResourceManager(nullptr);

    EXPECT_EQ(GetGEGaugeEngine()->UpdateLanguage(1), 0);
    EXPECT_EQ(GetGEGaugeEngine()->GetLanguage(), 9u);
}

TEST(CGECodecManager, OneLibraryWithTheEngineTexts)
{
    CLQCodecLibrary* library = GetGECodecManager()->GetCodecLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(GetGECodecManager()->GetCodecLibrary(), library);
    ASSERT_EQ(library->GetCodecCount(), 5);
    // The codecs are compared by address: the list must hold the same filter objects as the named
    // getters, in this order.
    const CLQCodecFilter* order[] = {library->GetBMPFilter(), library->GetGIFFilter(),
                                     library->GetJPEGFilter(), library->GetPNGFilter(),
                                     library->GetTIFFFilter()};
    const char* descriptions[] = {"Windows Bitmap Files", "CompuServe GIF Files", "JPEG Files",
                                  "Portable Network Graphics Files", "Tag Image File Format Files"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(library->GetCodec(i), order[i]);
        EXPECT_EQ(library->GetCodec(i)->GetDescription(), descriptions[i]);
    }
    EXPECT_EQ(library->GetAllFileInfo(), "All Files");
    EXPECT_EQ(library->GetOpenTitle(), "Open...");
    EXPECT_EQ(library->GetSaveTitle(), "Save...");
    EXPECT_EQ(library->GetSaveAsTitle(), "Save As...");
}

} // namespace
