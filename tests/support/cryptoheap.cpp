// The tests open encrypted databases all the time, and every key derivation
// (its tens of thousands of rounds), every page read and every page written
// goes through OpenSSL, which allocates and frees small blocks for each round
// and each page. In the checked build each of those blocks cost the address
// checker a stack trace and a stay in its quarantine: a key derivation took
// four times as long as without the checker. OpenSSL is a library of the
// system, built without the checker, which sees nothing of its reads and
// writes but those it makes through the C library's copy functions; so its
// blocks come from the C library's allocator, from before the first line of
// a test, and every block of ours, of Qt's and of the database engine's
// stays with the checker (and with the leak checker) as before.

#include <openssl/crypto.h>

#include <cstdio>

// The C library's own allocator, which the address checker does not replace.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
}

namespace {
void* allocate(size_t size, const char*, int) { return __libc_malloc(size); }
void* reallocate(void* block, size_t size, const char*, int) { return __libc_realloc(block, size); }
void release(void* block, const char*, int) { __libc_free(block); }

// OpenSSL takes an allocator only before its first block: a program that
// used it earlier keeps the checker's (slower, and as right).
struct PlainCryptoHeap {
  PlainCryptoHeap() {
    if (CRYPTO_set_mem_functions(allocate, reallocate, release) != 1)
      std::fprintf(stderr, "OpenSSL kept its allocator: its blocks stay with the address checker\n");
  }
};
const PlainCryptoHeap g_plainCryptoHeap;
}  // namespace
