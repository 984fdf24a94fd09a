#pragma once
// Weapon, shield and armour entries. Each kind uses only some fields; the others keep their
// start values for the whole run.

#include <string>

class CEquipment {
 public:
  CEquipment() = default;
  CEquipment(const CEquipment&) = default;
  CEquipment& operator=(const CEquipment&) = default;
  virtual ~CEquipment();

  std::string name;          // CP932
  int requiredStrength = 0;  // typed, shown and saved; no rule reads it
  int attack = 0;
  int impact = 0;
  int critical = 0;  // read together with criticalIsAbsolute
  int extraDamage = 0;
  int evasion = 0;
  int defense = 0;
  int damageReduction = 0;
  // true: critical is the critical value itself; false: a signed change to the battle skill's
  // base critical value.
  bool criticalIsAbsolute = true;
};

// Uses name, requiredStrength, attack, impact, critical, criticalIsAbsolute, extraDamage.
class CWeapon : public CEquipment {
 public:
  ~CWeapon() override;
};

// Uses name, requiredStrength, attack, evasion.
class CShield : public CEquipment {
 public:
  ~CShield() override;
};

// Uses name, requiredStrength, evasion, defense, damageReduction.
class CArmor : public CEquipment {
 public:
  ~CArmor() override;
};
