#pragma once
// Bounded text copies and hexadecimal digits of bytes.

#include <lqbase/lqbase_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <cstddef>

// Copies the zero-terminated source into a destination of `destSize` bytes, cut to fit; the destination is
// always terminated (nothing is written when destSize is 0). Returns the destination.
LQBASE_EXPORT char* Strcpy(char* dest, std::size_t destSize, const char* source);
// Copies at most n characters and fills the rest of the first n with zeros, like a bounded copy, but never
// past destSize - 1 and always terminated.
LQBASE_EXPORT char* Strcpy(char* dest, std::size_t destSize, const char* source, int n);

template <std::size_t N> char* Strcpy(char (&dest)[N], const char* source) { return Strcpy(dest, N, source); }
template <std::size_t N> char* Strcpy(char (&dest)[N], const char* source, int n)
{
    return Strcpy(dest, N, source, n);
}

// Sets the text to the source; returns its characters.
LQBASE_EXPORT const char* Strcpy(CString& text, const char* source);
// Sets the text to at most n characters of the source, padded with blanks on the left to n ("%n.ns").
LQBASE_EXPORT const char* Strcpy(CString& text, const char* source, int n);

// The byte of two hexadecimal digits (either case, high digit first); a character that is not a digit
// counts as 0. Stores it in `out` when given and returns it.
LQBASE_EXPORT BYTE Asc2Byte(const char* digits, BYTE* out);

// Writes 2 * count characters, high nibble first, no terminator; returns 2 * count. With `upper` the digits
// are 0-9A-F, without it each nibble plus '0' (10..15 become ':' ';' '<' '=' '>' '?').
LQBASE_EXPORT int MakeUnPack(const BYTE* bytes, char* output, int count, int upper);
// The same into a text, at most 16383 bytes (32766 characters); returns the number of characters.
LQBASE_EXPORT int MakeUnPack(const BYTE* bytes, CString& text, int count, int upper);
LQBASE_EXPORT CString MakeUnPack(const BYTE* bytes, int count, int upper);
