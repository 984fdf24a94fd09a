#include "ui/windows/export_menu.h"

#include <string_view>

#include "cp932/literal.h"
#include "online/ccfolia_piece.h"
#include "online/chat_palette.h"
#include "online/udonarium_piece.h"
#include "print/sheet_content.h"
#include "rules/character.h"
#include "ui/pdf/sheet_pdf.h"
#include "ui/platform/dialog.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/clipboard.h"
#include "ui/windows/export_file.h"

using namespace cp932::literals;

namespace {

void CopyCcfoliaPiece(const CDialog& owner, const CCharacter& character) {
  CopyUnicodeTextToClipboard(&owner, CcfoliaPiece(character));
}

void CopyChatPalette(const CDialog& owner, const CCharacter& character) {
  CopyUnicodeTextToClipboard(&owner, ChatPalette(character));
}

void SaveUdonariumPiece(const CDialog&, const CCharacter& character) {
  SaveExportFile(character.name, ".zip", "ZIPファイル (*.zip)|*.zip||"_sj,
                 [&character](std::string& bytes) { return UdonariumPieceZip(character, bytes); });
}

void ExportPdf(const CDialog&, const CCharacter& character) {
  SaveExportFile(character.name, ".pdf", "PDFファイル (*.pdf)|*.pdf||"_sj,
                 [&character](std::string& bytes) {
                   return sheet_pdf::WriteSheetPdf(
                       sheet_print::MakeSheetContent(character, sheet_print::Today()), bytes);
                 });
}

struct ExportItem {
  unsigned command;
  std::string_view text;  // CP932, '&' before the mnemonic
  void (*run)(const CDialog& owner, const CCharacter& character);
};

// In the order of the menu.
constexpr ExportItem kItems[] = {
    {IDM_COPY_CCFOLIA_PIECE, "ココフォリア用にコピー(&F)"_sj, &CopyCcfoliaPiece},
    {IDM_COPY_CHAT_PALETTE, "チャットパレットをコピー(&P)"_sj, &CopyChatPalette},
    {IDM_SAVE_UDONARIUM_PIECE, "ユドナリウム用に保存(&U)..."_sj, &SaveUdonariumPiece},
    {IDM_EXPORT_PDF, "PDFに書き出し(&D)..."_sj, &ExportPdf},
};

const ExportItem* ItemOf(unsigned command) {
  for (const ExportItem& item : kItems) {
    if (item.command == SystemCommandOf(command)) return &item;
  }
  return nullptr;
}

}  // namespace

void AppendExportItems(CMenu& menu) {
  menu.AppendMenu(MF_SEPARATOR);
  for (const ExportItem& item : kItems) menu.AppendMenu(MF_STRING, item.command, item.text);
}

bool IsExportCommand(unsigned command) { return ItemOf(command) != nullptr; }

void RunExportCommand(unsigned command, const CDialog& owner, const CCharacter& character) {
  if (const ExportItem* item = ItemOf(command)) item->run(owner, character);
}
