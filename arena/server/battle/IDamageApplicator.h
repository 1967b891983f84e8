#pragma once
// What the damage rules ask of a hit's source: the unit behind it and its penetration values.
// Units and status effects are sources.
namespace arena::server {

class UnitInstance;

class IDamageApplicator {
 public:
  virtual ~IDamageApplicator() = default;
  virtual UnitInstance* ApplicatorUnit() = 0;
  // The applicator itself when it is a unit (a cheaper dynamic_cast).
  virtual UnitInstance* AsUnitInstance() { return nullptr; }
  virtual float MagicPenetration() = 0;
  virtual float ArmorPenetration() = 0;
};

}  // namespace arena::server
