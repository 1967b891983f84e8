#include "platform/base/Guid.h"

#include <pthread.h>
#include <sys/random.h>
#include <uuid/uuid.h>

#include <cstring>
#include <mutex>

namespace platform {
namespace {

// Ids are made by the dozen in a battle: the kernel is asked for sixteen ids' bytes at once
// rather than a handful of system calls an id.
struct Pool {
  unsigned char bytes[16 * sizeof(uuid_t)];
  size_t used = sizeof bytes;
};
thread_local Pool pool;

// A forked child must not hand out its parent's next ids.
void ForgetPoolInChild() { pool.used = sizeof pool.bytes; }

bool TakeRandom(uuid_t id) {
  static std::once_flag atFork;
  std::call_once(atFork, [] { pthread_atfork(nullptr, nullptr, ForgetPoolInChild); });
  if (pool.used == sizeof pool.bytes) {
    if (getrandom(pool.bytes, sizeof pool.bytes, 0) != static_cast<ssize_t>(sizeof pool.bytes)) return false;
    pool.used = 0;
  }
  std::memcpy(id, pool.bytes + pool.used, sizeof(uuid_t));
  // Taken bytes are not left behind to be read again.
  std::memset(pool.bytes + pool.used, 0, sizeof(uuid_t));
  pool.used += sizeof(uuid_t);
  id[6] = static_cast<unsigned char>((id[6] & 0x0f) | 0x40);  // random, version 4
  id[8] = static_cast<unsigned char>((id[8] & 0x3f) | 0x80);  // the standard variant
  return true;
}

}  // namespace

std::string Guid::NewGuid() {
  uuid_t id;
  if (!TakeRandom(id)) uuid_generate_random(id);
  char text[37];
  uuid_unparse_lower(id, text);
  return std::string(text);
}

}  // namespace platform
