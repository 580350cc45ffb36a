// Feeds arbitrary bytes as the installation's "Config/AdminDefault.ini" to the administrator manager's
// start-up defaults. A clear-text default is hashed on every input, so this process hashes at the
// smallest Argon2 cost (below): the reader is what is fuzzed, not the hash.

#include "AppInfoFuzz.h"

#include <lqappinfo/CLQAdminInfoManager.h>

#include <sodium.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Takes the place of libsodium's entry for the whole process (the executable's symbol comes first), so
// the library keeps its own cost parameters and only this target hashes cheaply.
extern "C" __attribute__((visibility("default"))) int crypto_pwhash_str(char out[crypto_pwhash_STRBYTES],
                                                                        const char* const passwd,
                                                                        unsigned long long passwdlen,
                                                                        unsigned long long, size_t)
{
    return crypto_pwhash_argon2id_str(out, passwd, passwdlen, crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                      crypto_pwhash_argon2id_MEMLIMIT_MIN);
}

namespace {

const std::string& defaultsPath()
{
    static const std::string path = lqfuzz::Installation() + "/Config/AdminDefault.ini";
    return path;
}

} // namespace

// A clear-text default must come back at the cheap cost, or the stand-in above is not the one called.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lqfuzz::WriteFile(defaultsPath(), "Password=x\n", 11);
    CLQAdminInfoManager manager;
    manager.Initialize();
    if (manager.GetPasswordHash().Find("$m=8,t=1,") < 0) {
        std::fprintf(stderr, "the Argon2 stand-in was not used: %s\n", manager.GetPasswordHash().GetString());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lqfuzz::WriteFile(defaultsPath(), data, size);
    CLQAdminInfoManager manager;
    manager.Initialize();
    (void)manager.GetPasswordHash();
    return 0;
}
