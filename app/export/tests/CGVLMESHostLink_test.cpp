// The MES link against the real host process and fake modules built beside the tests: start answers,
// the trust check, the value exchange with its units, and hosts that crash, hang or send garbage.

#include <quendalexport/CGVLMESHostLink.h>
#include <quendalexport/CGVLMESWire.h>

#include <testsupport/ResultModelScene.h>
#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/GEResultIDs.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using lqtest::ResultElementSpec;

// Compared as a whole with the recorded message, so a change of wording in the link has to be made
// here too.
const std::string kStopped =
    "The MES module stopped answering and was shut down. Measuring goes on without it.";
const std::string kDamaged =
    "The CARVOY communication module is damaged. Reinstall it as the manual describes.";

// The line the fake module writes for a value.
std::string setValue(double value)
{
    char text[64];
    // Seventeen significant digits are enough to tell any two doubles apart, so a value that was
    // rounded on its way would show up as a different line.
    std::snprintf(text, sizeof text, "SetValue %.17g", value);
    return text;
}

ResultElementSpec element(const GUID& kind, double measure, int angleOutput = -1)
{
    ResultElementSpec spec;
    spec.id = CLQGUID(kind);
    spec.measure = measure;
    spec.angleOutput = angleOutput;
    return spec;
}

// Gives each test its own folder with a module, a call log and recorded message boxes. A test
// installs a fake, makes a link, starts it, and then compares the log with the calls it expects.
// The settings for the fake travel through environment variables, so they have to be set before
// the host starts.
class MESLink : public ::testing::Test
{
protected:
    // The folder is closed to others explicitly, because a folder writable by others makes Start
    // fail, as one of the start cases shows.
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(m_dir.isValid());
        ::chmod(Folder().c_str(), 0700);
        m_log = Folder() + "/calls.log";
        ::setenv("QUENDAL_FAKE_MES_LOG", m_log.c_str(), 1);
        ::setenv("QUENDAL_FAKE_MES_REQUEST", "1", 1);
        ::setenv("QUENDAL_FAKE_MES_INDEX", "0", 1);
    }
    // The variables belong to the whole test process and would otherwise reach the tests that
    // follow.
    void TearDown() override
    {
        for (const char* name :
             {"QUENDAL_FAKE_MES_LOG", "QUENDAL_FAKE_MES_REQUEST", "QUENDAL_FAKE_MES_INDEX"})
            ::unsetenv(name);
    }

    // Resolved to its canonical form, so that a symbolic link in the temporary path cannot make
    // the path in a message differ from the expected one.
    std::string Folder() const { return QDir(m_dir.path()).canonicalPath().toStdString(); }
    std::string ModulePath() const { return Folder() + "/" + CGVLMESHostLink::kModuleName; }

    // The fake module as the program folder's module.
    void Install(const char* fake, mode_t mode = 0755)
    {
        // QFile::copy does not overwrite an existing file, so the module of an earlier case has to
        // go first.
        QFile::remove(QString::fromStdString(ModulePath()));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(fake), QString::fromStdString(ModulePath())));
        ::chmod(ModulePath().c_str(), mode);
    }
    // The unit is read through the fixture each time it is asked for, so a test can change m_unit
    // without making a new link. The link must not outlive the fixture for the same reason.
    std::unique_ptr<CGVLMESHostLink> Link()
    {
        auto link =
            std::make_unique<CGVLMESHostLink>(CString(ModulePath().c_str()), CString(QUENDAL_MES_HOST));
        link->SetOutputUnit([this] { return m_unit; });
        return link;
    }
    // A log that does not exist reads as no lines, so an empty result also covers a module that
    // was never called.
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> lines;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    QTemporaryDir m_dir;
    std::string m_log;
    LQCalibrationUnit m_unit = LQCU_MM;
    lqtest::ScriptedMessageBoxes m_boxes;
    lqtest::ResultModelScene m_scene;
};

// Covers each answer of Start with the state it leaves behind. A library without StartModule and a
// file that is no library are both reported damaged, but the host keeps running only for the
// first. For modules refused because of file permissions, the empty call list shows that none of
// their functions ran, and the message must name the module's path.
TEST_F(MESLink, StartAnswersWhatTheProgramFolderHolds)
{
    const struct
    {
        const char* name;
        const char* fake; // null: no module; "": a file that is no library
        mode_t moduleMode;
        mode_t folderMode;
        CGVLMESHostLink::Answer answer;
        bool running;
        std::vector<std::string> calls;
        bool refusedMessage;
    } cases[] = {
        {"missing", nullptr, 0755, 0700, CGVLMESHostLink::kMissing, false, {}, false},
        {"recording",
         QUENDAL_FAKE_MES_RECORDING,
         0755,
         0700,
         CGVLMESHostLink::kStarted,
         true,
         {"StartModule"},
         false},
        {"no StartModule", QUENDAL_FAKE_MES_NO_START, 0755, 0700, CGVLMESHostLink::kDamaged, true, {}, false},
        {"not a library", "", 0644, 0700, CGVLMESHostLink::kDamaged, false, {}, false},
        {"module writable by others",
         QUENDAL_FAKE_MES_RECORDING,
         0757,
         0700,
         CGVLMESHostLink::kFailed,
         false,
         {},
         true},
        {"module writable by group",
         QUENDAL_FAKE_MES_RECORDING,
         0775,
         0700,
         CGVLMESHostLink::kFailed,
         false,
         {},
         true},
        {"folder writable by others",
         QUENDAL_FAKE_MES_RECORDING,
         0755,
         0777,
         CGVLMESHostLink::kFailed,
         false,
         {},
         true},
    };
    for (const auto& c : cases) {
        QFile::remove(QString::fromStdString(ModulePath()));
        // The log and the questions are emptied for each case; otherwise the calls of an earlier
        // module would be counted here.
        QFile::remove(QString::fromStdString(m_log));
        m_boxes.ClearQuestions();
        if (c.fake && *c.fake) {
            Install(c.fake, c.moduleMode);
        } else if (c.fake) {
            std::ofstream(ModulePath()) << "text";
            ::chmod(ModulePath().c_str(), c.moduleMode);
        }
        ::chmod(Folder().c_str(), c.folderMode);
        auto link = Link();
        EXPECT_EQ(link->Start(), c.answer) << c.name;
        EXPECT_EQ(link->IsRunning(), c.running) << c.name;
        EXPECT_EQ(Calls(), c.calls) << c.name;
        // Has to be an ASSERT: the line that reads the first question must not run when there is
        // none.
        ASSERT_EQ(m_boxes.Questions().size(), c.refusedMessage ? 1u : 0u) << c.name;
        if (c.refusedMessage) {
            EXPECT_NE(m_boxes.Questions()[0].find(ModulePath()), std::string::npos) << c.name;
        }
        ::chmod(Folder().c_str(), 0700);
    }
}

// Each case asks for one index and expects the value of the matching element only, in micrometres
// for lengths. A diameter of 2.5 mm becomes 2500 and the radius beside it stays out; an area of 2
// mm² is multiplied by 1000 twice and becomes 2000000; one inch becomes 25400. Angles and circular
// mils pass unchanged.
TEST_F(MESLink, ValuesGoInMicrometresOnlyForTheRequestedKind)
{
    const struct
    {
        const char* name;
        int index;
        LQCalibrationUnit unit;
        std::vector<ResultElementSpec> elements;
        // An empty list means that the index was asked for but no value followed.
        std::vector<std::string> values;
    } cases[] = {
        {"diameter in mm",
         15,
         LQCU_MM,
         {element(GEID_RESULT_RADIUS, 1.25), element(GEID_RESULT_DIAMETER, 2.5)},
         {"SetValue 2500"}},
        {"micrometres need no rounding",
         14,
         LQCU_MM,
         {element(GEID_RESULT_RADIUS, 1.234)},
         {setValue(1.234 * 1000.0)}},
        {"area by the factor squared", 16, LQCU_MM, {element(GEID_RESULT_AREA, 2.0)}, {"SetValue 2000000"}},
        {"inch length", 33, LQCU_INCH, {element(GEID_RESULT_LENGTH, 1.0)}, {"SetValue 25400"}},
        {"angle as it is",
         10,
         LQCU_MM,
         {element(GEID_RESULT_ANGLE, 45.5, GEANGLE_OUTPUT_DECIMAL)},
         {"SetValue 45.5"}},
        // Its text reads 45°30'00": the number, not the text, goes.
        {"DMS angle in degrees",
         10,
         LQCU_MM,
         {element(GEID_RESULT_ANGLE, 45.5, GEANGLE_OUTPUT_DMS)},
         {"SetValue 45.5"}},
        {"polar azimuth as it is", 5, LQCU_MM, {element(GEID_RESULT_POLAR_AZIMUTH, 30.0)}, {"SetValue 30"}},
        {"circular mils as they are", 38, LQCU_MM, {element(GEID_RESULT_CIRCULAR_MIL, 7.0)}, {"SetValue 7"}},
        {"no such index", 39, LQCU_MM, {element(GEID_RESULT_X, 1.0)}, {}},
    };
    Install(QUENDAL_FAKE_MES_RECORDING);
    for (const auto& c : cases) {
        // Unit and index are set before the link is made, since a running host would not see a
        // later change of the environment.
        m_unit = c.unit;
        ::setenv("QUENDAL_FAKE_MES_INDEX", std::to_string(c.index).c_str(), 1);
        auto link = Link();
        ASSERT_EQ(link->Start(), CGVLMESHostLink::kStarted) << c.name;
        // Drops the StartModule line, so the comparison below sees only the calls of the exchange.
        QFile::remove(QString::fromStdString(m_log));
        link->SendValues(m_scene.AddMeasure("M", {c.elements}));
        // The order is part of the check: first whether a value is wanted, then which one, then
        // the values.
        std::vector<std::string> expected = {"IsRequest", "GetItemValue"};
        expected.insert(expected.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(Calls(), expected) << c.name;
        EXPECT_TRUE(m_boxes.Questions().empty()) << c.name;
    }
}

// Four elements of the same kind are spread over two results of one measure. The one without
// support and the one without a nominal type are left out; 0.001 mm and 0.002 mm arrive as 1 and 2
// after a single IsRequest and GetItemValue.
TEST_F(MESLink, OnlySupportedElementsWithAValueAreSentEvenSeveralPerRequest)
{
    Install(QUENDAL_FAKE_MES_RECORDING);
    auto unsupported = element(GEID_RESULT_X, 9.0);
    unsupported.support = 0;
    auto noValue = element(GEID_RESULT_X, 8.0);
    noValue.nominalType = GENOMINAL_NONE;
    auto link = Link();
    ASSERT_EQ(link->Start(), CGVLMESHostLink::kStarted);
    QFile::remove(QString::fromStdString(m_log));
    link->SendValues(m_scene.AddMeasure(
        "M", {{element(GEID_RESULT_X, 0.001), unsupported, noValue}, {element(GEID_RESULT_X, 0.002)}}));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"IsRequest", "GetItemValue", "SetValue 1", "SetValue 2"}));
}

// Uses a small program class with its own list of measures, so the test decides their number and
// order. The points at 1, 2 and 3 mm have to arrive as 1000, 2000 and 3000.
TEST_F(MESLink, AProgramOfThreePointsGivesThreeValuesInOrder)
{
    Install(QUENDAL_FAKE_MES_RECORDING);
    CGEProgramBase* program = m_scene.AddProgram("P");
    struct Program : CGEProgramBase
    {
        using CGEProgramBase::GetMeasure;
        int GetMeasureCount() override { return static_cast<int>(measures.size()); }
        CGEMeasureBase* GetMeasure(int i) override { return measures[static_cast<std::size_t>(i)]; }
        std::vector<CGEMeasureBase*> measures;
    } points;
    for (double x : {1.0, 2.0, 3.0})
        points.measures.push_back(m_scene.AddMeasure("Point", {{element(GEID_RESULT_X, x)}}, program));
    auto link = Link();
    ASSERT_EQ(link->Start(), CGVLMESHostLink::kStarted);
    QFile::remove(QString::fromStdString(m_log));
    link->SendProgramValues(&points);
    std::vector<std::string> values;
    // Only the SetValue lines are compared, so the test does not fix how often the module is asked
    // between the points.
    for (const std::string& call : Calls())
        if (call.rfind("SetValue", 0) == 0)
            values.push_back(call);
    EXPECT_EQ(values, (std::vector<std::string>{"SetValue 1000", "SetValue 2000", "SetValue 3000"}));
}

// The exchange may stop after either question: without a request the index is not asked for, and
// with index -1 no value is sent. Neither is an error, so there is no message and the host stays
// up.
TEST_F(MESLink, NoRequestOrNoIndexEndsTheExchangeQuietly)
{
    Install(QUENDAL_FAKE_MES_RECORDING);
    const struct
    {
        const char* request;
        const char* index;
        std::vector<std::string> calls;
    } cases[] = {
        {"0", "0", {"IsRequest"}},
        {"1", "-1", {"IsRequest", "GetItemValue"}},
    };
    for (const auto& c : cases) {
        ::setenv("QUENDAL_FAKE_MES_REQUEST", c.request, 1);
        ::setenv("QUENDAL_FAKE_MES_INDEX", c.index, 1);
        auto link = Link();
        ASSERT_EQ(link->Start(), CGVLMESHostLink::kStarted);
        QFile::remove(QString::fromStdString(m_log));
        link->SendValues(m_scene.AddMeasure("M", {{element(GEID_RESULT_X, 1.0)}}));
        EXPECT_EQ(Calls(), c.calls) << c.request << c.index;
        EXPECT_TRUE(m_boxes.Questions().empty());
        EXPECT_TRUE(link->IsRunning());
    }
}

// A missing SetValue does not stop Start and shows only when a value is to be sent. Unlike a
// broken host, the module is reported on every exchange and the link keeps running.
TEST_F(MESLink, AModuleWithoutSetValueIsReportedDamagedAtEachExchange)
{
    Install(QUENDAL_FAKE_MES_NO_SETVALUE);
    auto link = Link();
    ASSERT_EQ(link->Start(), CGVLMESHostLink::kStarted);
    CGEMeasureBase* measure = m_scene.AddMeasure("M", {{element(GEID_RESULT_X, 1.0)}});
    link->SendValues(measure);
    link->SendValues(measure);
    EXPECT_EQ(m_boxes.Questions(), (std::vector<std::string>{kDamaged, kDamaged}));
    EXPECT_TRUE(link->IsRunning());
}

// Runs the same steps against a host that aborts, one that hangs and one that answers with
// garbage. The second SendValues and the End come after the host was stopped; they must not add
// another message, so exactly one is expected for each fake.
TEST_F(MESLink, ABrokenHostIsStoppedWithOneMessageAndTheLinkGoesQuiet)
{
    for (const char* fake : {QUENDAL_FAKE_MES_ABORTING, QUENDAL_FAKE_MES_HANGING, QUENDAL_FAKE_MES_GARBAGE}) {
        Install(fake);
        m_boxes.ClearQuestions();
        auto link = Link();
        ASSERT_EQ(link->Start(), CGVLMESHostLink::kStarted) << fake;
        // The hanging host is given up on sooner than the default so the test does not wait it out.
        link->SetCallTimeout(300);
        CGEMeasureBase* measure = m_scene.AddMeasure("M", {{element(GEID_RESULT_X, 1.0)}});
        link->SendValues(measure);
        EXPECT_FALSE(link->IsRunning()) << fake;
        link->SendValues(measure);
        link->End();
        EXPECT_EQ(m_boxes.Questions(), std::vector<std::string>{kStopped}) << fake;
    }
}

TEST_F(MESLink, EndingCallsEndModuleAndTheHostLeaves)
{
    Install(QUENDAL_FAKE_MES_RECORDING);
    auto link = Link();
    ASSERT_EQ(link->Start(), CGVLMESHostLink::kStarted);
    link->End();
    EXPECT_FALSE(link->IsRunning());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"StartModule", "EndModule"}));
    EXPECT_TRUE(m_boxes.Questions().empty());
}

// Encodes good frames and reads them back, then damages them one byte at a time to see each check
// of Decode refuse on its own.
TEST(MESWire, OnlyWellFormedFramesDecode)
{
    gvlmes::Frame reply;
    // A reply carries the type of its request with the reply bit added, which is what IsAnswerTo
    // matches: the same frame answers kIsRequest but not kGetItemValue.
    reply.type = gvlmes::kIsRequest | gvlmes::kReply;
    reply.value = 7;
    const gvlmes::Bytes good = gvlmes::Encode(reply);
    gvlmes::Frame decoded;
    ASSERT_TRUE(gvlmes::Decode(good.data(), good.size(), decoded));
    EXPECT_EQ(decoded.value, 7);
    EXPECT_TRUE(gvlmes::IsAnswerTo(decoded, gvlmes::kIsRequest));
    EXPECT_FALSE(gvlmes::IsAnswerTo(decoded, gvlmes::kGetItemValue));

    gvlmes::Frame value;
    value.type = gvlmes::kSetValue;
    // A negative power of two is exact in binary, so the decoded number can be compared for
    // equality.
    value.number = -0.125;
    const gvlmes::Bytes number = gvlmes::Encode(value);
    ASSERT_TRUE(gvlmes::Decode(number.data(), number.size(), decoded));
    EXPECT_EQ(decoded.number, -0.125);

    const struct
    {
        const char* name;
        std::size_t at;
        std::uint8_t byte;
    } broken[] = {
        {"magic", 0, 'X'},         {"version", 4, 2},
        {"unknown type", 5, 0x42}, {"reply to no request", 5, 0x86},
        {"status", 6, 2},          {"reserved byte", 7, 1},
        {"int padding", 12, 1},
    };
    for (const auto& b : broken) {
        // Starts from a fresh copy of the good frame, so only the one changed byte can be the
        // cause of the refusal.
        gvlmes::Bytes bytes = good;
        bytes[b.at] = b.byte;
        EXPECT_FALSE(gvlmes::Decode(bytes.data(), bytes.size(), decoded)) << b.name;
    }
    // A frame that is one byte short is refused even though every byte present is right.
    EXPECT_FALSE(gvlmes::Decode(good.data(), good.size() - 1, decoded));
    gvlmes::Frame ready;
    ready.type = gvlmes::kReady;
    // Encode writes the unknown export bit without complaint; the refusal has to come from Decode.
    ready.value = 0x40;
    const gvlmes::Bytes unknownExport = gvlmes::Encode(ready);
    EXPECT_FALSE(gvlmes::Decode(unknownExport.data(), unknownExport.size(), decoded));
}

// The test plays the host over a socket pair. It writes the first eight bytes of a ready frame and
// closes its end before Start, so the link reads a partial frame and then the end of the stream
// instead of waiting for more. No module is installed here, yet the answer is kFailed and not
// kMissing, because a host is already attached.
TEST_F(MESLink, AHostThatEndsInsideItsFirstFrameIsStoppedAtStart)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    const gvlmes::Bytes half = gvlmes::Encode({gvlmes::kReady, gvlmes::kLoaded, gvlmes::kAllExports, 0.0});
    ASSERT_EQ(::write(ends[1], half.data(), 8), 8);
    ::close(ends[1]);
    CGVLMESHostLink link(CString(ModulePath().c_str()), CString(QUENDAL_MES_HOST));
    link.AttachHost(ends[0], -1);
    EXPECT_EQ(link.Start(), CGVLMESHostLink::kFailed);
    EXPECT_FALSE(link.IsRunning());
    EXPECT_EQ(m_boxes.Questions(), std::vector<std::string>{kStopped});
}

} // namespace
