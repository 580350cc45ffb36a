#pragma once
// The MVK series tester on a serial line: test force and load timer only. Commands "#REMOTE", "#LOCAL",
// "#START", "#LOADTIMER n|?", "#LOADWEIGHT ?"; replies are lines with LOADWEIGHT or LOADTIMER.

#include <lqhardnessmanager/CLQSerialHardnessBase.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <mfc/CString.h>

class LQHARDNESSMANAGER_EXPORT CLQSerialHardnessMitutoyoMVK : public CLQSerialHardnessBase
{
public:
    CLQSerialHardnessMitutoyoMVK();
    ~CLQSerialHardnessMitutoyoMVK() override;

    int Release() override;
    // Port, remote mode, the test-force poller; 0 on a port error or a missing reply.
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
};
