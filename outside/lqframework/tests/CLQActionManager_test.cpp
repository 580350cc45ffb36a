/*
 * Plays action lists through a client that calls back into the list, and checks their stored form
 * in archives and files. Play hands the action at the cursor to ReceiveAction, which records the
 * index and then advances, suspends or does nothing; a GoNextAction made inside that call moves
 * playback on. Reading relies on a registered creator to turn stored kinds into actions. A Client
 * therefore needs its list pointer before Play, and a Creator must be alive during Read to get
 * ValueActions back.
 */
#include <lqframework/CLQActionManager.h>

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQDataCell.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const GUID kKindA = {0x11111111, 0x1111, 0x1111, {1, 1, 1, 1, 1, 1, 1, 1}};
const GUID kKindB = {0x22222222, 0x2222, 0x2222, {2, 2, 2, 2, 2, 2, 2, 2}};

// An action with one value of its own.
struct ValueAction : public CLQAction
{
    int value = 0;
    ValueAction() { SetActionID(CLQGUID(kKindA)); }
    CLQAction& operator=(CLQAction& other) override
    {
        CLQAction::operator=(other);
        // The source arrives as the base type and may be another kind; then only the base part is
        // copied and value stays.
        if (auto* v = dynamic_cast<ValueAction*>(&other))
            value = v->value;
        return *this;
    }
    CLQAction* GetClone() override
    {
        auto* clone = new ValueAction;
        *clone = *this;
        return clone;
    }
    int Read(CLQArchiveElement* element) override
    {
        CLQAction::Read(element);
        // Without the attribute value keeps what it had, 0 in a new action.
        if (CLQArchiveAttribute* a = element->GetAttribute("Value"))
            a->GetData().GetData(value);
        return 1;
    }
    int Write(CLQArchiveElement* element) override
    {
        CLQAction::Write(element);
        element->AddAttribute(CLQDataCell(value), "Value");
        return 1;
    }
};

struct Creator : public ILQActionCreator
{
    // Registration lasts exactly as long as the object, so a test's scope decides when kind A can
    // be made.
    Creator() { LQF_AddActionCreator(this); }
    ~Creator() override { LQF_RemoveActionCreator(this); }
    CLQAction* CreateAction(const CLQGUID& kind) override
    {
        return kind == CLQGUID(kKindA) ? new ValueAction : nullptr;
    }
};

// Records what it is given and advances, suspends or waits as told per index.
struct Client : public ILQActionClient
{
    enum Step
    {
        Advance,
        Wait,
        SuspendHere
    };
    CLQActionManager* list = nullptr;
    std::vector<int> seen;
    std::vector<Step> steps;
    int ReceiveAction(CLQAction*) override
    {
        // Read before the step is carried out, because GoNextAction moves the cursor.
        const int at = list->GetCurrentCommandIndex();
        seen.push_back(at);
        // Indices past the end of steps advance, so an empty steps plays the whole list.
        const Step step = at < static_cast<int>(steps.size()) ? steps[static_cast<size_t>(at)] : Advance;
        if (step == SuspendHere)
            list->Suspend();
        if (step == Advance)
            list->GoNextAction();
        return 1;
    }
};

void Fill(CLQActionManager& list, int count)
{
    for (int i = 0; i < count; ++i) {
        auto* action = new ValueAction;
        action->value = i;
        list.AddAction(action);
    }
}

TEST(ActionManager, PlayDeliversInOrderWithoutNestingTheStack)
{
    CLQActionManager list;
    Client client;
    client.list = &list;
    list.SetActionClient(&client);
    list.Play(); // empty: finished at once
    EXPECT_EQ(list.GetCurrentCommandIndex(), 0);
    EXPECT_TRUE(client.seen.empty());

    // GoNextAction is called from within ReceiveAction, so a list that delivered from there would
    // go 20000 calls deep.
    Fill(list, 20000);
    list.Play();
    ASSERT_EQ(client.seen.size(), 20000u);
    EXPECT_EQ(client.seen[19999], 19999);
    // A finished list leaves its cursor one past the last action.
    EXPECT_EQ(list.GetCurrentCommandIndex(), list.GetActionCount());
}

TEST(ActionManager, WaitSuspendResumeAndStopMoveTheCursorAsPromised)
{
    CLQActionManager list;
    Fill(list, 5);
    Client client;
    client.list = &list;
    // Action 1 holds playback until the test calls GoNextAction; actions 3 and 4 have no entry and
    // advance.
    client.steps = {Client::Advance, Client::Wait, Client::SuspendHere};
    list.SetActionClient(&client);
    list.Play();
    EXPECT_EQ(client.seen, (std::vector<int>{0, 1}));
    list.GoNextAction(); // the waiting action completed
    EXPECT_EQ(client.seen, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(list.IsSuspended());
    // The cursor goes from 2 to 3 here, so Resume starts with 3 and does not repeat 2.
    list.GoNextAction(); // moves, delivers nothing while suspended
    EXPECT_EQ(client.seen.size(), 3u);
    list.Resume(); // behind the action that suspended
    EXPECT_EQ(client.seen, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(list.IsSuspended());

    client.seen.clear();
    client.steps = {Client::Advance, Client::Wait};
    // Play on a finished list starts again at 0 and halts at the waiting action 1, where Stop
    // leaves the cursor.
    list.Play();
    list.Stop();
    EXPECT_EQ(list.GetCurrentCommandIndex(), 1);
    // After Stop a late completion delivers nothing more.
    list.GoNextAction();
    EXPECT_EQ(client.seen, (std::vector<int>{0, 1}));
}

TEST(ActionManager, StoredFormKeepsKindsNoCreatorMakesAndCopiesKeepOwnIds)
{
    Creator creator;
    CLQActionManager list;
    Fill(list, 2);
    CLQArchiveElement root;
    ASSERT_EQ(list.Write(&root), 1);
    ASSERT_EQ(root.GetChildCount(), 2);
    EXPECT_EQ(root.GetChild(1)->GetName(), CString("1"));
    for (const char* key : {"Action Kind", "Action ID", "Action Title", "Value"})
        EXPECT_NE(root.GetChild(0)->GetAttribute(key), nullptr) << key;

    // A third step of a kind nobody makes, with a value and a child of its own.
    CLQArchiveElement* foreign = root.AddChild("2");
    foreign->AddAttribute(CLQDataCell(CLQGUID(kKindB).GetGUID()), "Action Kind");
    foreign->AddAttribute(CLQDataCell(7), "Foreign");
    foreign->AddChild("Inner")->AddAttribute(CLQDataCell(8), "Deep");

    CLQActionManager read;
    ASSERT_EQ(read.Read(&root), 1);
    // The unknown kind is kept as an action, not skipped, so the indices still match the stored
    // children.
    ASSERT_EQ(read.GetActionCount(), 3);
    EXPECT_EQ(read.GetAction(0)->GetID(), list.GetAction(0)->GetID());
    EXPECT_EQ(dynamic_cast<ValueAction*>(read.GetAction(1))->value, 1);
    EXPECT_EQ(read.GetAction(2)->GetActionID(), CLQGUID(kKindB));

    // The foreign attribute and child must survive both the read and the assignment to be written
    // again here.
    CLQActionManager copy;
    copy = read;
    CLQArchiveElement again;
    copy.Write(&again);
    ASSERT_EQ(again.GetChildCount(), 3);
    const CLQArchiveElement* kept = again.GetChild(2);
    int value = 0;
    ASSERT_NE(kept->GetAttribute("Foreign"), nullptr);
    kept->GetAttribute("Foreign")->GetData().GetData(value);
    EXPECT_EQ(value, 7);
    ASSERT_NE(kept->GetChild("Inner"), nullptr);
    EXPECT_NE(kept->GetChild("Inner")->GetAttribute("Deep"), nullptr);
    EXPECT_EQ(copy.GetAction(0)->GetID(), list.GetAction(0)->GetID());
}

TEST(ActionManager, FilesRoundTripAndRefuseWhatIsNotAnActionList)
{
    Creator creator;
    lqtest::TempDir dir;
    const std::string path = dir.File("list.dat");
    CLQActionManager list;
    Fill(list, 3);
    ASSERT_EQ(list.Write(CString(path.c_str())), 1);
    CLQActionManager read;
    ASSERT_EQ(read.Read(CString(path.c_str())), 1);
    EXPECT_EQ(read.GetActionCount(), 3);
    // The failed read leaves the three loaded actions in place; the deletions below count on them.
    EXPECT_EQ(read.Read(CString(dir.File("missing.dat").c_str())), 0);

    // Deletion goes by ID or by index; an ID not in the list and index 5 of three both give 0.
    EXPECT_EQ(read.DeleteAction(CLQGUID(1)), 0);
    EXPECT_EQ(read.DeleteAction(5), 0);
    EXPECT_EQ(read.DeleteAction(read.GetAction(1)->GetID()), 1);
    EXPECT_EQ(read.GetActionCount(), 2);
    EXPECT_EQ(read.AddAction(nullptr), 0);
    // An action already in the list is refused, so the same pointer is not held twice.
    EXPECT_EQ(read.AddAction(read.GetAction(0)), 0);
}

} // namespace
