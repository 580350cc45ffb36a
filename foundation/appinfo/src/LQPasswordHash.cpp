#include "LQPasswordHash.h"

#include <sodium.h>

#include <cstring>

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr char kPrefix[] = "$argon2id$";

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
    if (!sodiumReady() || !IsHash(hash))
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
