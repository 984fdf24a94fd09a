#include "ui/windows/equipment_dlg.h"

#include <utility>

#include "numbers/integer_readers.h"
#include "rules/battle_skill.h"
#include "rules/critical_text.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/character_sheet_dlg.h"

using namespace equipment_controls;

namespace {

enum class Row { kWeapon, kShield, kArmor };

// The rows of equipment, each with the slot in use, its list and its name edit.
struct RowControls {
  Row row;
  int CCharacter::*slot;
  int slotList;
  int nameEdit;
};
constexpr RowControls kRows[] = {
    {Row::kWeapon, &CCharacter::currentWeapon, kWeaponSlot, kWeaponName},
    {Row::kShield, &CCharacter::currentShield, kShieldSlot, kShieldName},
    {Row::kArmor, &CCharacter::currentArmor, kArmorSlot, kArmorName},
};

// The number edits of the equipment rows: which field each holds, and whether a commit changes
// a derived value. The weapon's critical has a rule of its own and is not here.
struct NumberEdit {
  int id;
  Row row;
  int CEquipment::*field;
  bool recalculates;
};
constexpr NumberEdit kNumberEdits[] = {
    {kWeaponRequiredStrength, Row::kWeapon, &CEquipment::requiredStrength, false},
    {kWeaponAttack, Row::kWeapon, &CEquipment::attack, true},
    {kWeaponImpact, Row::kWeapon, &CEquipment::impact, true},
    {kWeaponExtraDamage, Row::kWeapon, &CEquipment::extraDamage, true},
    {kShieldRequiredStrength, Row::kShield, &CEquipment::requiredStrength, false},
    {kShieldAttack, Row::kShield, &CEquipment::attack, true},
    {kShieldEvasion, Row::kShield, &CEquipment::evasion, true},
    {kArmorRequiredStrength, Row::kArmor, &CEquipment::requiredStrength, false},
    {kArmorEvasion, Row::kArmor, &CEquipment::evasion, true},
    {kArmorDefense, Row::kArmor, &CEquipment::defense, true},
    {kArmorDamageReduction, Row::kArmor, &CEquipment::damageReduction, true},
};

// The magic row's edits and the total row's values, by CombatValues field.
struct CombatColumn {
  int magicEdit;
  int totalValue;
  int CombatValues::*field;
};
constexpr CombatColumn kCombatColumns[] = {
    {kMagicAttack, kTotalAttack, &CombatValues::attack},
    {kMagicImpact, kTotalImpact, &CombatValues::impact},
    {kMagicCritical, kTotalCritical, &CombatValues::critical},
    {kMagicExtraDamage, kTotalExtraDamage, &CombatValues::extraDamage},
    {kMagicEvasion, kTotalEvasion, &CombatValues::evasion},
    {kMagicDefense, kTotalDefense, &CombatValues::defense},
    {kMagicDamageReduction, kTotalDamageReduction, &CombatValues::damageReduction},
};

// The entry in use in a row, or null when its slot is "-" (or a slot no list offers).
const CEquipment* EntryOf(const CCharacter& c, Row row) {
  switch (row) {
    case Row::kWeapon:
      return SelectedSlot(c.weapons, c.currentWeapon);
    case Row::kShield:
      return SelectedSlot(c.shields, c.currentShield);
    case Row::kArmor:
      return SelectedSlot(c.armors, c.currentArmor);
  }
  return nullptr;
}

CEquipment* EntryOf(CCharacter& c, Row row) {
  return const_cast<CEquipment*>(EntryOf(std::as_const(c), row));
}

// The list items of the battle skill: なし, ファイター, シーフ, レンジャー.
int BattleSkillOfItem(int item) { return item >= 1 && item <= 3 ? item - 1 : kNone; }

}  // namespace

const MessageEntry CEquipmentDlg::kMessageMap[] = {
    CbnSelEndOk(kBattleSkill, &CEquipmentDlg::OnSelendokBattleSkill),
    CbnSelEndOkRange(kWeaponSlot, kArmorSlot, &CEquipmentDlg::OnSelendokSlot),
    EnKillFocusRange(kWeaponName, kArmorName, &CEquipmentDlg::OnKillfocusName),
    EnKillFocus(kWeaponCritical, &CEquipmentDlg::OnKillfocusCritical),  // before the range
    EnKillFocusRange(kWeaponRequiredStrength, kArmorDamageReduction,
                     &CEquipmentDlg::OnKillfocusNumber),
    EnKillFocusRange(kMagicAttack, kMagicDamageReduction, &CEquipmentDlg::OnKillfocusMagic),
};

MessageMap CEquipmentDlg::GetMessageMap() const { return kMessageMap; }

CEquipmentDlg::CEquipmentDlg(CCharacterSheetDlg& owner) : CDialog(IDD_EQUIPMENT), sheet(owner) {}

bool CEquipmentDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  RefreshEquipment(sheet.character);
  return true;  // the focus goes to the battle skill
}

void CEquipmentDlg::OnOK() { NextDlgCtrl(); }

void CEquipmentDlg::Refresh() {
  sheet.character.Recalculate();
  RefreshEquipment(sheet.character);
}

void CEquipmentDlg::OnSelendokBattleSkill() {
  CCharacter& c = sheet.character;
  c.battleSkill = BattleSkillOfItem(GetCurSel(kBattleSkill));
  if (c.battleSkill != kNone && c.skillLevels[static_cast<std::size_t>(c.battleSkill)] < 1) {
    c.battleSkill = kNone;  // an unlearned skill cannot be used in battle
    SetCurSel(kBattleSkill, 0);
  }
  Refresh();
}

void CEquipmentDlg::OnSelendokSlot(int controlId) {
  for (const RowControls& r : kRows) {
    if (r.slotList == controlId) sheet.character.*r.slot = GetCurSel(controlId) - 1;  // "-": none
  }
  Refresh();
}

void CEquipmentDlg::OnKillfocusName(int controlId) {
  for (const RowControls& r : kRows) {
    if (r.nameEdit != controlId) continue;
    if (CEquipment* entry = EntryOf(sheet.character, r.row)) {
      entry->name = GetDlgItemText(controlId);
    }
  }
}

void CEquipmentDlg::OnKillfocusNumber(int controlId) {
  for (const NumberEdit& edit : kNumberEdits) {
    if (edit.id != controlId) continue;
    CEquipment* entry = EntryOf(sheet.character, edit.row);
    if (entry == nullptr) return;  // slot "-": the edit changes nothing
    entry->*edit.field = GetDlgItemInt(controlId);
    if (edit.recalculates) Refresh();
  }
}

void CEquipmentDlg::OnKillfocusCritical() {
  CWeapon* weapon = SelectedSlot(sheet.character.weapons, sheet.character.currentWeapon);
  if (weapon == nullptr) return;
  std::string text = GetDlgItemText(kWeaponCritical);
  if (text.empty()) text = "+0";
  weapon->criticalIsAbsolute = !StartsWithSign(text);
  weapon->critical = numbers::ReadLeadingIntSaturating(text);
  Refresh();  // shows the value back in its canonical form
}

void CEquipmentDlg::OnKillfocusMagic(int controlId) {
  for (const CombatColumn& column : kCombatColumns) {
    if (column.magicEdit == controlId) {
      sheet.character.magicAdjust.*column.field = GetDlgItemInt(controlId);
    }
  }
  Refresh();
}

void CEquipmentDlg::RefreshEquipment(const CCharacter& c) {
  // 1. The battle skill; a code no list item stands for leaves the choice as it is.
  if (c.battleSkill >= kNone && c.battleSkill <= kRanger)
    SetCurSel(kBattleSkill, c.battleSkill + 1);

  // 2. The battle skill's own row, from the code alone (its level is not tested here).
  const CombatValues skill = BattleSkillTerms(c, c.battleSkill);
  SetDlgItemInt(kSkillAttack, skill.attack);
  SetDlgItemInt(kSkillCritical, skill.critical);
  SetDlgItemInt(kSkillExtraDamage, skill.extraDamage);
  SetDlgItemInt(kSkillEvasion, skill.evasion);
  SetDlgItemInt(kSkillDamageReduction, skill.damageReduction);

  // 3-5. The equipment rows; "-" shows an empty name and zeros, in edits that are disabled, as
  // a row without a slot keeps nothing typed into it.
  for (const RowControls& r : kRows) {
    const CEquipment* entry = EntryOf(c, r.row);
    SetCurSel(r.slotList, entry ? c.*r.slot + 1 : 0);
    SetDlgItemText(r.nameEdit, entry ? std::string_view(entry->name) : std::string_view());
    EnableDlgItem(r.nameEdit, entry != nullptr);
    for (const NumberEdit& edit : kNumberEdits) {
      if (edit.row != r.row) continue;
      SetDlgItemInt(edit.id, entry ? entry->*edit.field : 0);
      EnableDlgItem(edit.id, entry != nullptr);
    }
    if (r.row == Row::kWeapon) {
      SetDlgItemText(kWeaponCritical,
                     entry ? FormatCritical(entry->critical, entry->criticalIsAbsolute) : "0");
      EnableDlgItem(kWeaponCritical, entry != nullptr);
    }
  }

  // 6-7. The modifications by magic, then the totals.
  for (const CombatColumn& column : kCombatColumns) {
    SetDlgItemInt(column.magicEdit, c.magicAdjust.*column.field);
  }
  for (const CombatColumn& column : kCombatColumns) {
    SetDlgItemInt(column.totalValue, c.combat.*column.field);
  }

  // 8. The sheet, and through it the open success-roll and combat windows.
  sheet.RefreshSheet();
}
