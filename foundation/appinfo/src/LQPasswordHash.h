#pragma once
// Salted, slow password hashes (Argon2id through libsodium) for secrets kept in files.

#include <mfc/CString.h>

namespace LQPasswordHash {

// Hash of `password` in libsodium's self-describing text form ("$argon2id$..."); empty on failure.
CString Hash(const CString& password);

// A stored value that matches no password (clear text where only a hash may stand).
constexpr char kRefused[] = "!";

// 1 when `hash` is a hash of `password`. A hash whose memory, time or lane costs exceed the ones Hash
// uses is refused without being computed, so a planted file cannot make each check take seconds.
int Verify(const CString& hash, const CString& password);

// 1 when `text` has the form Hash produces (whatever its costs), so a stored value can be told from an older
// clear-text one.
int IsHash(const CString& text);

} // namespace LQPasswordHash
