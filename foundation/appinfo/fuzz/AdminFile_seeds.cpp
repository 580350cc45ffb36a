// Writes "AdminConfig.pff" files as the administrator manager writes them into the folder given.

#include <lqappinfo/CLQAdminInfoManager.h>

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        // Counts failed writes instead of stopping, so the later files are still attempted.
        int failed = 0;
        // One manager serves the three files in turn, so each is written from the state the steps
        // before it left.
        CLQAdminInfoManager manager;
        manager.SetAuthenticated(1);
        failed += !manager.Write(CString((dir + "/empty.pff").c_str()));
        manager.SetPassword("6093");
        // Lock types 0, 3, 6 up to 33, with use alternating 0 and 1.
        for (int i = 0; i < 12; ++i)
            manager.AddAdminLockProperty(new CLQAdminLockProperty(i * 3, i % 2));
        failed += !manager.Write(CString((dir + "/locks.pff").c_str()));
        manager.RemovePassword();
        failed += !manager.Write(CString((dir + "/no-password.pff").c_str()));
        return failed ? 1 : 0;
    });
}
