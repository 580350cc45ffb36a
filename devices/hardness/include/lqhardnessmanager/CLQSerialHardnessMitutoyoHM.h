#pragma once
// The HM series tester on a serial line: turret with objectives and indenters, motorised table, lamp.
// Commands "#REMOTE", "#LOCAL", "#START", "#TIMER n|?", "#LAMP n", "#FORCE ?", "#TABLE ?", "#TURRET ?|L|R|
// IA|IB|OA..OD"; replies are position lines ("X" at index 0, "Y" at index 10) and lines with FORCE,
// TURRET or TIMER. A missing reply clears the link flag and stops the pollers.

#include <lqhardnessmanager/CLQSerialHardnessBase.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <mfc/CString.h>

#include <array>

class LQHARDNESSMANAGER_EXPORT CLQSerialHardnessMitutoyoHM : public CLQSerialHardnessBase
{
public:
    CLQSerialHardnessMitutoyoHM();
    ~CLQSerialHardnessMitutoyoHM() override;

    // Pollers stopped, local mode while linked, the release pause, the port closed, settings written.
    int Release() override;
    // Port, remote mode, turret query, lamp level, pollers; 0 on a port error or a missing reply.
    int InitSerial() override;
    int SetPos(double pos, LQHardnessAxisType axis = LQHAXIS_ACTIVE) override;
    int CheckPos(LQHardnessAxisType axis = LQHAXIS_ACTIVE) override;
    int CheckTestForce() override;
    LQStatus Command(int command, WPARAM wParam = 0, LPARAM lParam = 0) override;
    void ProcessLine(const CString& line) override;
    void ProcessToken(const CString& token) override;

protected:
    void StartCheckThread();
    void StopCheckThread(bool wait = true);
    void OnNoReply() override;

private:
    // The tokens of the last position reply.
    std::array<CString, 3> m_tokens;
};
