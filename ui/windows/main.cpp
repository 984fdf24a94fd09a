// The program: the one application object, started by the platform.

#include "ui/windows/character_app.h"

namespace {
CCharacterApp theApp;
}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
