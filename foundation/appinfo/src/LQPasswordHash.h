#pragma once
// Salted, slow password hashes (Argon2id through libsodium) for secrets kept in files.

#include <mfc/CString.h>

namespace LQPasswordHash {

// Hash of `password` in libsodium's self-describing text form ("$argon2id$..."); empty on failure.
CString Hash(const CString& password);

// 1 when `hash` is a hash of `password` made by Hash.
int Verify(const CString& hash, const CString& password);

// 1 when `text` has the form Hash produces, so a stored value can be told from an older clear-text one.
int IsHash(const CString& text);

} // namespace LQPasswordHash
