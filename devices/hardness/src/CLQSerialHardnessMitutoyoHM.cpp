#include <lqhardnessmanager/CLQSerialHardnessMitutoyoHM.h>

#include <lqhardnessmanager/LQTestForceFunctions.h>

#include "HardnessReplyText.h"

#include <cmath>
#include <sstream>

namespace {

// The HM command set; codes 0 and 1 act on the pollers, others send nothing.
using W = CLQSerialHardnessMitutoyoHM::Wait;
using R = CLQSerialHardnessMitutoyoHM::Reply;
constexpr CLQSerialHardnessMitutoyoHM::CommandText kCommands[] = {
    {LQHCMD_REMOTE, "#REMOTE", W::Reply, R::Any},
    {LQHCMD_LOCAL, "#LOCAL", W::Reply, R::Any},
    {LQHCMD_START, "#START", W::Start, R::Any},
    {LQHCMD_SET_TIMER, "#TIMER %d", W::Reply, R::Timer},
    {LQHCMD_GET_TIMER, "#TIMER ?", W::Reply, R::Timer},
    {LQHCMD_SET_LAMP, "#LAMP %d", W::Reply, R::Any},
    {LQHCMD_GET_FORCE, "#FORCE ?", W::Reply, R::Force},
    {LQHCMD_GET_TABLE, "#TABLE ?", W::Reply, R::Position},
    {LQHCMD_GET_TURRET, "#TURRET ?", W::Reply, R::Turret},
    {LQHCMD_TURRET_LEFT, "#TURRET L", W::Turret, R::Turret},
    {LQHCMD_TURRET_RIGHT, "#TURRET R", W::Turret, R::Turret},
    {LQHCMD_TURRET_IA, "#TURRET IA", W::Turret, R::Turret},
    {LQHCMD_TURRET_IB, "#TURRET IB", W::Turret, R::Turret},
    {LQHCMD_TURRET_OA, "#TURRET OA", W::Turret, R::Turret},
    {LQHCMD_TURRET_OB, "#TURRET OB", W::Turret, R::Turret},
    {LQHCMD_TURRET_OC, "#TURRET OC", W::Turret, R::Turret},
    {LQHCMD_TURRET_OD, "#TURRET OD", W::Turret, R::Turret},
};

constexpr std::size_t kMaxToken = 49;

struct TurretName
{
    const char* name;
    LQTurretPos pos;
};
constexpr TurretName kTurretNames[] = {{"OA", LQTURRET_OA}, {"OB", LQTURRET_OB}, {"OC", LQTURRET_OC},
                                       {"OD", LQTURRET_OD}, {"IA", LQTURRET_IA}, {"IB", LQTURRET_IB}};

} // namespace

CLQSerialHardnessMitutoyoHM::CLQSerialHardnessMitutoyoHM()
{
    SetName("HM");
    GetConnectInfo().m_nScanInterval = 500;
    GetConnectInfo().m_nSendDelay = 500;
    SetTurretTimeout(30000);
    SetTablePollInterval(1000);
    SetForcePollInterval(3000);
    SetAvailDevice(LQHARDNESS_PART_TURRET | LQHARDNESS_PART_TABLE);
    LoadDefaultConfig();
}

CLQSerialHardnessMitutoyoHM::~CLQSerialHardnessMitutoyoHM() { Shutdown(); }

int CLQSerialHardnessMitutoyoHM::Release() { return ReleaseWithLocalMode(); }

int CLQSerialHardnessMitutoyoHM::InitSerial()
{
    if (!OpenForCommands())
        return 0;
    if (Command(LQHCMD_REMOTE) == LQHARDNESS_NO_REPLY || Command(LQHCMD_GET_TURRET) == LQHARDNESS_NO_REPLY ||
        Command(LQHCMD_SET_LAMP, static_cast<WPARAM>(Getillumination())) == LQHARDNESS_NO_REPLY)
        return 0;
    StartCheckThread();
    return 1;
}

int CLQSerialHardnessMitutoyoHM::SetPos(double, LQHardnessAxisType) { return 1; }

int CLQSerialHardnessMitutoyoHM::CheckPos(LQHardnessAxisType)
{
    if (Command(LQHCMD_GET_TABLE) == LQHARDNESS_NO_REPLY)
        StopCheckThread(false);
    return 1;
}

int CLQSerialHardnessMitutoyoHM::CheckTestForce()
{
    if (Command(LQHCMD_GET_FORCE) == LQHARDNESS_NO_REPLY)
        StopCheckThread(false);
    return 1;
}

void CLQSerialHardnessMitutoyoHM::StartCheckThread()
{
    EnableCheckPos(1);
    StartCheckPos(GetTablePollInterval(), LQHAXIS_U);
    EnableTestForcePos(1);
    StartCheckTestForce(GetForcePollInterval());
}

void CLQSerialHardnessMitutoyoHM::StopCheckThread(bool wait)
{
    // Whatever the link flag: a missing reply has just cleared it.
    StopPositionPollers(LQHAXIS_U, wait);
    StopTestForcePoller(wait);
}

void CLQSerialHardnessMitutoyoHM::OnNoReply()
{
    SetLink(0);
    StopCheckThread(false);
}

LQStatus CLQSerialHardnessMitutoyoHM::Command(int command, WPARAM wParam, LPARAM)
{
    return RunCommandSet(kCommands, command, wParam);
}

void CLQSerialHardnessMitutoyoHM::ProcessLine(const CString& line) { ProcessToken(line); }

void CLQSerialHardnessMitutoyoHM::ProcessToken(const CString& token)
{
    using namespace HardnessReplyText;
    const std::string line = Without(token, "\r\n#");

    if (line.size() > 10 && line[0] == 'X' && line[10] == 'Y') {
        std::istringstream words(Without(CString(line.c_str()), "XYZ,+"));
        std::array<CString, 3> tokens;
        std::string word;
        for (CString& t : tokens)
            if (words >> word)
                t = CString(word.substr(0, kMaxToken).c_str());
        const bool changed = tokens != m_tokens;
        m_tokens = tokens;
        double xyz[3] = {};
        bool numbers = true;
        for (int i = 0; i < 3; ++i)
            numbers = LeadingNumber(tokens[i].GetString(), xyz[i]) && numbers;
        if (changed && numbers)
            OnChangePos(xyz[0], xyz[1], xyz[2], 0);
        // The waiting command is released before the message goes out: the receiver may be waiting.
        OnReply(Reply::Position);
        if (changed && numbers)
            SendMessage(LQMSG_HARDNESS_POSITION_CHANGED, LQHARDNESS_XYZ_CHANGED, 0);
        return;
    }
    if (line.find("FORCE") != std::string::npos) {
        const std::string rest = Erase(Erase(line, "FORCE"), " ");
        const LQTestForceType unit = rest.find("mN") != std::string::npos ? LQTF_MN : LQTF_N;
        const double gf = GetTestForceConvertValue(CString(rest.c_str()), unit);
        bool changed = false;
        {
            std::lock_guard lock(ConfigLock());
            CLQTurretConfig* turret = GetTurretConfig();
            if (turret && gf != turret->GetTestForceValue()) {
                for (int i = 0; i < turret->GetTestForceCount(); ++i) {
                    const double entry = turret->GetTestForceValue(i);
                    // Entries of 0 or less match nothing (and divide nothing).
                    if (entry > 0 && std::fabs(1 - gf / entry) < 0.02) {
                        turret->SetActiveTestForce(i);
                        changed = true;
                        break;
                    }
                }
            }
        }
        OnReply(Reply::Force);
        if (changed)
            SendMessage(LQMSG_HARDNESS_TESTFORCE_CHANGED, 0, 0);
        return;
    }
    if (line.find("TURRET") != std::string::npos) {
        const std::string rest = Erase(Erase(line, "TURRET"), " ");
        OnReply(Reply::Turret);
        for (const TurretName& turret : kTurretNames)
            if (rest == turret.name)
                OnChangeTurretPos(turret.pos);
        return;
    }
    OnReply(line.find("TIMER") != std::string::npos ? Reply::Timer : Reply::Other);
}
