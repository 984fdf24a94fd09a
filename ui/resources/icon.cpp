// Icon 128, the application icon: a character sheet with a red die, 32 x 32 and 16 x 16
// pixels in the 16 VGA colours. Drawn by scripts/make-icon.py; regenerate, do not edit.

#include "ui/resources/icon.h"

namespace {

// clang-format off
const char* const kIcon32[] = {
    "32 32 8 1",
    "  c None",
    "d c #808080",
    "k c #000000",
    "m c #800000",
    "n c #000080",
    "r c #FF0000",
    "s c #C0C0C0",
    "w c #FFFFFF",
    "                                ",
    "   kkkkkkkkkkkkkkkkkkkk         ",
    "   kwwwwwwwwwwwwwkkkkkk         ",
    "   kwwwwwwwwwwwwwkdddkk         ",
    "   kwwwwwwwwwwwwwkssdkk         ",
    "   kwwnnnnnnnnnnwkssdkk         ",
    "   kwwwwwwwwwwwwwkkkkkk         ",
    "   kwwwwwwwwwwwwwwwwwwk         ",
    "   kwwwwwwwwwwwwwwwwwwk         ",
    "   kwwddddddddddddddwwk         ",
    "   kwwwwwwwwwwwwwwwwwwk         ",
    "   kwwwwwwwwwwwwwwwwwwk         ",
    "   kwwddddddddddddddwwk         ",
    "   kwwwwwwwwwwwwwwwwwwk         ",
    "   kwwwwwwwwwwwwwwwwwwk         ",
    "   kwwdddddddddmmmmmmmmmmmmmmmm ",
    "   kwwwwwwwwwwwmrrrrrrrrrrrrrmm ",
    "   kwwwwwwwwwwwmrrrrrrrrrrrrrmm ",
    "   kwwddddddddwmrrwwrrrrrwwrrmm ",
    "   kwwwwwwwwwwwmrrwwrrrrrwwrrmm ",
    "   kwwwwwwwwwwwmrrrrrrrrrrrrrmm ",
    "   kwwdddddddwwmrrrrrrrrrrrrrmm ",
    "   kwwwwwwwwwwwmrrwwrrrrrwwrrmm ",
    "   kwwwwwwwwwwwmrrwwrrrrrwwrrmm ",
    "   kwwdddddddwwmrrrrrrrrrrrrrmm ",
    "   kwwwwwwwwwwwmrrrrrrrrrrrrrmm ",
    "   kwwwwwwwwwwwmrrwwrrrrrwwrrmm ",
    "   kwwwwwwwwwwwmrrwwrrrrrwwrrmm ",
    "   kkkkkkkkkkkkmrrrrrrrrrrrrrmm ",
    "               mmmmmmmmmmmmmmmm ",
    "               mmmmmmmmmmmmmmmm ",
    "                                ",
};

const char* const kIcon16[] = {
    "16 16 7 1",
    "  c None",
    "d c #808080",
    "k c #000000",
    "m c #800000",
    "n c #000080",
    "r c #FF0000",
    "w c #FFFFFF",
    "                ",
    "  kkkkkkkkkk    ",
    "  kwwwwwwkkk    ",
    "  knnnnnwkkk    ",
    "  kwwwwwwwwk    ",
    "  kdddddddwk    ",
    "  kwwwwwwwwk    ",
    "  kwwwwwwwwk    ",
    "  kdddddmmmmmmmm",
    "  kwwwwwmwrrrwrm",
    "  kwwwwwmrrrrrrm",
    "  kddddwmwrrrwrm",
    "  kwwwwwmrrrrrrm",
    "  kwwwwwmwrrrwrm",
    "  kkkkkkmrrrrrrm",
    "        mmmmmmmm",
};
// clang-format on

}  // namespace

const IconResource kApplicationIcon = {kIcon32, kIcon16};
