#include "LQPasswordHash.h"

#include <sodium.h>

#include <cstdio>
#include <cstring>

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr char kPrefix[] = "$argon2id$";

// The "m=..,t=..,p=.." costs of an Argon2id text are at most the ones Hash writes.
bool withinCost(const char* text)
{
    const char* at = std::strstr(text, "$m=");
    unsigned long long memoryKiB = 0, passes = 0, lanes = 0;
    char end = 0;
    if (!at || std::sscanf(at, "$m=%llu,t=%llu,p=%llu%c", &memoryKiB, &passes, &lanes, &end) != 4 ||
        end != '$')
        return false;
    return memoryKiB <= crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 &&
           passes <= crypto_pwhash_OPSLIMIT_INTERACTIVE && lanes == 1;
}

} // namespace

namespace LQPasswordHash {

CString Hash(const CString& password)
{
    if (!sodiumReady())
        return CString();
    char out[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(out, password.GetString(), static_cast<unsigned long long>(password.GetLength()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return CString();
    return CString(out);
}

int Verify(const CString& hash, const CString& password)
{
    if (!sodiumReady() || !IsHash(hash) || !withinCost(hash.GetString()))
        return 0;
    return crypto_pwhash_str_verify(hash.GetString(), password.GetString(),
                                    static_cast<unsigned long long>(password.GetLength())) == 0
               ? 1
               : 0;
}

int IsHash(const CString& text)
{
    if (!sodiumReady())
        return 0;
    if (text.GetLength() >= static_cast<int>(crypto_pwhash_STRBYTES) ||
        std::strncmp(text.GetString(), kPrefix, sizeof(kPrefix) - 1) != 0)
        return 0;
    // -1 means the text does not parse as a hash; 0 or 1 (needs a stronger rehash) both are hashes.
    return crypto_pwhash_str_needs_rehash(text.GetString(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) >= 0
               ? 1
               : 0;
}

} // namespace LQPasswordHash
