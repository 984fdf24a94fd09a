// One include, compiled with the include path of a library of the program: the build of the
// walls tests (CMakeLists.txt here) expects it to fail where the wall stands.
#include PROBE_HEADER
