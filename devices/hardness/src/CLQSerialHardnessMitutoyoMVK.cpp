#include <lqhardnessmanager/CLQSerialHardnessMitutoyoMVK.h>

#include "HardnessReplyText.h"

namespace {

// The MVK command set; codes 0 and 1 act on the pollers, others send nothing.
using W = CLQSerialHardnessMitutoyoMVK::Wait;
using R = CLQSerialHardnessMitutoyoMVK::Reply;
constexpr CLQSerialHardnessMitutoyoMVK::CommandText kCommands[] = {
    {LQHCMD_REMOTE, "#REMOTE", W::Reply, R::Any},
    {LQHCMD_LOCAL, "#LOCAL", W::Reply, R::Any},
    {LQHCMD_START, "#START", W::Start, R::Any},
    {LQHCMD_SET_TIMER, "#LOADTIMER %d", W::Reply, R::LoadTimer},
    {LQHCMD_GET_TIMER, "#LOADTIMER ?", W::Reply, R::LoadTimer},
    {LQHCMD_GET_FORCE, "#LOADWEIGHT ?", W::Reply, R::LoadWeight},
};

} // namespace

CLQSerialHardnessMitutoyoMVK::CLQSerialHardnessMitutoyoMVK()
{
    SetName("MVK");
    GetConnectInfo().m_nScanInterval = 500;
    GetConnectInfo().m_nSendDelay = 500;
    SetForcePollInterval(2000);
    SetAvailDevice(LQHARDNESS_PART_TURRET);
    LoadDefaultConfig();
}

CLQSerialHardnessMitutoyoMVK::~CLQSerialHardnessMitutoyoMVK() { Shutdown(); }

int CLQSerialHardnessMitutoyoMVK::Release() { return ReleaseWithLocalMode(); }

int CLQSerialHardnessMitutoyoMVK::InitSerial()
{
    if (!OpenForCommands())
        return 0;
    if (Command(LQHCMD_REMOTE) == LQHARDNESS_NO_REPLY)
        return 0;
    StartCheckThread();
    return 1;
}

int CLQSerialHardnessMitutoyoMVK::SetPos(double, LQHardnessAxisType) { return 1; }

int CLQSerialHardnessMitutoyoMVK::CheckPos(LQHardnessAxisType) { return 1; }

int CLQSerialHardnessMitutoyoMVK::CheckTestForce()
{
    if (Command(LQHCMD_GET_FORCE) == LQHARDNESS_NO_REPLY)
        StopCheckThread(false);
    return 1;
}

void CLQSerialHardnessMitutoyoMVK::StartCheckThread()
{
    EnableTestForcePos(1);
    StartCheckTestForce(GetForcePollInterval());
}

void CLQSerialHardnessMitutoyoMVK::StopCheckThread(bool wait) { StopTestForcePoller(wait); }

LQStatus CLQSerialHardnessMitutoyoMVK::Command(int command, WPARAM wParam, LPARAM)
{
    return RunCommandSet(kCommands, command, wParam);
}

void CLQSerialHardnessMitutoyoMVK::ProcessLine(const CString& line) { ProcessToken(line); }

void CLQSerialHardnessMitutoyoMVK::ProcessToken(const CString& token)
{
    using namespace HardnessReplyText;
    const std::string line = Without(token, "\r\n#");
    if (line.find("LOADWEIGHT") != std::string::npos) {
        double gf = 0;
        bool changed = false;
        if (LeadingNumber(Erase(Erase(line, "LOADWEIGHT"), " "), gf)) {
            std::lock_guard lock(ConfigLock());
            CLQTurretConfig* turret = GetTurretConfig();
            if (turret && gf != turret->GetTestForceValue()) {
                changed = true;
                for (int i = 0; i < turret->GetTestForceCount(); ++i)
                    if (turret->GetTestForceValue(i) == gf) {
                        turret->SetActiveTestForce(i);
                        break;
                    }
            }
        }
        OnReply(Reply::LoadWeight);
        // Sent also when no entry equals the weight: the owner reads the tester's weight anew.
        if (changed)
            SendMessage(LQMSG_HARDNESS_TESTFORCE_CHANGED, 0, 0);
        return;
    }
    OnReply(line.find("LOADTIMER") != std::string::npos ? Reply::LoadTimer : Reply::Other);
}
