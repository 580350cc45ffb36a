/*
 * Hosts a small control in a CWnd and drives it through dispatch ids. CreateControl looks up the
 * factory registered for a class id, InvokeHelper packs its arguments for Counter::Invoke, and an
 * event travels from the control's sink through Container's event sink map to OnThree. The fixture
 * registers the factory and creates the container before each test, and puts an empty factory in
 * its place afterwards.
 */
#include <mfcwnd/CWnd.h>
#include <mfcwnd/OleControl.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

constexpr CLSID kTestClass = {0x12345678, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};
// Differs from kTestClass in the last byte alone, 9 against 8, so a lookup has to compare the
// whole id.
constexpr CLSID kUnknownClass = {0x12345678, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 9}};

// Property 7 holds a LONG; member 9 is a method that fires event 3; every other member is rejected.
class Counter : public CLQHostedControl
{
public:
    explicit Counter(LQControlEventSink fire) : m_fire(std::move(fire)) {}
    bool Invoke(DISPID member, WORD flags, const std::vector<COleVariant>& args, COleVariant* result) override
    {
        // Flags are compared for equality and a put needs exactly one argument; whatever falls
        // through returns false, which InvokeHelper turns into a COleDispatchException.
        if (member == 7 && flags == DISPATCH_PROPERTYPUT && args.size() == 1) {
            m_value = args[0].value;
            return true;
        }
        if (member == 7 && flags == DISPATCH_PROPERTYGET) {
            *result = COleVariant::Int(VT_I4, m_value);
            return true;
        }
        if (member == 9 && flags == DISPATCH_METHOD) {
            m_fire(3);
            return true;
        }
        return false;
    }
    LQControlEventSink m_fire;
    long long m_value = 0;
};

class Container : public CWnd
{
public:
    DECLARE_EVENTSINK_MAP()
    BOOL OnThree()
    {
        ++m_events;
        return TRUE;
    }
    int m_events = 0;
};

// The map matches control id 100 and event id 3, so a control created under another id would not
// reach OnThree.
BEGIN_EVENTSINK_MAP(Container, CWnd)
ON_EVENT(Container, 100, 3, OnThree, VTS_NONE)
END_EVENTSINK_MAP()

class ControlContainment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        AfxRegisterControlClass(
            kTestClass, [](const LQControlEventSink& fire) { return std::make_unique<Counter>(fire); });
        // Made here: a widget needs the application first.
        m_owner = std::make_unique<Container>();
        ASSERT_TRUE(m_owner->Create(nullptr, "container", 0, RECT{0, 0, 10, 10}, nullptr, 0));
    }
    // An empty factory replaces the test's own, which may refer to locals that are gone by now.
    void TearDown() override { AfxRegisterControlClass(kTestClass, {}); }
    std::unique_ptr<Container> m_owner;
    Container& m_container() { return *m_owner; }
};

} // namespace

TEST_F(ControlContainment, ControlOfARegisteredClassAnswersByDispatchId)
{
    CWnd control;
    ASSERT_TRUE(control.CreateControl(kTestClass, "ctl", 0, RECT{}, &m_container(), 100));
    control.InvokeHelper(7, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_I4),
                         42);
    LONG value = 0;
    // The result is written through the pointer as VT_I4 says, so value has to be a LONG.
    control.InvokeHelper(7, DISPATCH_PROPERTYGET, VT_I4, &value, nullptr);
    EXPECT_EQ(value, 42);
    control.InvokeHelper(9, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
    EXPECT_EQ(m_container().m_events, 1) << "event 3 of control 100 reached the sink map";
}

TEST_F(ControlContainment, RejectedCallsRaiseTheDispatchException)
{
    CWnd control;
    EXPECT_THROW(control.InvokeHelper(7, DISPATCH_PROPERTYGET, VT_EMPTY, nullptr, nullptr),
                 COleDispatchException)
        << "no control yet";
    ASSERT_TRUE(control.CreateControl(kTestClass, "ctl", 0, RECT{}, &m_container(), 100));
    // Caught by hand because the test also reads the rejected member id from the exception.
    try {
        control.InvokeHelper(55, DISPATCH_PROPERTYGET, VT_EMPTY, nullptr, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const COleDispatchException& e) {
        EXPECT_EQ(e.m_dispid, 55);
    }
}

TEST_F(ControlContainment, UnknownClassIdsAndSecondCreationsFail)
{
    CWnd control;
    // Failed attempts leave the object without a window, so the same CWnd can still be created
    // below.
    EXPECT_FALSE(control.CreateControl(kUnknownClass, "ctl", 0, RECT{}, &m_container(), 100));
    EXPECT_FALSE(control.GetSafeHwnd());
    EXPECT_FALSE(control.CreateControl(kTestClass, "ctl", 0, RECT{}, nullptr, 100)) << "no parent";
    ASSERT_TRUE(control.CreateControl(kTestClass, "ctl", 0, RECT{}, &m_container(), 100));
    EXPECT_FALSE(control.CreateControl(kTestClass, "ctl", 0, RECT{}, &m_container(), 100));
}

TEST_F(ControlContainment, EventsOfADestroyedControlReachNobody)
{
    // A copy of the sink that outlives the control; firing it after DestroyWindow must do nothing,
    // although the container is alive and still maps event 3.
    LQControlEventSink kept;
    AfxRegisterControlClass(kTestClass, [&kept](const LQControlEventSink& fire) {
        kept = fire;
        return std::make_unique<Counter>(fire);
    });
    CWnd control;
    ASSERT_TRUE(control.CreateControl(kTestClass, "ctl", 0, RECT{}, &m_container(), 100));
    control.DestroyWindow();
    kept(3);
    EXPECT_EQ(m_container().m_events, 0);
}
