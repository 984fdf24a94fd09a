#pragma once
// The character as a piece for an Udonarium room: the XML of a <character> object, and the zip
// the player drops onto the room's table (or opens with its 「ZIP読込」). UTF-8, LF line ends.

#include <string>
#include <system_error>

class CCharacter;

// The name of the piece's entry in the zip.
inline constexpr const char* kUdonariumPieceEntry = "data.xml";

// The piece: name and size 1; groups リソース (生命力 and 精神力 as current/maximum), 情報, 能力値,
// 技能 (learned skills), 戦闘; the chat palette as commands with no dice bot chosen. A leaf holds
// its value alone, since the room takes leaves verbatim: in a one-line text each run of control
// characters (CR, LF, tab...) becomes one blank, and blanks at either end are dropped.
std::string UdonariumPiece(const CCharacter& character);

// The zip holding the piece as its one entry. Fails only when the zip cannot be made (memory).
std::error_code UdonariumPieceZip(const CCharacter& character, std::string& bytes);
