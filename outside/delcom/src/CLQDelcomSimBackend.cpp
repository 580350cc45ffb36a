/*
 * Plays the foot switch from a State that the backend and its devices hold together through a
 * shared_ptr. A test therefore sees the counts and can change the ports while a device is open,
 * and the state outlives whichever side goes first.
 */
#include <lqdelcomlayer/CLQDelcomSimBackend.h>

namespace {

class SimDevice : public CLQDelcomDevice
{
public:
    explicit SimDevice(std::shared_ptr<CLQDelcomSimBackend::State> state) : m_state(std::move(state))
    {
        ++m_state->opens;
    }
    ~SimDevice() override { ++m_state->closes; }
    SimDevice(const SimDevice&) = delete;
    SimDevice& operator=(const SimDevice&) = delete;

    int WritePorts(BYTE port0, BYTE port1) override
    {
        CLQDelcomSimBackend::State& s = *m_state;
        ++s.writes;
        // A failed write is counted in writes but leaves written0 and written1 as they were.
        if (s.failWrites > 0) {
            --s.failWrites;
            return 1;
        }
        s.written0 = port0;
        s.written1 = port1;
        return 0;
    }

    int ReadPorts(BYTE& port0, BYTE& port1) override
    {
        CLQDelcomSimBackend::State& s = *m_state;
        ++s.reads;
        // A failed read takes nothing from the script, so the next scripted pair waits for the
        // first read that succeeds.
        if (s.failReads > 0) {
            --s.failReads;
            return 1;
        }
        if (!s.script.empty()) {
            port0 = s.script.front().first;
            port1 = s.script.front().second;
            s.script.pop_front();
            return 0;
        }
        port0 = s.port0;
        port1 = s.port1;
        return 0;
    }

private:
    std::shared_ptr<CLQDelcomSimBackend::State> m_state;
};

} // namespace

CLQDelcomSimBackend::CLQDelcomSimBackend() : m_state(std::make_shared<State>()) {}

std::string CLQDelcomSimBackend::GetNthDevice(DWORD type, DWORD nth)
{
    return m_state->present && type == DELCOM_FOOTSWITCH && nth == 0 ? kDeviceName : std::string();
}

std::unique_ptr<CLQDelcomDevice> CLQDelcomSimBackend::OpenDevice(const std::string& name, DWORD)
{
    // Checked only on opening: a device already open keeps working after present turns FALSE.
    if (!m_state->present || m_state->openFails || name != kDeviceName)
        return nullptr;
    return std::make_unique<SimDevice>(m_state);
}

void CLQDelcomSimBackend::Script(std::initializer_list<std::pair<BYTE, BYTE>> ports)
{
    m_state->script.insert(m_state->script.end(), ports.begin(), ports.end());
}

void CLQDelcomSimBackend::Press(int reads)
{
    // Appended behind whatever is still scripted. Press(2) adds 0xFE, 0xFE, 0xFF on port 0;
    // Press(0) adds only the release.
    for (int i = 0; i < reads; ++i)
        m_state->script.emplace_back(0xFE, 0xFF);
    m_state->script.emplace_back(0xFF, 0xFF);
}
