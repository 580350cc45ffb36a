#pragma once
// A simulated foot switch for tests and benchmarks: no hardware. The test scripts the ports that
// successive reads return (one read per poll), injects failed writes and reads, and can take the device
// away or make opening fail. The backend and the devices it opened share one state.

#include <lqdelcomlayer/CLQDelcomBackend.h>

#include <deque>
#include <memory>
#include <utility>

class LQDELCOMLAYER_EXPORT CLQDelcomSimBackend : public CLQDelcomBackend
{
public:
    struct State
    {
        // FALSE: GetNthDevice finds nothing.
        BOOL present = TRUE;
        BOOL openFails = FALSE;
        // The ports a read returns when the script is empty; each scripted pair is read once, then
        // becomes these.
        BYTE port0 = 0xFF;
        BYTE port1 = 0xFF;
        std::deque<std::pair<BYTE, BYTE>> script;
        // The next so many writes (reads) fail.
        int failWrites = 0;
        int failReads = 0;
        // What the program did.
        int opens = 0;
        int closes = 0;
        int writes = 0;
        int reads = 0;
        BYTE written0 = 0;
        BYTE written1 = 0;
    };

    static constexpr const char* kDeviceName = "sim:footswitch:0";

    CLQDelcomSimBackend();

    std::string GetNthDevice(DWORD type, DWORD nth) override;
    std::unique_ptr<CLQDelcomDevice> OpenDevice(const std::string& name, DWORD mode) override;

    State& GetState() { return *m_state; }
    // Reads return these ports once each, in order.
    void Script(std::initializer_list<std::pair<BYTE, BYTE>> ports);
    // Port 0 reads 0xFE (line 0 low: the pedal down) for so many reads, then 0xFF.
    void Press(int reads);

private:
    std::shared_ptr<State> m_state;
};
