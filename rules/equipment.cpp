/*
 * Defines the equipment classes' virtual destructors out of line, all defaulted.
 */
#include "rules/equipment.h"

CEquipment::~CEquipment() = default;
CWeapon::~CWeapon() = default;
CShield::~CShield() = default;
CArmor::~CArmor() = default;
