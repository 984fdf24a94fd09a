// Saves two complete characters, A and B, to one path: alternately until the process is killed,
// or one of them once, which gives the reference bytes that every state of the file is compared
// with. scripts/kill-save-loop kills it at random moments.
//
//   save_loop PATH          A, B, A, B, ... to PATH, forever
//   save_loop --once a|b PATH

#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "tests/support/characters.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: save_loop PATH | save_loop --once a|b PATH\n");
  return 2;
}

bool Save(const CCharacter& c, const char* path) {
  std::error_code error;
  if (c.Save(path, &error) == 0) return true;
  std::fprintf(stderr, "save_loop: saving to %s failed: %s (%d)\n", path, error.message().c_str(),
               error.value());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  CCharacter a;
  CCharacter b;
  test_support::MakeFilledCharacterOne(a);
  test_support::MakeFilledCharacterTwo(b);
  if (argc == 4 && std::strcmp(argv[1], "--once") == 0) {
    if (std::strcmp(argv[2], "a") == 0) return Save(a, argv[3]) ? 0 : 1;
    if (std::strcmp(argv[2], "b") == 0) return Save(b, argv[3]) ? 0 : 1;
    return Usage();
  }
  if (argc != 2 || argv[1][0] == '-') return Usage();
  for (;;) {
    if (!Save(a, argv[1]) || !Save(b, argv[1])) return 1;
  }
}
