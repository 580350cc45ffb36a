#pragma once
// A serial stage that speaks a made-up command set: "MOVE <axis> <pos>" moves, "WHERE <axis>" asks for a
// position, and the controller answers "AT <axis> <pos>" lines. Received lines are also kept in a queue
// the tests read with a time-out. Positions are read from a scale of its own where the test sets one.

#include <lqstagemanager/CLQSerialStageBase.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

class CTestStageDriver : public CLQSerialStageBase
{
public:
    CTestStageDriver() { SetName("Test Stage"); }
    ~CTestStageDriver() override { StopThread(); }

    int Initialize() override
    {
        CLQSerialStageBase::Initialize();
        return SerialOpen();
    }
    int SetPos(double pos, LQSAxisType axis) override
    {
        if (!CheckAxis(axis))
            return 0;
        char command[64];
        std::snprintf(command, sizeof command, "MOVE %d %.3f", static_cast<int>(axis), pos);
        return SendData(command, 0, 2);
    }
    int CheckPos(LQSAxisType axis) override
    {
        if (!CheckAxis(axis))
            return 0;
        char command[32];
        std::snprintf(command, sizeof command, "WHERE %d", static_cast<int>(axis));
        return SendData(command, 0, 1);
    }
    // Its own reader: the scale reading of the axis once one is set, else the reported position.
    double GetPos(LQSAxisType axis) override
    {
        if (!CheckAxis(axis))
            return 0;
        std::optional<double> own;
        {
            std::lock_guard lock(m_mutex);
            own = m_scale[axis];
        }
        return own ? *own : CLQSerialStageBase::GetPos(axis);
    }
    void SetScaleReading(LQSAxisType axis, double pos)
    {
        std::lock_guard lock(m_mutex);
        m_scale[axis] = pos;
    }
    void ProcessLine(const CString& line) override
    {
        // The position first: a test that has read the line finds the axis moved.
        const std::string text = line.GetString();
        const std::size_t start = !text.empty() && text[0] == '\n' ? 1 : 0;
        int axis = 0;
        double pos = 0;
        if (std::sscanf(text.c_str() + start, "AT %d %lf", &axis, &pos) == 2 && axis >= 0 &&
            axis < LQSTAGE_AXIS_COUNT)
            OnChangePos(pos, static_cast<LQSAxisType>(axis), 1);
        {
            std::lock_guard lock(m_mutex);
            m_lines.push_back(text);
        }
        m_arrived.notify_all();
    }
    void ProcessToken(const CString&) override {}
    LQStatus Command(int command, WPARAM, LPARAM lParam) override
    {
        if (command != LQSCMD_GET_UNIT || !lParam)
            return LQ_FAILURE;
        *reinterpret_cast<int*>(lParam) = 2; // micrometre
        return LQ_SUCCESS;
    }

    // The next received line, or nothing within the time.
    std::optional<std::string> NextLine(std::chrono::milliseconds within = std::chrono::milliseconds(2000))
    {
        std::unique_lock lock(m_mutex);
        if (!m_arrived.wait_for(lock, within, [this] { return !m_lines.empty(); }))
            return std::nullopt;
        std::string line = m_lines.front();
        m_lines.pop_front();
        return line;
    }

    using CLQSerialStageBase::SendDataToDevice;
    using CLQStageBase::StartCheckEnd;

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<std::string> m_lines;
    std::optional<double> m_scale[LQSTAGE_AXIS_COUNT];
};
