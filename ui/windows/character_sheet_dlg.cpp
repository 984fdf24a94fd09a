/*
 * Keeps one character and the controls that show it in step. Leaving a field writes its value into
 * the character, and RefreshSheet writes the character back into the controls; ability and skill
 * edits recalculate in between. The equipment, roll and combat objects are made once in
 * OnInitDialog and reused. The roll and combat windows are closed through messages to the sheet,
 * and OnCancel takes all three down before it ends the run.
 */
#include "ui/windows/character_sheet_dlg.h"

#include <optional>
#include <system_error>

#include "cp932/literal.h"
#include "storage/character_probe.h"
#include "ui/platform/app.h"
#include "ui/platform/dialog_template.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/about_dlg.h"
#include "ui/windows/combat_dlg.h"
#include "ui/windows/equipment_dlg.h"
#include "ui/windows/export_menu.h"
#include "ui/windows/file_error_message.h"
#include "ui/windows/messages.h"
#include "ui/windows/success_roll_dlg.h"

using namespace cp932::literals;
using namespace sheet_controls;

// The two range entries serve many controls with one handler each, which is given the id of the
// control that lost the focus.
const MessageEntry CCharacterSheetDlg::kMessageMap[] = {
    WmSysCommand(&CCharacterSheetDlg::OnSysCommand),
    BnClicked(kEquipment, &CCharacterSheetDlg::OnEquipment),
    BnClicked(kRoll, &CCharacterSheetDlg::OnRoll),
    BnClicked(kCombat, &CCharacterSheetDlg::OnCombat),
    BnClicked(kLoad, &CCharacterSheetDlg::OnLoad),
    BnClicked(kSave, &CCharacterSheetDlg::OnSave),
    EnKillFocus(kName, &CCharacterSheetDlg::OnKillfocusName),
    CbnKillFocus(kRace, &CCharacterSheetDlg::OnKillfocusRace),
    EnKillFocus(kOrigin, &CCharacterSheetDlg::OnKillfocusOrigin),
    EnKillFocus(kAge, &CCharacterSheetDlg::OnKillfocusAge),
    EnKillFocus(kSex, &CCharacterSheetDlg::OnKillfocusSex),
    EnKillFocus(kLifeDamage, &CCharacterSheetDlg::OnKillfocusLifeDamage),
    EnKillFocus(kSpiritDamage, &CCharacterSheetDlg::OnKillfocusSpiritDamage),
    EnKillFocus(kExperience, &CCharacterSheetDlg::OnKillfocusExperience),
    EnKillFocusRange(kFirstAbility, kLastAbility, &CCharacterSheetDlg::OnKillfocusAbility),
    EnKillFocusRange(kFirstSkillLevel, kLastSkillLevel, &CCharacterSheetDlg::OnKillfocusSkillLevel),
    UserMessage(UM_ROLL_CLOSED, &CCharacterSheetDlg::OnRollClosed),
    UserMessage(UM_COMBAT_CLOSED, &CCharacterSheetDlg::OnCombatClosed),
};

MessageMap CCharacterSheetDlg::GetMessageMap() const { return kMessageMap; }

// The icon is looked up during construction, so the program's resources must be registered before
// a sheet is made.
CCharacterSheetDlg::CCharacterSheetDlg(CDialog* parent)
    : CDialog(IDD_CHARACTER_SHEET, parent), icon(FindIconResource(IDR_MAINFRAME)) {
  character.Reset();
}

CCharacterSheetDlg::~CCharacterSheetDlg() = default;

bool CCharacterSheetDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  if (CMenu* menu = GetSystemMenu()) {
    const std::string_view about = FindResourceString(IDS_ABOUTBOX);
    // Without its text the About item is left out together with its separator; the export items
    // are added either way.
    if (!about.empty()) {
      menu->AppendMenu(MF_SEPARATOR);
      menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
    }
    AppendExportItems(*menu);
  }
  SetIcon(icon, true);
  SetIcon(icon, false);

  // Only the objects are made here. The roll and combat windows appear with Create, the equipment
  // window with DoModal.
  combatDlg = std::make_unique<CCombatDlg>(*this);
  successRollDlg = std::make_unique<CSuccessRollDlg>(*this);
  equipmentDlg = std::make_unique<CEquipmentDlg>(*this);
  return true;  // the focus goes to the name
}

void CCharacterSheetDlg::OnSysCommand(unsigned id, LPARAM lParam) {
  // The system may set the four lowest bits, so they are masked off before comparing: 0x0013
  // becomes 0x0010, which is IDM_ABOUTBOX (16).
  if (SystemCommandOf(id) == IDM_ABOUTBOX) {
    CAboutDlg about;
    about.DoModal();
  } else if (IsExportCommand(id)) {
    CommitFocusedControl();  // the value being typed goes along, as it does on a button press
    RunExportCommand(id, *this, character);
  } else {
    CDialog::OnSysCommand(id, lParam);
  }
}

// Enter moves to the next control and does not close the sheet; the control left behind stores its
// value through its focus handler.
void CCharacterSheetDlg::OnOK() { NextDlgCtrl(); }

// Any answer but Yes leaves everything as it was. After Yes, open modeless windows are destroyed
// before their objects, and the run ends last. The reset pointers are null from then on, which the
// other handlers check before using them.
void CCharacterSheetDlg::OnCancel() {
  if (AfxMessageBox("終了します。よろしいですか？"_sj, MB_YESNO) != IDYES) return;
  if (successRollDlg && successRollDlg->HasWindow()) successRollDlg->DestroyWindow();
  successRollDlg.reset();
  if (combatDlg && combatDlg->HasWindow()) combatDlg->DestroyWindow();
  combatDlg.reset();
  equipmentDlg.reset();
  EndDialog(IDCANCEL);
}

void CCharacterSheetDlg::OnEquipment() {
  if (equipmentDlg) equipmentDlg->DoModal();
}

// A click while the window is already open does nothing; once it has been closed, the same object
// gets a new window.
void CCharacterSheetDlg::OnRoll() {
  if (successRollDlg && !successRollDlg->HasWindow()) successRollDlg->Create();
}

void CCharacterSheetDlg::OnCombat() {
  if (combatDlg && !combatDlg->HasWindow()) combatDlg->Create();
}

void CCharacterSheetDlg::OnLoad() {
  CFileDialog dialog(true, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  if (dialog.DoModal() != IDOK) return;
  // Only a definite no stops here. When the probe gives no answer, the load goes ahead and reports
  // its own error.
  if (const std::optional<bool> holds = storage::FileHoldsCharacterKeys(dialog.GetPathName());
      holds.has_value() && !*holds) {
    // Random bytes or a README would load as a blank character; keep this one and say why.
    AfxMessageBox(NotACharacterFileMessage(dialog.GetPathName()), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::error_code error;
  if (character.Load(dialog.GetPathName(), &error) != 0) {
    // The character is as it was; say why, so nobody takes a failed load for a blank file.
    AfxMessageBox(FileErrorMessage(dialog.GetPathName(), error, FileAction::kLoad),
                  MB_OK | MB_ICONEXCLAMATION);
  }
  // This runs after a failed load too, and then shows the character that was kept.
  RefreshSheet();
}

void CCharacterSheetDlg::OnSave() {
  CFileDialog dialog(false, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  if (dialog.DoModal() != IDOK) return;
  std::error_code error;
  // A non-zero result means failure, with the reason in error for the message.
  if (character.Save(dialog.GetPathName(), &error) != 0) {
    // Nobody may believe an unsaved character is safe.
    AfxMessageBox(FileErrorMessage(dialog.GetPathName(), error, FileAction::kSave),
                  MB_OK | MB_ICONEXCLAMATION);
  }
  RefreshSheet();
}

// This and the other plain fields are only stored; no Recalculate or refresh follows, unlike for
// abilities and skill levels.
void CCharacterSheetDlg::OnKillfocusName() { character.name = GetDlgItemText(kName); }

void CCharacterSheetDlg::OnKillfocusRace() { character.race = GetDlgItemText(kRace); }

void CCharacterSheetDlg::OnKillfocusOrigin() { character.origin = GetDlgItemText(kOrigin); }

void CCharacterSheetDlg::OnKillfocusAge() { character.age = GetDlgItemInt(kAge); }

// Any text other than exactly kMaleText is stored as not male, and the next refresh then shows
// kFemaleText.
void CCharacterSheetDlg::OnKillfocusSex() { character.isMale = GetDlgItemText(kSex) == kMaleText; }

void CCharacterSheetDlg::OnKillfocusLifeDamage() {
  character.lifeDamage = GetDlgItemInt(kLifeDamage);
}

void CCharacterSheetDlg::OnKillfocusSpiritDamage() {
  character.spiritDamage = GetDlgItemInt(kSpiritDamage);
}

void CCharacterSheetDlg::OnKillfocusExperience() {
  character.experience = GetDlgItemInt(kExperience);
}

// The control's distance from the first id is the index: 1003 - 1001 = 2, the third ability.
// Recalculate must come before the refresh, or the sheet would show the derived values of the old
// score.
void CCharacterSheetDlg::OnKillfocusAbility(int controlId) {
  character.abilities[static_cast<std::size_t>(controlId - kFirstAbility)] =
      GetDlgItemInt(controlId);
  character.Recalculate();
  RefreshSheet();
}

// Same scheme as the abilities: ids 1019..1028 give indexes 0..9.
void CCharacterSheetDlg::OnKillfocusSkillLevel(int controlId) {
  character.skillLevels[static_cast<std::size_t>(controlId - kFirstSkillLevel)] =
      GetDlgItemInt(controlId);
  character.Recalculate();
  RefreshSheet();
}

// Goes one way, from the character to the controls. Text typed but not yet stored by its focus
// handler is overwritten, so a handler stores its value before it calls this.
void CCharacterSheetDlg::RefreshSheet() {
  const CCharacter& c = character;
  SetDlgItemText(kName, c.name);
  SetDlgItemText(kOrigin, c.origin);
  if (c.race.empty()) {
    // No race: no choice. Keeping an old choice would store it into this character at the
    // list's next loss of focus.
    SetCurSel(kRace, -1);
  } else {
    SelectString(kRace, c.race);  // the first race that begins with it; else unchanged
  }
  SetDlgItemInt(kAge, c.age);
  SetDlgItemText(kSex, c.isMale ? kMaleText : kFemaleText);
  // This loop and the next rely on ids that run on in ability order: i = 5 writes score 1006 and
  // bonus 1013. Renumbering one control would send values to the wrong box.
  for (int i = 0; i < kAbilityCount; ++i) {
    SetDlgItemInt(kFirstAbility + i, c.abilities[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < kAbilityCount; ++i) {
    SetDlgItemInt(kFirstBonus + i, c.abilityBonus[static_cast<std::size_t>(i)]);
  }
  SetDlgItemInt(kLifeResistance, c.lifeResistance);
  SetDlgItemInt(kSpiritResistance, c.spiritResistance);
  SetDlgItemInt(kLifeDamage, c.lifeDamage);
  SetDlgItemInt(kSpiritDamage, c.spiritDamage);
  SetDlgItemInt(kAdventurerLevel, c.adventurerLevel);
  SetDlgItemInt(kExperience, c.experience);
  for (int i = 0; i < kSkillCount; ++i) {
    SetDlgItemInt(kFirstSkillLevel + i, c.skillLevels[static_cast<std::size_t>(i)]);
  }
  // Open roll and combat windows are handed the character as well, so they are told of each change
  // that refreshes the sheet.
  if (successRollDlg && successRollDlg->HasWindow()) successRollDlg->RefreshBaseValue(character);
  if (combatDlg && combatDlg->HasWindow()) combatDlg->RefreshCombatValues(character);
}

// Destroys the window but keeps the object for the next OnRoll. A second message finds no window
// and does nothing.
LRESULT CCharacterSheetDlg::OnRollClosed(WPARAM, LPARAM) {
  if (successRollDlg && successRollDlg->HasWindow()) successRollDlg->DestroyWindow();
  return 0;
}

// The combat window's counterpart of OnRollClosed, with the same checks, since OnCancel may
// already have reset the pointer.
LRESULT CCharacterSheetDlg::OnCombatClosed(WPARAM, LPARAM) {
  if (combatDlg && combatDlg->HasWindow()) combatDlg->DestroyWindow();
  return 0;
}
