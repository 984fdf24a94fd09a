# The Debian package: `cpack` in a build folder (configured with CMAKE_BUILD_TYPE=Release for a
# package to hand out) writes ostrel-character_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrel-character)
set(CPACK_PACKAGE_VENDOR "Ostrel character sheet developers")
set(CPACK_PACKAGE_CONTACT "Ostrel character sheet developers <maintainers@users.noreply.c-seed-22d9c081.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Character sheet and dice for a 2D6 fantasy role-playing game")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps one player character of a Japanese fantasy tabletop role-playing game played with two\n"
    "six-sided dice: abilities, skills, equipment and magic, with the bonuses, resistances,\n"
    "adventurer level, combat totals and success-roll base values worked out by the game's rules.\n"
    "Rolls success, hit, damage (through the rating table, with chains of critical hits), evasion\n"
    "and damage-reduction rolls and copies each result to the clipboard. Characters are saved as\n"
    "INI files in code page 932, in the form players already exchange.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries it links, found by dpkg-shlibdeps, and what Qt loads at run time: the platform
# plugins, the Japanese texts of its dialogs and the Japanese font the windows are laid out in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic")
